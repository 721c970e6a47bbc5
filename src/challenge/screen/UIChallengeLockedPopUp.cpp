#include "challenge/screen/UIChallengeLockedPopUp.h"

#include "challenge/cells/ChallengeDay.h"
#include "engine/scene/Template.h"
#include "foundation/localization/PluralForms.h"
#include "save/ChallengeSaveData.h"
#include "ui/screens/ScreenText.h"

#include <fmt/format.h>

namespace Quarnel::Pellion {

void UIChallengeLockedPopUp::Show(int levels) {
  const UI::LocalizedText text = UI::LocalizeOr(localizationId, {}, true);
  if (!text.text) return;
  translateFormat = *text.text;
  UI::ApplyFont(description.TryGet(), text.font);
  const std::string format = Foundation::SelectPluralForms(translateFormat, levels, Foundation::CurrentCulture());
  if (auto* label = description.TryGet()) label->SetText(fmt::format(fmt::runtime(format), levels));
}

void TryShowChallengeLock(engine::Node& canvas, engine::Ref<UIChallengeLockedPopUp>& instance) {
  if (!ChallengeDay::IsLockedPopUpAvailable()) return;
  const auto* save = ChallengeDay::Save();
  if (save != nullptr && save->IsChallengeUnlocked()) {
    if (auto* popUp = instance.TryGet()) engine::Destroy(&popUp->GetNode());
    instance = nullptr;
    return;
  }
  const int missing = ChallengeDay::CompletedLevelsToUnlock() - ChallengeDay::CompletedLevelsCount();
  if (missing <= 0) return;
  if (!instance) {
    engine::Node* made = engine::Templates::Instantiate("UI/LockedChallengePopUp", &canvas);
    instance = made != nullptr ? made->GetComponent<UIChallengeLockedPopUp>() : nullptr;
  }
  if (auto* popUp = instance.TryGet()) popUp->Show(missing);
}

}  // namespace Quarnel::Pellion
