/*
 * Stretches a shared quad between two points and plays the highlights that write its colour and
 * dots. Geometry setters store their value and pass through Recompute to the node; colour and dot
 * setters store theirs and pass through ApplyColorAndDots to the renderer's block. Update steps
 * the entries of running_ in order, so where two highlights write the same value the later one
 * wins. A disappearing line relies on both Update, which advances its highlight, and
 * DisappearAsync, which waits for that highlight to stop.
 */
#include "gameplay/view/PuzzleLineView.h"

#include "engine/Engine.h"
#include "engine/async/Scheduler.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/RunStatic.h"
#include "utils/async/TaskExtensions.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Quarnel::Pellion {

namespace {
struct SharedLineQuad {
  std::shared_ptr<engine::Mesh> mesh;
};
}  // namespace

std::shared_ptr<engine::Mesh> PuzzleLineView::SharedQuad() {
  auto& shared = engine::RunState::Current().Get<SharedLineQuad>();
  if (!shared.mesh) {
    shared.mesh = std::make_shared<engine::Mesh>();
    shared.mesh->SetPositions({{-0.5F, -0.5F, 0.0F}, {-0.5F, 0.5F, 0.0F}, {0.5F, 0.5F, 0.0F}, {0.5F, -0.5F, 0.0F}});
    shared.mesh->SetColors({glm::vec4(1.0F), glm::vec4(1.0F), glm::vec4(1.0F), glm::vec4(1.0F)});
    shared.mesh->SetUv0({{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}});
    shared.mesh->SetIndices({0, 1, 2, 0, 2, 3});
  }
  return shared.mesh;
}

void PuzzleLineView::Awake() {
  if (auto* mesh = GetNode().GetComponent<engine::MeshRenderer>()) {
    mesh->SetMesh(SharedQuad());
    mesh->SetBlock({});
    renderer_ = mesh;
  }
  // This has to follow the assignment of renderer_, because ApplyColorAndDots does nothing without
  // a renderer.
  if (baseColor_) SetColor(*baseColor_);
}

void PuzzleLineView::SetStartPosition(glm::vec2 position) {
  start_ = position;
  Recompute(true);
}

void PuzzleLineView::SetEndPosition(glm::vec2 position) {
  end_ = position;
  Recompute(true);
}

void PuzzleLineView::SetWidth(float width) {
  width_ = width;
  Recompute(false);
}

void PuzzleLineView::SetScaleMultiplier(float m) {
  scaleMultiplier_ = m;
  Recompute(false);
}

void PuzzleLineView::Recompute(bool moved) {
  auto& node = GetNode();
  const glm::vec2 along = end_ - start_;
  // Width and multiplier changes leave the ends alone, so they reuse the stored length and keep
  // the position.
  if (moved) {
    length_ = glm::length(along);
    node.SetLocalPosition({(start_ + end_) * 0.5F, 0.0F});
  }
  const float angle = length_ > 0.0F ? glm::degrees(std::atan2(along.y, along.x)) : 0.0F;
  // The quad is one unit long and centred on its origin, so the length serves directly as the x
  // scale. From (0, 0) to (3, 4) the node sits at (1.5, 2), is 5 long and turns about 53 degrees.
  node.SetLocalScale({length_, scaleMultiplier_ * width_, node.LocalScale().z});
  node.SetLocalEulerAngles({0.0F, 0.0F, angle});
}

void PuzzleLineView::SetColor(glm::vec4 color) {
  color_ = color;
  ApplyColorAndDots();
}

void PuzzleLineView::SetDotsScale(float scale) {
  dotsScale_ = scale;
  ApplyColorAndDots();
}

void PuzzleLineView::SetDotsOffset(float offset) {
  // 2.5 becomes 0.5 and -2.5 becomes -0.5.
  dotsOffset_ = std::fmod(offset, 2.0F);
  ApplyColorAndDots();
}

void PuzzleLineView::ApplyColorAndDots() {
  if (renderer_ == nullptr) return;
  auto& block = renderer_->Block();
  block.Set(kColorProperty, color_);
  // The dot count grows with the length and shrinks with the multiplier: length 4, scale 20 and
  // multiplier 2 give 40. A zero multiplier gives 0 instead of a division by zero.
  block.Set(kDotsScaleProperty, scaleMultiplier_ != 0.0F ? length_ * dotsScale_ / scaleMultiplier_ : 0.0F);
  block.Set(kDotsOffsetProperty, dotsOffset_);
}

void PuzzleLineView::HighlightDefault() {
  for (auto& run : running_) run.clock.Pause();
  running_.clear();
  PlayOnTop("default");
}

void PuzzleLineView::PlayOnTop(std::string_view id) {
  const auto found = std::ranges::find(highlights_, id, &LineHighlight::id);
  if (found == highlights_.end()) return;
  // Dropping the old entry restarts a highlight that is already running and moves it to the end,
  // where its writes win. Other ids keep running.
  std::erase_if(running_, [&](const Running& run) { return run.highlight->id == id; });
  // The entry points into highlights_, so that vector must keep its elements for as long as
  // running_ refers to them.
  running_.push_back({&*found, HighlightClock(found->duration, found->Ending())});
  running_.back().clock.Play();
}

bool PuzzleLineView::IsPlaying(std::string_view id) const {
  return std::ranges::any_of(running_, [&](const Running& run) {
    return run.highlight->id == id && run.clock.CurrentState() == HighlightClock::State::Playing;
  });
}

void PuzzleLineView::Update() {
  const float dt = engine::Engine::Current().GetTime().Delta();
  for (auto& run : running_) {
    // The step that completes a clock still returns true, so the final values are written before
    // the entry falls idle. Completed entries stay in the list and are skipped here.
    if (!run.clock.Step(dt)) continue;
    const LineLook look = run.highlight->Evaluate(run.clock.Time(), dt, BaseColor());
    if (look.dotsScale) dotsScale_ = *look.dotsScale;
    if (look.dotsOffset) {
      dotsOffset_ = std::fmod(*look.dotsOffset, 2.0F);
    } else if (look.dotsOffsetAdvance != 0.0F) {
      dotsOffset_ = std::fmod(dotsOffset_ + look.dotsOffsetAdvance, 2.0F);
    }
    if (look.color) color_ = *look.color;
    // The fading line's time and alpha, frame by frame, for whoever tunes its curves.
    if (run.highlight->kind == LineHighlightKind::IncorrectDisappear && look.color)
      engine::log::Debug("{0} - {1}", run.clock.Time(), look.color->a);
    ApplyColorAndDots();
  }
}

namespace {
// Ends are compared with a small tolerance because computed positions may differ by rounding.
bool Same(glm::vec2 a, glm::vec2 b) { return glm::length(a - b) < 1e-5F; }
}  // namespace

bool PuzzleLineView::ContainsVertex(glm::vec2 point) const { return Same(start_, point) || Same(end_, point); }

bool PuzzleLineView::IsSharingVertex(const PuzzleLineView& other) const {
  return ContainsVertex(other.start_) || ContainsVertex(other.end_);
}

void PuzzleLineView::HighlightIncorrectAndDisappear() {
  // The highlight must be started first: DisappearAsync destroys the line as soon as it finds it
  // not playing.
  PlayOnTop("incorrect_disappear");
  Foundation::Utils::TaskExtensions::ApplyExceptionEngineLogger(DisappearAsync()).Detach();
}

engine::Task<> PuzzleLineView::DisappearAsync() {
  // The token is taken up front and tested before each IsPlaying call, so a cancelled wait ends
  // without touching the view again. The wait also ends when HighlightDefault clears the
  // highlight, and the node is then destroyed as well.
  const auto token = DestroyToken();
  while (!token.IsCancellationRequested() && IsPlaying("incorrect_disappear")) co_await engine::NextFrame(token);
  if (!token.IsCancellationRequested()) engine::Destroy(&GetNode());
}

}  // namespace Quarnel::Pellion
