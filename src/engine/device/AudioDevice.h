#pragma once
// Music and one-shot sounds by loaded clip. Without an audio device every call is accepted and nothing
// is heard: the game runs silently.
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

struct AudioClip {
  std::uint32_t id = 0;  // 0: no clip (loading failed)
  std::string name;
  explicit operator bool() const { return id != 0; }
  bool operator==(const AudioClip&) const = default;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Loads a clip from a sound file; a clip named `name` that cannot be read is logged and answers an
  // empty clip, which plays nothing.
  virtual AudioClip Load(const std::string& name, const std::filesystem::path& file) = 0;
  // One music clip at a time; starting another replaces it. Volume 0 to 1.
  virtual void PlayMusic(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual void StopMusic() = 0;
  // Plays the clip once over whatever plays already.
  virtual void PlaySound(const AudioClip& clip, float volume) = 0;
  // Scales every one-shot sound, those playing and those to come, on top of each one's own volume. 1 at
  // the start.
  virtual void SetSoundsVolume(float volume) = 0;
  // False when there is no device to hear.
  virtual bool Audible() const = 0;
};

}  // namespace engine
