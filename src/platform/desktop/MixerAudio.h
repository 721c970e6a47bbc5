#pragma once
// Sound through SDL2_mixer. Music streams from its file as it plays, so a track of minutes costs a few
// kilobytes instead of its decoded length; a one-shot sound is decoded whole the first time it plays and
// kept. Without an audio device it says so once and the game runs silently.
#include "engine/device/AudioDevice.h"

#include <array>
#include <filesystem>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): the mixer's own name behind Mix_Music

namespace platform {

class MixerAudio final : public engine::AudioDevice {
 public:
  MixerAudio();
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  engine::AudioClip Load(const std::string& name, const std::filesystem::path& file) override;
  void PlayMusic(const engine::AudioClip& clip, float volume, bool loop) override;
  void SetMusicVolume(float volume) override;
  void StopMusic() override;
  void PlaySound(const engine::AudioClip& clip, float volume) override;
  void SetSoundsVolume(float volume) override;
  bool Audible() const override { return open_; }

 private:
  struct Clip {
    std::string name;
    std::filesystem::path file;
    _Mix_Music* stream = nullptr;  // null when the file could not be read
    Mix_Chunk* chunk = nullptr;    // decoded on first play
    bool undecodable = false;
  };

  Clip* Find(const engine::AudioClip& clip);

  static constexpr int kChannels = 16;

  bool open_ = false;
  std::vector<Clip> clips_;  // by clip id - 1
  float soundsVolume_ = 1.0F;
  std::array<float, kChannels> channelVolumes_{};  // each channel's own sound volume, before soundsVolume_
};

}  // namespace platform
