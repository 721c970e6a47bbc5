#pragma once
// Covers the calendar while too few levels are completed, with the number still missing. Its card steps
// back while a pop-up of the screen stack stands in front of the menu (a locked tab's, the settings), so
// that one card shows at a time, and fades in again once that pop-up has gone.
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/kit/Clip.h"

#include <string>

namespace Quarnel::Pellion {

class UIChallengeLockedPopUp final : public engine::Component {
 public:
  std::string localizationId;
  engine::Ref<engine::ui::Label> description;
  // Replaced by the localized format; filled with the number of levels still missing.
  std::string translateFormat;
  // The card and its show clip; the scrim over the calendar stays whatever is in front.
  engine::Ref<engine::ui::kit::Clip> card;

  void Show(int levels);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnScreensChanged();
  void PlaceCard(bool animated);
};

// The locked pop-up's check, shared by both calendars: shown over `canvas` while the remote switch is on,
// the calendar is not unlocked and levels are missing; destroyed once the calendar is unlocked.
void TryShowChallengeLock(engine::Node& canvas, engine::Ref<UIChallengeLockedPopUp>& instance);

}  // namespace Quarnel::Pellion
