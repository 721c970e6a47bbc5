/*
 * Plays haptics on the running engine's device or on one passed in, gated by an on/off switch held
 * in the engine's run state. Play consults that switch, while IsHapticEnabled answers from the
 * general save; SetIsHapticEnabled writes both and then reports to analytics.
 */
#include "core/VibrationManager.h"

#include "core/Director.h"
#include "engine/Engine.h"
#include "foundation/analytics/IAnalytics.h"
#include "foundation/host/AppHost.h"
#include "save/InventoryManager.h"

namespace Quarnel::Pellion {
namespace {

// The haptics' own switch: the device keeps none, so the game keeps it for the run.
struct HapticsSwitch {
  bool on = true;
};

// Returns a reference so that SetIsHapticEnabled can assign through it. With no current run, a
// static switch stands in, which starts on and is separate from the one in a run.
bool& SwitchedOn() {
  if (auto* run = engine::RunState::TryCurrent()) return run->Get<HapticsSwitch>().on;
  static HapticsSwitch outside;
  return outside.on;
}

}  // namespace

void VibrationManager::Play(VibrationType type) {
  auto* engine = engine::Engine::TryCurrent();
  Play(engine ? engine->GetDevice().haptics : nullptr, type);
}

void VibrationManager::Play(engine::Haptics* haptics, VibrationType type) {
  // None is turned away here, so its case below serves only to keep the switch complete over the
  // enumerators.
  if (!haptics || type == VibrationType::None || !SwitchedOn()) return;
  using engine::HapticKind;
  switch (type) {
    case VibrationType::Default:
      return haptics->Play(HapticKind::Default);
    case VibrationType::Warning:
      return haptics->Play(HapticKind::Warning);
    case VibrationType::Vibrate:
      return haptics->Play(HapticKind::Vibrate);
    case VibrationType::Selection:
      return haptics->Play(HapticKind::Selection);
    case VibrationType::Failure:
      return haptics->Play(HapticKind::Failure);
    case VibrationType::Success:
      return haptics->Play(HapticKind::Success);
    case VibrationType::Light:
    case VibrationType::Medium:
      return haptics->Play(HapticKind::Medium);
    case VibrationType::Heavy:
      return haptics->Play(HapticKind::Heavy);
    case VibrationType::None:
      return;
  }
}

bool VibrationManager::IsHapticEnabled() {
  const auto inventory = Director::Inventory();
  return inventory ? inventory->General().IsHapticEnabled() : true;
}

void VibrationManager::SetIsHapticEnabled(bool enabled) {
  if (const auto inventory = Director::Inventory()) inventory->General().SetIsHapticEnabled(enabled);
  SwitchedOn() = enabled;
  // Analytics comes last: leaving here skips the report alone, as the save and the switch are
  // already set.
  if (Foundation::AppHost::State() == Foundation::AppHostState::NotConfigured) return;
  if (const auto analytics = Foundation::AppHost::Analytics()) analytics->SetUserProperty("vibro", enabled);
}

}  // namespace Quarnel::Pellion
