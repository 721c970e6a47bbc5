/*
 * Runs a show or hide as one tween that moves alpha and scale together, with completion,
 * replacement, disabling and destruction all ending in Finish, where a non-empty playing_ means an
 * end event is still owed.
 */
#include "engine/ui/kit/Clip.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui::kit {

namespace {
constexpr float kShowFromScale = 0.92F;
constexpr float kHideToScale = 0.96F;
}  // namespace

void Clip::Awake() {
  group_ = GetNode().GetComponent<CanvasGroup>();
  if (group_ == nullptr) group_ = GetNode().AddComponent<CanvasGroup>();
}

void Clip::SetDurations(float show, float hide) {
  show_ = show;
  hide_ = hide;
}

void Clip::Play(const std::string& name) {
  if (tween_) tween_->Kill();
  Finish();  // the clip it replaces still ends
  bool show = name == Show;
  playing_ = name;
  Node& node = GetNode();
  // A hide fades from the alpha it finds, so cutting a show short at 0.4 causes no flash to full:
  // at t = 0.5 alpha is then 0.2 and the scale 0.98.
  float from = show ? 0.0F : group_->Alpha();
  float to = show ? 1.0F : 0.0F;
  float scaleFrom = show ? kShowFromScale : 1.0F;
  float scaleTo = show ? 1.0F : kHideToScale;
  group_->SetAlpha(from);
  node.SetLocalScale(glm::vec3(scaleFrom, scaleFrom, 1));
  CanvasGroup* group = group_;
  Node* target = &node;
  tween_ = tween::FromTo<float>(0.0F, 1.0F, show ? show_ : hide_, [=](const float& t) {
    group->SetAlpha(from + (to - from) * t);
    float s = scaleFrom + (scaleTo - scaleFrom) * t;
    target->SetLocalScale(glm::vec3(s, s, 1));
  });
  tween_->SetEase(show ? Ease::OutCubic : Ease::InCubic).SetUnscaled(true).SetTarget(*this);
  tween_->OnComplete([this] { Finish(); });
}

void Clip::Finish() {
  if (playing_.empty()) return;
  // The state is cleared before the event goes out, so a listener finds the clip idle and a
  // repeated Finish sends nothing.
  std::string name = std::move(playing_);
  playing_.clear();
  tween_.reset();
  Ended.Emit(name);
}

void Clip::OnDisable() {
  if (tween_) tween_->Kill();
  Finish();
}

void Clip::OnDestroy() {
  if (tween_) tween_->Kill();
  Finish();
}

}  // namespace engine::ui::kit
