#pragma once
// Covers the calendar while too few levels are completed, with the number still missing.
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

#include <string>

namespace Quarnel::Pellion {

class UIChallengeLockedPopUp final : public engine::Component {
 public:
  std::string localizationId;
  engine::Ref<engine::ui::Label> description;
  // Replaced by the localized format; filled with the number of levels still missing.
  std::string translateFormat;

  void Show(int levels);
};

// The locked pop-up's check, shared by both calendars: shown over `canvas` while the remote switch is on,
// the calendar is not unlocked and levels are missing; destroyed once the calendar is unlocked.
void TryShowChallengeLock(engine::Node& canvas, engine::Ref<UIChallengeLockedPopUp>& instance);

}  // namespace Quarnel::Pellion
