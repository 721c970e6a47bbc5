/*
 * Keeps a vertex's circle in step with its model and plays its highlights. Initialize subscribes
 * to the vertex, whose signal runs UpdateState, and that sets size, visibility, count and look.
 * Highlights go through Play, which starts a clock and applies the first frame; Update then steps
 * the clock and applies the look for its time.
 */
#include "gameplay/view/PuzzleVertexView.h"

#include "core/Director.h"
#include "core/SoundsManager.h"
#include "gameplay/model/PuzzleVertex.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Quarnel::Pellion {

void PuzzleVertexView::Initialize(PuzzleVertex& vertex) {
  // Drops the subscription to an earlier vertex first, so a view that is used again follows one
  // vertex at a time.
  ClearData();
  data_ = &vertex;
  vertex.OnUpdated.Connect(this, &PuzzleVertexView::UpdateState);
  UpdateState();
}

void PuzzleVertexView::ClearData() {
  if (data_ != nullptr) data_->OnUpdated.Disconnect(this, &PuzzleVertexView::UpdateState);
  data_ = nullptr;
  isSelected_ = false;
}

void PuzzleVertexView::OnDestroy() { ClearData(); }

bool PuzzleVertexView::IsTouched(glm::vec2 point, float& distance) const {
  distance = 0.0F;
  if (data_ == nullptr || !data_->IsAvailable() || data_->IsCurrentComplete()) return false;
  distance = glm::length(glm::vec2(GetNode().LocalPosition()) - point);
  // The reach grows with the board's scale: a radius of 0.15 at multiplier 2 is touched up to 2 *
  // (0.15 + 0.06) = 0.42 away. The distance is written even when it is too far.
  return distance <= scaleMultiplier_ * (currentRadius_ + kTriggerOffset);
}

void PuzzleVertexView::SetScaleMultiplier(float m) {
  scaleMultiplier_ = m;
  GetNode().SetLocalScale({m, m, m});
}

void PuzzleVertexView::TrySelect() {
  // The flag stops a finger resting on the vertex from restarting the highlight and the click on
  // repeated calls.
  if (isSelected_ || data_ == nullptr || !data_->IsSelectable()) return;
  isSelected_ = true;
  HighlightSelected();
  if (const auto sounds = Director::Sounds()) sounds->PlaySound("click");
}

void PuzzleVertexView::TryDeselect() {
  if (!isSelected_) return;
  isSelected_ = false;
  HighlightDefault();
}

void PuzzleVertexView::UpdateSize() {
  const int left = data_ != nullptr ? data_->CurrentConnectionsLeft() : 0;
  // Five lines left give 0.15 + 5 * 0.006 = 0.18; from 14 lines on the radius stays at the 0.234
  // limit. Without a vertex it is the default.
  currentRadius_ =
      std::clamp(kDefaultRadius + (kOffsetPerScore * static_cast<float>(left)), kDefaultRadius, kMaxRadius);
  if (parts_.root != nullptr) {
    // The radius is doubled because worldSize is the artwork's full width: radius 0.18 with
    // worldSize 1 gives scale 0.36.
    const float scale = 2.0F * currentRadius_ / parts_.worldSize;
    parts_.root->SetLocalScale({scale, scale, 1.0F});
  }
}

void PuzzleVertexView::UpdateState() {
  if (data_ == nullptr) return;
  UpdateSize();
  if (parts_.root == nullptr) return;
  if (!data_->IsAvailable() || data_->IsCurrentComplete()) {
    parts_.root->SetActive(false);
    PauseAll();
  } else if (!parts_.root->ActiveSelf()) {
    parts_.root->SetActive(true);
  }
  // Ends here for a vertex just hidden, and also when a parent node is inactive, so no highlight
  // starts on a view that cannot be seen.
  if (!parts_.root->ActiveInHierarchy()) return;
  const int left = data_->CurrentConnectionsLeft();
  if (parts_.connectionsLabel != nullptr) parts_.connectionsLabel->SetText(std::to_string(left));
  ShowOwnLook();
}

void PuzzleVertexView::ShowOwnLook() {
  if (data_ != nullptr && data_->CurrentConnectionsLeft() <= 0) {
    HighlightIncorrect();
  } else {
    HighlightDefault();
  }
}

void PuzzleVertexView::PauseAll() {
  if (clock_) clock_->Pause();
}

void PuzzleVertexView::Play(const std::string& id) {
  // A new highlight replaces the running one; an id that matches none still leaves the old one
  // paused.
  PauseAll();
  const auto found = std::ranges::find(highlights_, id, &VertexHighlight::id);
  if (found != highlights_.end()) {
    playing_ = &*found;
    clock_.emplace(found->duration, found->Ending());
    clock_->Play();
    current_ = id;
    // Shows the first frame at once instead of waiting for the next Update.
    Apply(playing_->Evaluate(0.0F, BaseColors()));
  }
  OnAnimationChanged.Emit(id);
}

VertexBaseColors PuzzleVertexView::BaseColors() const {
  // Read anew for each evaluation, so a changed base colour shows in a highlight already playing.
  // Missing parts keep the struct's defaults.
  VertexBaseColors base;
  if (parts_.oreol != nullptr) base.oreol = parts_.oreol->BaseColor();
  if (parts_.connectionsLabel != nullptr) {
    base.label = parts_.connectionsLabel->BaseColor();
    base.labelActive = parts_.connectionsLabel->ActiveColor();
  }
  if (parts_.wave != nullptr) base.wave = parts_.wave->BaseColor();
  if (parts_.mainBackground != nullptr) base.mainBackground = parts_.mainBackground->BaseColor();
  if (parts_.activeBackground != nullptr) base.activeBackground = parts_.activeBackground->BaseColor();
  return base;
}

namespace {
void ApplyPart(PuzzleVertexViewBackground* part, const PartLook& look) {
  if (part == nullptr) return;
  // A highlight that gives no scale or no colour for a part leaves that value as it was.
  if (look.scale) part->SetLookScale(*look.scale);
  if (look.color) part->SetColor(*look.color);
}
}  // namespace

void PuzzleVertexView::Apply(const VertexLook& look) {
  ApplyPart(parts_.oreol, look.oreol);
  ApplyPart(parts_.connectionsLabel, look.label);
  ApplyPart(parts_.wave, look.wave);
  ApplyPart(parts_.mainBackground, look.mainBackground);
  ApplyPart(parts_.activeBackground, look.activeBackground);
}

void PuzzleVertexView::Update() {
  if (!clock_ || playing_ == nullptr) return;
  if (clock_->Step(engine::Engine::Current().GetTime().Delta()))
    Apply(playing_->Evaluate(clock_->Time(), BaseColors()));
  // A refused line's flash passes: the star looks again as its lines say (red only while it holds a
  // wrong line), or as selected while a finger is on it.
  if (playing_->kind == VertexHighlightKind::IncorrectConnection &&
      clock_->CurrentState() == HighlightClock::State::Complete) {
    // Either branch goes through Play, which puts another highlight in place of the flash, so this
    // does not run again each frame.
    if (isSelected_) {
      HighlightSelected();
    } else {
      ShowOwnLook();
    }
  }
}

}  // namespace Quarnel::Pellion
