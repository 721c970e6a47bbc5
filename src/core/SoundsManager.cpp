/*
 * Turns a sound key into playback: the settings entry for the key gives a file and a volume, Clip
 * loads that file once, and the audio device plays it. The on/off switches are kept in the general
 * save and read again at each play call. Changing a switch goes to the save, then the device
 * volume, then analytics; a missing target skips its own step and leaves the others to run.
 */
#include "core/SoundsManager.h"

#include "core/Director.h"
#include "data/ContentSettings.h"
#include "foundation/analytics/IAnalytics.h"
#include "foundation/host/AppHost.h"
#include "save/InventoryManager.h"

namespace Quarnel::Pellion {
namespace {

// Null while there is no inventory; the getters then report on, and the setters store nothing.
GeneralSaveData* General() {
  const auto inventory = Director::Inventory();
  return inventory ? &inventory->General() : nullptr;
}

void SetUserProperty(std::string_view key, bool value) {
  if (Foundation::AppHost::State() == Foundation::AppHostState::NotConfigured) return;
  if (const auto analytics = Foundation::AppHost::Analytics()) analytics->SetUserProperty(key, value);
}

}  // namespace

SoundsManager::SoundsManager(engine::AudioDevice* audio, const SoundsSettings* settings)
    : audio_(audio), settings_(settings) {}

// Cached by file, not by key: two entries that name the same file share the clip loaded for the
// first of them. Needs a device, which both callers check beforehand.
engine::AudioClip SoundsManager::Clip(const SoundSettings& entry) {
  const auto it = clips_.find(entry.audioClip);
  if (it != clips_.end()) return it->second;
  const auto clip = audio_->Load(entry.key, entry.audioClip);
  clips_.emplace(entry.audioClip, clip);
  return clip;
}

void SoundsManager::PlayMusic(const std::string& key) {
  const SoundSettings* entry = settings_ ? settings_->GetSound(key) : nullptr;
  if (!entry || !audio_) return;
  // Music that is off still starts, at volume 0, so SetIsMusicEnabled(true) can make it heard by
  // changing the volume alone.
  audio_->PlayMusic(Clip(*entry), IsMusicEnabled() ? entry->volume : 0.0f, true);
}

void SoundsManager::PlaySound(const std::string& key) {
  const SoundSettings* entry = settings_ ? settings_->GetSound(key) : nullptr;
  if (!entry || !audio_) return;
  audio_->PlaySound(Clip(*entry), IsSoundsEnabled() ? entry->volume : 0.0f);
}

bool SoundsManager::IsMusicEnabled() const {
  const auto* general = General();
  return general ? general->IsMusicEnabled() : true;
}

void SoundsManager::SetIsMusicEnabled(bool enabled) {
  if (auto* general = General()) general->SetIsMusicEnabled(enabled);
  // The full volume, not the playing entry's: that applies again at the next PlayMusic.
  if (audio_) audio_->SetMusicVolume(enabled ? 1.0f : 0.0f);
  SetUserProperty("music", enabled);
}

bool SoundsManager::IsSoundsEnabled() const {
  const auto* general = General();
  return general ? general->IsSoundsEnabled() : true;
}

void SoundsManager::SetIsSoundsEnabled(bool enabled) {
  if (auto* general = General()) general->SetIsSoundsEnabled(enabled);
  // Also cuts the sounds that still play; each new one plays at its own volume again once switched on.
  if (audio_) audio_->SetSoundsVolume(enabled ? 1.0f : 0.0f);
  SetUserProperty("sounds", enabled);
}

}  // namespace Quarnel::Pellion
