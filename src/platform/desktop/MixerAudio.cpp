/*
 * Plays music and one-shot sounds from clips that Load registers and Find looks up by id. The
 * open_ flag, set once in the constructor, gates playback, so without a device clips still get ids
 * and playing them does nothing. With a device, Load opens a stream for every clip, while
 * PlaySound adds a decoded chunk on first use.
 */
#include "platform/desktop/MixerAudio.h"

#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Scales 0 to 1 onto the mixer's 0 to 128, so 0.3 gives 38.4 and rounds to 38; values outside the
// range are clamped.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME)); }
}  // namespace

MixerAudio::MixerAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::log::Info("No audio device ({}): the game runs silently", SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    engine::log::Info("No audio device ({}): the game runs silently", Mix_GetError());
    // The destructor skips this while open_ is false, so the reference taken above is given back
    // here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
}

MixerAudio::~MixerAudio() {
  if (open_) {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
  }
  for (const Clip& clip : clips_) {
    if (clip.stream != nullptr) Mix_FreeMusic(clip.stream);
    if (clip.chunk != nullptr) Mix_FreeChunk(clip.chunk);
  }
  if (open_) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

engine::AudioClip MixerAudio::Load(const std::string& name, const std::filesystem::path& file) {
  Clip& clip = clips_.emplace_back(Clip{.name = name, .file = file});
  if (open_) {
    // Opening the stream reads the header only: a file that is missing or not a sound fails here.
    clip.stream = Mix_LoadMUS(file.c_str());
    if (clip.stream == nullptr)
      engine::log::Error("Sound {} cannot be read from {}: {}", name, file.string(), Mix_GetError());
  } else if (!std::filesystem::exists(file)) {
    engine::log::Error("Sound {} is missing: {}", name, file.string());
  }
  // The size after the append is the id: the first clip gets 1, which leaves 0 to mean no clip,
  // and an unreadable file still uses one up.
  return {static_cast<std::uint32_t>(clips_.size()), name};
}

MixerAudio::Clip* MixerAudio::Find(const engine::AudioClip& clip) {
  if (!open_ || clip.id == 0 || clip.id > clips_.size()) return nullptr;
  Clip& found = clips_[clip.id - 1];
  return found.stream != nullptr ? &found : nullptr;
}

void MixerAudio::PlayMusic(const engine::AudioClip& clip, float volume, bool loop) {
  Clip* music = Find(clip);
  if (music == nullptr) return;
  Mix_VolumeMusic(MixerVolume(volume));
  if (Mix_PlayMusic(music->stream, loop ? -1 : 0) != 0)
    engine::log::Warning("Music {} does not play: {}", music->name, Mix_GetError());
}

void MixerAudio::SetMusicVolume(float volume) {
  if (open_) Mix_VolumeMusic(MixerVolume(volume));
}

void MixerAudio::StopMusic() {
  if (open_) Mix_HaltMusic();
}

void MixerAudio::PlaySound(const engine::AudioClip& clip, float volume) {
  Clip* sound = Find(clip);
  if (sound == nullptr || sound->undecodable) return;
  if (sound->chunk == nullptr) {
    sound->chunk = Mix_LoadWAV(sound->file.c_str());
    if (sound->chunk == nullptr) {
      // Remembered so that a bad file is tried and logged only once.
      sound->undecodable = true;
      engine::log::Error("Sound {} cannot be decoded from {}: {}", sound->name, sound->file.string(), Mix_GetError());
      return;
    }
  }
  const int channel = Mix_PlayChannel(-1, sound->chunk, 0);
  // With all 16 channels busy the mixer returns -1 and the sound is dropped.
  if (channel < 0 || channel >= kChannels) return;
  channelVolumes_[channel] = volume;
  // A sound at 0.5 under a sounds volume of 0.5 plays at 0.25, which is 32.
  Mix_Volume(channel, MixerVolume(volume * soundsVolume_));
}

void MixerAudio::SetSoundsVolume(float volume) {
  soundsVolume_ = volume;
  if (!open_) return;
  for (int channel = 0; channel < kChannels; ++channel) {
    Mix_Volume(channel, MixerVolume(channelVolumes_[channel] * soundsVolume_));
  }
}

}  // namespace platform
