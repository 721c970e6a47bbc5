#pragma once
// Sound through SDL2_mixer: one reserved channel for music, the others for one-shot sounds. Without an
// audio device it says so once and the game runs silently.
#include "engine/device/AudioDevice.h"

#include <vector>

struct Mix_Chunk;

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
  bool Audible() const override { return open_; }

 private:
  Mix_Chunk* Chunk(const engine::AudioClip& clip) const;

  bool open_ = false;
  std::vector<Mix_Chunk*> chunks_;  // by clip id - 1; null when the file could not be read
};

}  // namespace platform
