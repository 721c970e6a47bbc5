#include "platform/desktop/MixerAudio.h"

#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr int MusicChannel = 0;
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME)); }
}  // namespace

MixerAudio::MixerAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::log::Info("No audio device ({}): the game runs silently", SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    engine::log::Info("No audio device ({}): the game runs silently", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(16);
  Mix_ReserveChannels(1);
  open_ = true;
}

MixerAudio::~MixerAudio() {
  if (open_) Mix_HaltChannel(-1);
  for (Mix_Chunk* chunk : chunks_) {
    if (chunk != nullptr) Mix_FreeChunk(chunk);
  }
  if (open_) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

engine::AudioClip MixerAudio::Load(const std::string& name, const std::filesystem::path& file) {
  Mix_Chunk* chunk = nullptr;
  if (open_) {
    chunk = Mix_LoadWAV(file.c_str());
    if (chunk == nullptr)
      engine::log::Error("Sound {} cannot be read from {}: {}", name, file.string(), Mix_GetError());
  } else if (!std::filesystem::exists(file)) {
    engine::log::Error("Sound {} is missing: {}", name, file.string());
  }
  chunks_.push_back(chunk);
  return {static_cast<std::uint32_t>(chunks_.size()), name};
}

Mix_Chunk* MixerAudio::Chunk(const engine::AudioClip& clip) const {
  if (!open_ || clip.id == 0 || clip.id > chunks_.size()) return nullptr;
  return chunks_[clip.id - 1];
}

void MixerAudio::PlayMusic(const engine::AudioClip& clip, float volume, bool loop) {
  Mix_Chunk* chunk = Chunk(clip);
  if (chunk == nullptr) return;
  Mix_Volume(MusicChannel, MixerVolume(volume));
  Mix_PlayChannel(MusicChannel, chunk, loop ? -1 : 0);
}

void MixerAudio::SetMusicVolume(float volume) {
  if (open_) Mix_Volume(MusicChannel, MixerVolume(volume));
}

void MixerAudio::StopMusic() {
  if (open_) Mix_HaltChannel(MusicChannel);
}

void MixerAudio::PlaySound(const engine::AudioClip& clip, float volume) {
  Mix_Chunk* chunk = Chunk(clip);
  if (chunk == nullptr) return;
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

}  // namespace platform
