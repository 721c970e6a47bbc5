#pragma once
// The four steps of the first level, one for each of its first segments: draw a line, close a
// triangle, read the numbers on the stars, see the triangles paint up. Each ends itself.
#include "tutorial/TutorialGameplayMessageStep.h"
#include "tutorial/TutorialHand.h"

#include "gameplay/input/PuzzleInputState.h"
#include "gameplay/model/PuzzleEvents.h"

#include "engine/scene/Object.h"
#include "utils/timing/Timer.h"

namespace Quarnel::Pellion {

class PuzzleVertexView;

// Bubble 1 and a hand that sweeps from the first open star to the second until a line is drawn.
class TutorialVerticesConnectionStep final : public TutorialGameplayMessageStep {
 public:
  TutorialVerticesConnectionStep();
  bool TryShow() override;
  bool TryHide() override;
  TutorialHand* Hand() const { return hand_.TryGet(); }
  bool IsConnected() const { return isConnected; }

 private:
  void Hand_OnShown();
  void Hand_OnHidden();
  void Hand_OnTargetReached();
  void Puzzle_OnConnectionAdded(const PuzzleConnectionAddedEvent& event);
  void DropHand();

  engine::Ref<PuzzleVertexView> startVertex;
  engine::Ref<PuzzleVertexView> endVertex;
  bool isConnected = false;
  engine::Ref<TutorialHand> hand_;
};

// Bubble 2; after 3 seconds without a touch, a hand sweeps along a required line not yet drawn.
class TutorialTriangleStep final : public TutorialGameplayMessageStep {
 public:
  static constexpr float WaitTime = 3.0F;

  TutorialTriangleStep();
  bool TryShow() override;
  bool TryHide() override;
  TutorialHand* Hand() const { return hand_.TryGet(); }
  Foundation::Utils::Timer* Timer() const { return timer_.TryGet(); }

 private:
  void Timer_OnComplete();
  void Hand_OnShown();
  void Hand_OnHidden();
  void Hand_OnTargetReached();
  void Input_OnStateChanged(const PuzzleInputStateChangedEvent& event);
  void DropHand();
  void ShowHandAtStart();

  engine::Ref<PuzzleVertexView> startVertex;
  engine::Ref<PuzzleVertexView> endVertex;
  engine::Ref<TutorialHand> hand_;
  engine::Ref<Foundation::Utils::Timer> timer_;
};

// Bubble 3 only.
class TutorialRemainingConnectionsStep final : public TutorialGameplayMessageStep {
 public:
  TutorialRemainingConnectionsStep();
  bool TryHide() override;
};

// Bubble 4, kept over the rest of the picture until it is complete.
class TutorialTrianglesFillStep final : public TutorialGameplayMessageStep {
 public:
  TutorialTrianglesFillStep();
  bool TryShow() override;
  bool TryHide() override;
  void Puzzle_OnSegmentComplete(const PuzzleSegmentCompleteEvent& event) override;
  virtual void Puzzle_OnComplete(const PuzzleCompleteEvent& event);
};

}  // namespace Quarnel::Pellion
