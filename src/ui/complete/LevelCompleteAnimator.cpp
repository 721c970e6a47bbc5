/*
 * Draws the win screen's opening as a function of one clock and its closing as a fade, and reports
 * the end of each clip. Play ends the running clip and starts the next; a tween then feeds the
 * elapsed time to RenderShow, or an alpha to the root group. Completion, replacement, disabling
 * and destruction meet in Finish, which settles the picture and emits Ended. The scene references
 * must be filled in before Awake, which records the resting positions that the moves aim for.
 */
#include "ui/complete/LevelCompleteAnimator.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace Quarnel::Pellion {

namespace {

// The show's timeline, in seconds from the trigger. The picture's own move runs from 0 to about 0.5.
constexpr float kBackdropEnd = 0.35F;
constexpr float kGlowStart = 0.25F;
// An end time, not a duration: RenderShow subtracts the start, so the glow takes 0.4 seconds.
constexpr float kGlowEnd = 0.65F;
constexpr float kPopStart = 0.15F;
constexpr float kPopStagger = 0.08F;
constexpr float kPopSeconds = 0.3F;
constexpr float kSparkStart = 0.4F;
constexpr float kSparkSeconds = 0.4F;
constexpr float kRiseStart = 0.45F;
constexpr float kRiseSeconds = 0.3F;
constexpr float kRiseDistance = 80.0F;

// Eased progress of a span of the timeline.
float Span(float t, float start, float seconds, engine::Ease ease) {
  // Holds at 0 before the start and at 1 after the end. For the glow at t = 0.45, (0.45 - 0.25) /
  // 0.4 gives 0.5 before easing.
  return engine::Evaluate(ease, std::clamp((t - start) / seconds, 0.0F, 1.0F));
}

void SetAlpha(engine::Node* node, float alpha) {
  if (node == nullptr) return;
  auto* group = node->GetComponent<engine::ui::CanvasGroup>();
  if (group == nullptr) group = node->AddComponent<engine::ui::CanvasGroup>();
  group->SetAlpha(alpha);
}

void SetScale(engine::Node* node, float scale) {
  if (node != nullptr) node->SetLocalScale(glm::vec3(scale, scale, 1));
}

}  // namespace

void LevelCompleteAnimator::Awake() {
  // Rests are read before RenderShow(0) moves the nodes; afterwards the shifted positions would be
  // taken for rests.
  if (auto* node = sparkles.TryGet()) {
    for (const auto& child : node->Children()) sparkleRests_.push_back({child.get(), child->LocalPosition()});
  }
  // An empty slot still gets an entry, so riseRests_ and rises keep the same indices.
  for (const auto& rise : rises) riseRests_.push_back(rise ? rise->AnchoredPosition() : glm::vec2(0));
  RenderShow(0.0F);  // nothing of the screen shows before its show begins
}

void LevelCompleteAnimator::Play(const std::string& trigger) {
  Stop();
  Finish();  // the clip it replaces still ends
  playing_ = trigger;
  if (trigger == Show) {
    PlayShow();
  } else {
    PlayHide();
  }
}

float LevelCompleteAnimator::ShowSeconds() const {
  // With up to four pops the sparkles decide the length, 0.8 seconds; five pops stretch the show
  // to 0.15 + 0.4 + 0.3 = 0.85.
  const float popsEnd = kPopStart + kPopStagger * static_cast<float>(pops.size()) + kPopSeconds;
  return std::max({kGlowEnd, popsEnd, kSparkStart + kSparkSeconds, kRiseStart + kRiseSeconds});
}

void LevelCompleteAnimator::RenderShow(float t) {
  if (auto* group = backdrop.TryGet()) group->SetAlpha(Span(t, 0, kBackdropEnd, engine::Ease::OutCubic));
  const float halo = Span(t, kGlowStart, kGlowEnd - kGlowStart, engine::Ease::OutCubic);
  SetAlpha(glow.TryGet(), halo);
  SetScale(glow.TryGet(), 0.5F + 0.5F * halo);
  for (std::size_t i = 0; i < pops.size(); ++i) {
    const float start = kPopStart + kPopStagger * static_cast<float>(i);
    // The third pop (i = 2) starts at 0.31, is opaque at 0.49 and reaches full size at 0.61.
    // OutBack passes its target first, so the title briefly grows beyond its size.
    SetAlpha(pops[i].TryGet(), Span(t, start, kPopSeconds * 0.6F, engine::Ease::OutCubic));
    SetScale(pops[i].TryGet(), 0.6F + 0.4F * Span(t, start, kPopSeconds, engine::Ease::OutBack));
  }
  const float spark = Span(t, kSparkStart, kSparkSeconds, engine::Ease::OutCubic);
  SetAlpha(sparkles.TryGet(), t < kSparkStart ? 0.0F : 1.0F);
  for (const auto& rest : sparkleRests_) {
    if (auto* node = rest.node.TryGet()) {
      // From a fifth of the way out to the full resting offset.
      node->SetLocalPosition(rest.position * (0.2F + 0.8F * spark));
      SetScale(node, spark);
    }
  }
  const float rise = Span(t, kRiseStart, kRiseSeconds, engine::Ease::OutCubic);
  for (std::size_t i = 0; i < rises.size() && i < riseRests_.size(); ++i) {
    if (auto* rect = rises[i].TryGet()) {
      rect->SetAnchoredPosition(riseRests_[i] - glm::vec2(0, kRiseDistance * (1 - rise)));
      SetAlpha(&rect->GetNode(), rise);
    }
  }
}

void LevelCompleteAnimator::PlayShow() {
  const float total = ShowSeconds();
  const engine::Ref<LevelCompleteAnimator> self = this;
  RenderShow(0.0F);
  auto tween = engine::tween::FromTo<float>(0.0F, total, total, [self](const float& t) {
    if (self) self->RenderShow(t);
  });
  tween->SetEase(engine::Ease::Linear).SetTarget(*this);  // each part eases on its own span
  tween->OnComplete([self] {
    if (self) self->Finish();
  });
  sequence_ = engine::tween::NewSequence();
  sequence_->Append(tween).SetTarget(*this);
}

void LevelCompleteAnimator::PlayHide() {
  auto* group = root.TryGet();
  const float from = group != nullptr ? group->Alpha() : 1.0F;
  const engine::Ref<LevelCompleteAnimator> self = this;
  auto tween = engine::tween::FromTo<float>(from, 0.0F, hideSeconds, [self](const float& alpha) {
    if (auto* g = self ? self->root.TryGet() : nullptr) g->SetAlpha(alpha);
  });
  tween->SetEase(engine::Ease::InCubic).SetTarget(*this);
  tween->OnComplete([self] {
    if (self) self->Finish();
  });
  sequence_ = engine::tween::NewSequence();
  sequence_->Append(tween).SetTarget(*this);
}

// Runs while playing_ still names the clip; a Hide is left faded out.
void LevelCompleteAnimator::Settle() {
  // A show cut short leaves nothing half-way.
  if (playing_ != Show) return;
  if (auto* group = backdrop.TryGet()) group->SetAlpha(1);
  SetAlpha(glow.TryGet(), 1);
  SetScale(glow.TryGet(), 1);
  for (const auto& pop : pops) {
    SetAlpha(pop.TryGet(), 1);
    SetScale(pop.TryGet(), 1);
  }
  for (const auto& rest : sparkleRests_) {
    if (auto* node = rest.node.TryGet()) {
      node->SetLocalPosition(rest.position);
      SetScale(node, 1);
    }
  }
  SetAlpha(sparkles.TryGet(), 1);
  for (std::size_t i = 0; i < rises.size() && i < riseRests_.size(); ++i) {
    if (auto* rect = rises[i].TryGet()) {
      rect->SetAnchoredPosition(riseRests_[i]);
      SetAlpha(&rect->GetNode(), 1);
    }
  }
}

void LevelCompleteAnimator::Stop() {
  if (sequence_) sequence_->Kill();
  sequence_.reset();
}

void LevelCompleteAnimator::Finish() {
  if (playing_.empty()) return;
  Settle();
  // The name is taken and the state cleared before Emit: a listener may call Play at once, and
  // clearing afterwards would drop the clip it started.
  std::string name = std::move(playing_);
  playing_.clear();
  sequence_.reset();
  Ended.Emit(name);
}

void LevelCompleteAnimator::OnDisable() {
  Stop();
  Finish();
}

void LevelCompleteAnimator::OnDestroy() {
  // After a disable playing_ is already empty, so Ended is not sent again.
  Stop();
  Finish();
}

}  // namespace Quarnel::Pellion
