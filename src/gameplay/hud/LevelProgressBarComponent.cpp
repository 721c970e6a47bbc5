/*
 * Shows a value from 0 to 1 as a masked fill and a whole percentage. Initialize decides visibility
 * and sets the value at once; later SetValue calls animate from what is shown, unless animation is
 * switched off. previousPercent links the calls: it is where the next count starts and what
 * AccentProgressBar tests for a full bar. The fill, count and flicker run in two tween chains,
 * which IsAnimating asks and OnDestroy tears down.
 */
#include "gameplay/hud/LevelProgressBarComponent.h"

#include "core/Director.h"
#include "save/InventoryManager.h"
#include "save/TutorialSaveData.h"
#include "save/TutorialType.h"
#include "ui/widgets/RectMaskProgress.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "foundation/host/AppHost.h"
#include "foundation/remoteconfig/IRemoteConfig.h"

#include <fmt/format.h>

#include <cmath>

namespace Quarnel::Pellion {

namespace {
// Rounds down so that 100 is not shown early: 199 of 200 triangles is 0.995, which gives 99.
int WholePercent(float value) { return static_cast<int>(std::floor(value * 100.0F)); }
}  // namespace

bool LevelProgressBarComponent::IsAvailable() {
  const auto inventory = Director::Inventory();
  if (!inventory || !inventory->Tutorial().IsComplete(TutorialType::Onboarding)) return false;
  // An unconfigured host counts as "no objection", and the remote config is not asked at all.
  if (Foundation::AppHost::State() == Foundation::AppHostState::NotConfigured) return true;
  const auto config = Foundation::AppHost::RemoteConfig();
  bool value = true;
  // The bar stays on when there is no config or no answer for the key; only an explicit false
  // hides it.
  return !config || !config->TryGetValue("is_progress_bar_available", value) || value;
}

void LevelProgressBarComponent::Initialize(float value, const std::string& header) {
  if (!IsAvailable()) {
    GetNode().SetActive(false);
  } else if (!GetNode().ActiveSelf()) {
    GetNode().SetActive(true);
  }
  previousPercent = WholePercent(value);
  // Runs for a hidden bar as well, so its fill and previousPercent are right whatever the
  // visibility.
  SetValue(value, false, header, true);
}

void LevelProgressBarComponent::SetValue(float value, bool /*isSegmentCompleted*/, const std::string& header,
                                         bool ignoreAnimation) {
  if (!header.empty()) SetHeader(header);
  SetProgressValue(value, ignoreAnimation);
}

void LevelProgressBarComponent::SetHeader(const std::string& header) {
  if (auto* label = headerLabel.TryGet()) label->SetText(header);
}

void LevelProgressBarComponent::ShowPercent(int percent) {
  if (auto* label = percentageLabel.TryGet()) label->SetText(fmt::format("{0}%", percent));
}

void LevelProgressBarComponent::SetProgressValue(float value, bool ignoreAnimation) {
  const int percent = WholePercent(value);
  auto* bar = progressBar.TryGet();
  if (!enabledAnimatedFill || ignoreAnimation) {
    if (bar != nullptr) bar->SetFillAmount(value);
    if (enablePercentLabel) ShowPercent(percent);
    // The animated branch never touches the label's active state. It relies on an immediate update
    // having set it, which Initialize does.
    if (auto* label = percentageLabel.TryGet()) label->GetNode().SetActive(enablePercentLabel);
  } else {
    if (bar != nullptr) {
      // The tween can outlive the bar, so its callbacks go through a Ref and do nothing once the
      // target is gone.
      engine::Ref<RectMaskProgress> target = bar;
      auto fill = engine::tween::To<float>([target] { return target ? target->FillAmount() : 0.0F; },
                                           [target](const float& amount) {
                                             if (target) target->SetFillAmount(amount);
                                           },
                                           value, durationFill);
      fill->SetEase(curveAnimationFill).SetTarget(*bar);
      fillTween.AddAndPlay(fill);
    }
    if (enablePercentLabel) {
      engine::Ref<LevelProgressBarComponent> self = this;
      // Counts between whole percentages over the same time and curve as the fill. Going from 25
      // to 50, a step at 37.6 shows as 38%.
      auto count = engine::tween::FromTo<float>(static_cast<float>(previousPercent), static_cast<float>(percent),
                                                durationFill, [self](const float& shown) {
                                                  if (self) self->ShowPercent(static_cast<int>(std::lround(shown)));
                                                });
      count->SetEase(curveAnimationFill).SetTarget(*this);
      textTween.AddAndPlay(count);
    }
  }
  // Stored at once, not when the animation ends. An accent that directly follows the last
  // triangle's update therefore already sees 100, and a new count starts from the previous goal.
  previousPercent = percent;
}

void LevelProgressBarComponent::AccentProgressBar() {
  if (auto* background = progressBarBackground.TryGet()) {
    glm::vec4 colour = background->Color();
    // Puts the alpha back to defaultAlpha first, so the fade does not begin from whatever an
    // earlier accent left.
    colour.a = defaultAlpha;
    background->SetColor(colour);
    engine::Ref<engine::ui::Graphic> target = background;
    auto fade = engine::tween::To<float>([target] { return target ? target->Color().a : 0.0F; },
                                         [target](const float& alpha) {
                                           if (!target) return;
                                           // The colour is read again at each step and only its
                                           // alpha replaced, so a tint changed during the fade is
                                           // kept.
                                           glm::vec4 c = target->Color();
                                           c.a = alpha;
                                           target->SetColor(c);
                                         },
                                         accentAlpha, accentDuration);
    fade->SetEase(curveAccent).SetTarget(*background);
  }
  // Segments finished before the bar is full get the background flash alone: at 99 the method
  // stops here.
  if (previousPercent < 100) return;
  if (auto* group = canvasGroupFlicker.TryGet()) {
    engine::Ref<engine::ui::CanvasGroup> target = group;
    auto flicker = engine::tween::To<float>([target] { return target ? target->Alpha() : 0.0F; },
                                            [target](const float& alpha) {
                                              if (target) target->SetAlpha(alpha);
                                            },
                                            1.0F, flickerDuration);
    flicker->SetEase(flickerCurve).SetTarget(*group);
    // Shares the fill's chain, so IsAnimating covers the flicker too. The background fade and the
    // bounce belong to neither chain.
    fillTween.AddAndPlay(flicker);
  }
  if (auto* label = percentageLabel.TryGet()) {
    auto bounce = engine::tween::Scale(label->GetNode(), glm::vec3(1.1F), durationBounceIn);
    bounce->SetEase(curveBounceIn);
  }
}

void LevelProgressBarComponent::OnDestroy() {
  fillTween.Destroy();
  textTween.Destroy();
}

}  // namespace Quarnel::Pellion
