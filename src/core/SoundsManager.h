#pragma once
// One looping music and one-shot sounds, chosen by key from the sounds settings. Without an audio device,
// or for a key the settings lack, nothing plays and nothing is reported.
#include "engine/device/AudioDevice.h"

#include <map>
#include <string>

namespace Quarnel::Pellion {

class SoundsSettings;
struct SoundSettings;

class SoundsManager {
 public:
  // `audio` may be null (silence); `settings` is read at every use.
  SoundsManager(engine::AudioDevice* audio, const SoundsSettings* settings);

  void PlayMusic(const std::string& key);
  // Plays at the entry's volume, or at volume 0 while sounds are off.
  void PlaySound(const std::string& key);

  // Read from and stored in the general save; setting also sets the analytics user property.
  bool IsMusicEnabled() const;
  void SetIsMusicEnabled(bool enabled);
  bool IsSoundsEnabled() const;
  void SetIsSoundsEnabled(bool enabled);

 private:
  engine::AudioClip Clip(const SoundSettings& entry);

  engine::AudioDevice* audio_;
  const SoundsSettings* settings_;
  std::map<std::string, engine::AudioClip> clips_;  // by file, loaded on first use
};

}  // namespace Quarnel::Pellion
