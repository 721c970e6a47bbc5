/*
 * Shows the progress of a month as cups, a star count and a bar. UIChallengeCups::Setup adds the
 * bonus to the stars, gives each cup its threshold and state, then fills the label and the bar
 * from the same total. A cup redraws itself from its locked or achieved sprite whenever its state
 * or its style row changes. The animations switch the animator on, and the finish event registered
 * in Awake switches it off again.
 */
#include "challenge/screen/UIChallengeCups.h"

#include "challenge/ChallengeRules.h"
#include "core/Director.h"
#include "data/ContentManager.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

namespace Quarnel::Pellion {

void UIChallengeCup::Setup(const ChallengeIcon& sprite, int threshold) {
  unlockStarsCount = threshold;
  SetSprite(sprite);
  SetLabel(threshold);
}

void UIChallengeCup::SetSprite(const ChallengeIcon& sprite) {
  ApplyIcon(image.TryGet(), sprite);
  if (auto* picture = image.TryGet()) {
    // An icon's native size is its font size.
    const float side = picture->Style().size * 1.25F;
    picture->GetRectTransform().SetSizeDelta({side, side});
  }
}

void UIChallengeCup::SetLabel(int count) {
  if (auto* text = label.TryGet()) text->SetText(std::to_string(count));
}

void UIChallengeCup::SetIsAchived(bool flag) {
  isAchived = flag;
  UpdateView();
}

void UIChallengeCup::UpdateView() { ApplyIcon(image.TryGet(), isAchived ? achivedSprite : lockedSprite); }

// Both sprites are stored before the redraw, which picks one by the cup's present state, so a
// style can change without the stars being set again.
void StylesChallengeCupSelector::ApplyRow(const ChallengeCupStyleData& row) {
  auto* cup = targetCup.TryGet();
  if (cup == nullptr) return;
  cup->lockedSprite = row.lockedSprite;
  cup->achivedSprite = row.achivedSprite;
  cup->UpdateView();
}

void UIChallengeCups::Awake() {
  RegisterAnimationEvent(AnimationFinishedEvent, [this](const engine::AnimationEvent&) { OnAnimationFinished(); });
}

// Without a save or content the bonus can't be worked out, and the stars come back unchanged.
int UIChallengeCups::StarsWithBonus(const DailyChallenge& month, int stars) {
  const auto* save = ChallengeDay::Save();
  const auto content = Director::Content();
  if (save == nullptr || !content) return stars;
  const bool tutorialComplete = ChallengeDay::IsComplete(content->Settings().DailyChallengeTutorialLevelId());
  return stars + ChallengeRules::BonusStars(month, *save, tutorialComplete);
}

void UIChallengeCups::Setup(const DailyChallenge& month, int stars) {
  // Callers pass the stars without the bonus; a total that already had it would be raised twice.
  stars = StarsWithBonus(month, stars);
  const int levels = month.LevelsCount();
  // The last cup asks for as many stars as the month has levels. With 30 levels, 20 stars earn the
  // first two cups and 30 earn all three.
  const std::array<int, 3> thresholds = {10, 20, levels};
  for (std::size_t i = 0; i < cups.size(); ++i) {
    auto* cup = cups.at(i).TryGet();
    if (cup == nullptr) continue;
    ChallengeIcon picture = defaultCupIcons.at(i);
    if (!month.Cups().at(i).empty()) picture.glyph = month.Cups().at(i);
    cup->Setup(picture, thresholds.at(i));
    // Earned once the month's stars reach the cup's threshold.
    cup->SetIsAchived(stars >= thresholds.at(i));
  }
  if (auto* label = starsLabel.TryGet()) label->SetText(fmt::format(fmt::runtime(starsLabelFormat), stars, levels));
  if (auto* bar = progressbar.TryGet()) {
    // The zero checks avoid a division by zero for a month without levels. With 15 stars of 30
    // levels the bar stands at 0.5.
    bar->SetValueWithoutNotify(stars <= 0 || levels <= 0 ? 0.0F
                                                         : static_cast<float>(stars) / static_cast<float>(levels));
  }
  // The remembered count includes the bonus, like the label.
  shownStars_ = stars;
  shownMonthId_ = month.Id();
}

void UIChallengeCups::PlayBounceAnimation() {
  auto* clip = animator.TryGet();
  if (clip == nullptr) return;
  // The animator is off after an earlier animation has finished, so it is enabled before the state
  // is played.
  clip->SetEnabled(true);
  clip->Play(BounceState);
}

// A new callback replaces one that is still waiting, and the replaced one is not called.
void UIChallengeCups::PlayUnlockAnimation(std::function<void()> onFinished) {
  onUnlockAnimationFinished = std::move(onFinished);
  if (auto* clip = animator.TryGet()) clip->SetEnabled(true);
}

void UIChallengeCups::OnAnimationFinished() {
  // The callback is taken out before it runs, so a later finish event can't call it a second time.
  // After a bounce with no callback waiting, the animator is just switched off.
  if (auto callback = std::exchange(onUnlockAnimationFinished, nullptr)) callback();
  if (auto* clip = animator.TryGet()) clip->SetEnabled(false);
}

}  // namespace Quarnel::Pellion
