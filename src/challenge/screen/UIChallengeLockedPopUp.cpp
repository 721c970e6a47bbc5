/*
 * Keeps a notice over a calendar that tells how many levels are still missing.
 * TryShowChallengeLock decides whether the notice exists and passes the count to Show, which turns
 * it into text. While the component is enabled it listens to the screen stack, and PlaceCard shows
 * or hides the card accordingly.
 */
#include "challenge/screen/UIChallengeLockedPopUp.h"

#include "challenge/cells/ChallengeDay.h"
#include "core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/localization/PluralForms.h"
#include "save/ChallengeSaveData.h"
#include "ui/screens/ScreenText.h"
#include "utils/ui/UIScreensBase.h"

#include <fmt/format.h>

namespace Quarnel::Pellion {

// Without a localized text the label keeps what it had. The plural form is picked by `levels`
// before the same number is filled in.
void UIChallengeLockedPopUp::Show(int levels) {
  const UI::LocalizedText text = UI::LocalizeOr(localizationId, {}, true);
  if (!text.text) return;
  translateFormat = *text.text;
  UI::ApplyFont(description.TryGet(), text.font);
  const std::string format = Foundation::SelectPluralForms(translateFormat, levels, Foundation::CurrentCulture());
  if (auto* label = description.TryGet()) label->SetText(fmt::format(fmt::runtime(format), levels));
}

void UIChallengeLockedPopUp::OnEnable() {
  if (const auto ui = Director::UI()) ui->Screens.Changed.Connect(this, &UIChallengeLockedPopUp::OnScreensChanged);
  // A pop-up may already be open with no further change to report, so the card is placed once
  // here, without a clip.
  PlaceCard(false);
}

void UIChallengeLockedPopUp::OnDisable() {
  if (const auto ui = Director::UI()) ui->Screens.Changed.Disconnect(this, &UIChallengeLockedPopUp::OnScreensChanged);
}

void UIChallengeLockedPopUp::OnScreensChanged() { PlaceCard(true); }

// The card goes at once, under the new pop-up's scrim, rather than fading out beneath its card; it comes
// back only once the stack is empty, after the last pop-up's own hide clip.
void UIChallengeLockedPopUp::PlaceCard(bool animated) {
  auto* clip = card.TryGet();
  if (clip == nullptr) return;
  const auto ui = Director::UI();
  const bool covered = ui && ui->Screens.AnyShown();
  engine::Node& node = clip->GetNode();
  // The node's active flag records the last placement: a second pop-up over the first finds the
  // card already off, and nothing is replayed.
  if (animated && covered != node.ActiveSelf()) return;
  node.SetActive(!covered);
  if (covered) return;
  if (animated) {
    clip->Play(engine::ui::kit::Clip::Show);
    return;
  }
  // At rest, also after a show clip that a closed tab cut short.
  if (auto* group = node.GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(1);
  node.SetLocalScale(glm::vec3(1));
}

void TryShowChallengeLock(engine::Node& canvas, engine::Ref<UIChallengeLockedPopUp>& instance) {
  if (!ChallengeDay::IsLockedPopUpAvailable()) return;
  const auto* save = ChallengeDay::Save();
  if (save != nullptr && save->IsChallengeUnlocked()) {
    if (auto* popUp = instance.TryGet()) engine::Destroy(&popUp->GetNode());
    instance = nullptr;
    return;
  }
  // With 10 levels required and 7 completed, 3 is shown. A later call reuses the instance and only
  // refreshes its number.
  const int missing = ChallengeDay::CompletedLevelsToUnlock() - ChallengeDay::CompletedLevelsCount();
  if (missing <= 0) return;
  if (!instance) {
    engine::Node* made = engine::Templates::Instantiate("UI/LockedChallengePopUp", &canvas);
    instance = made != nullptr ? made->GetComponent<UIChallengeLockedPopUp>() : nullptr;
  }
  if (auto* popUp = instance.TryGet()) popUp->Show(missing);
}

}  // namespace Quarnel::Pellion
