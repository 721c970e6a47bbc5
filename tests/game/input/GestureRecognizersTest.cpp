#include "gameplay/input/GesturePointerData.h"
#include "gameplay/input/PanGestureRecognizer.h"
#include "gameplay/input/PressGestureRecognizer.h"
#include "gameplay/input/ScaleGestureRecognizer.h"

#include "engine/scene/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace Quarnel::Pellion;
using GS = GestureState;
using PS = GesturePointerState;

// 0.05 cm at the fallback 200 dpi is 3.94 pixels; 0.1 cm is 7.87.
constexpr float kPanThreshold = 0.05F;
constexpr float kScaleThreshold = 0.1F;

// Records every state a recognizer notifies.
struct Spy : engine::Object {
  std::vector<GS> states;
  void OnPress(PressGestureRecognizer& r) { states.push_back(r.State()); }
  void OnPan(PanGestureRecognizer& r) { states.push_back(r.State()); }
  void OnScale(ScaleGestureRecognizer& r) { states.push_back(r.State()); }
};

struct Recognizers : testing::Test {
  Recognizers() {
    press.AddOnStateUpdatedListener({pressSpy.get(), &Spy::OnPress});
    pan.AddOnStateUpdatedListener({panSpy.get(), &Spy::OnPan});
    scale.AddOnStateUpdatedListener({scaleSpy.get(), &Spy::OnScale});
  }

  // A finger at `position`, as the board input would make it on its first touch.
  std::shared_ptr<GesturePointerData> Down(int id, glm::vec2 position) {
    auto pointer = std::make_shared<GesturePointerData>(id);
    pointer->HandleTouch({id, TouchPhase::Began, position, 0.0});
    pointers.push_back(pointer);
    return pointer;
  }
  static void Touch(GesturePointerData& pointer, TouchPhase phase, glm::vec2 position) {
    pointer.HandleTouch({pointer.ID(), phase, position, 0.0});
  }
  void Frame() {
    press.Update(pointers);
    pan.Update(pointers);
    scale.Update(pointers);
  }
  // The board input drops a lifted finger and cancels it, so the recognizers see it as Canceled.
  void Lift(const std::shared_ptr<GesturePointerData>& pointer) {
    pointer->Cancel();
    std::erase(pointers, pointer);
  }

  PressGestureRecognizer press;
  PanGestureRecognizer pan{kPanThreshold};
  ScaleGestureRecognizer scale{kScaleThreshold};
  std::shared_ptr<Spy> pressSpy = std::make_shared<Spy>();
  std::shared_ptr<Spy> panSpy = std::make_shared<Spy>();
  std::shared_ptr<Spy> scaleSpy = std::make_shared<Spy>();
  GesturePointers pointers;
};

TEST(GesturePointer, FirstTouchStartsWhereverTheFingerIsAndOtherFingersAreIgnored) {
  for (const auto phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary}) {
    GesturePointerData pointer(3);
    pointer.HandleTouch({4, TouchPhase::Began, {1, 1}, 0});  // another finger
    EXPECT_EQ(pointer.State(), PS::Unknown);
    pointer.HandleTouch({3, phase, {10, 20}, 0});
    EXPECT_EQ(pointer.State(), PS::Began);
    EXPECT_EQ(pointer.InitialPosition(), glm::vec2(10, 20));
    EXPECT_EQ(pointer.Position(), glm::vec2(10, 20));
    EXPECT_EQ(pointer.Delta(), glm::vec2(0, 0));
  }
  GesturePointerData pointer(1);
  pointer.HandleTouch({1, TouchPhase::Began, {0, 0}, 0});
  pointer.HandleTouch({1, TouchPhase::Began, {5, 5}, 0});  // a second Began changes nothing
  EXPECT_EQ(pointer.Position(), glm::vec2(0, 0));
  pointer.HandleTouch({1, TouchPhase::Moved, {3, 4}, 0});
  pointer.HandleTouch({1, TouchPhase::Ended, {6, 8}, 0});
  pointer.HandleTouch({1, TouchPhase::Ended, {9, 9}, 0});  // already ended: ignored
  EXPECT_EQ(pointer.State(), PS::Ended);
  EXPECT_EQ(pointer.PrevPosition(), glm::vec2(3, 4));
  EXPECT_EQ(pointer.Delta(), glm::vec2(3, 4));
}

TEST(GesturePointer, PlatformTouchesAndMouseBecomeSamples) {
  const auto lifted = ToTouchSample({7, engine::TouchPhase::Cancelled, {3, 4}, {1, 1}}, 2.5);
  EXPECT_EQ(lifted.id, 7);
  EXPECT_EQ(lifted.phase, TouchPhase::Canceled);
  EXPECT_EQ(lifted.position, glm::vec2(3, 4));
  EXPECT_EQ(lifted.time, 2.5);
  engine::MouseState mouse;
  mouse.position = {9, 8};
  mouse.pressed = engine::MouseState::Bit(engine::MouseButton::Left);
  mouse.held = engine::MouseState::Bit(engine::MouseButton::Left) | engine::MouseState::Bit(engine::MouseButton::Right);
  const auto sample = ToMouseSample(mouse, 0);
  EXPECT_TRUE(sample.buttonDown);
  EXPECT_TRUE(sample.buttonHeld);
  mouse.pressed = 0;
  mouse.held = engine::MouseState::Bit(engine::MouseButton::Right);
  EXPECT_FALSE(ToMouseSample(mouse, 0).buttonHeld);
}

TEST(GesturePointer, MouseStatesFollowTheButtonAndTheMovement) {
  struct Step {
    MouseSample mouse;
    PS expected;
  };
  const std::vector<Step> steps = {
      {{{5, 5}, false, false, 0}, PS::Unknown},    // nothing pressed yet
      {{{5, 5}, true, true, 0}, PS::Began},        // goes down
      {{{5, 5}, false, true, 0}, PS::Stationary},  // held still
      {{{8, 5}, false, true, 0}, PS::Moved},       // moves
      {{{9, 5}, false, true, 0}, PS::Moved},       // keeps moving
      {{{9, 5}, false, true, 0}, PS::Stationary},  // rests
      {{{9, 5}, false, false, 0}, PS::Ended},      // released
      {{{1, 1}, true, true, 0}, PS::Ended},        // ended pointers stay ended
  };
  GesturePointerData pointer(0x7FFFFFFE);
  for (const auto& step : steps) {
    pointer.HandleMouse(step.mouse, 0x7FFFFFFE);
    pointer.HandleMouse({{50, 50}, true, true, 0}, 0x7FFFFFFD);  // the other mouse pointer's update
    EXPECT_EQ(pointer.State(), step.expected);
  }
  EXPECT_EQ(pointer.InitialPosition(), glm::vec2(5, 5));
}

TEST_F(Recognizers, AFingerThatLiftsWithoutMovingPressesAndNeverPans) {
  auto finger = Down(1, {100, 100});
  Frame();
  EXPECT_EQ(press.State(), GS::Began);
  EXPECT_EQ(press.Position(), glm::vec2(100, 100));
  Touch(*finger, TouchPhase::Stationary, {100, 100});
  Frame();  // a resting finger keeps the state and notifies nothing
  EXPECT_EQ(pressSpy->states, std::vector<GS>{GS::Began});

  Touch(*finger, TouchPhase::Ended, {100, 100});
  Frame();
  EXPECT_EQ(press.State(), GS::Ended);
  EXPECT_FALSE(press.IsRecognitionAvailable());
  EXPECT_TRUE(panSpy->states.empty());
  EXPECT_EQ(pan.State(), GS::Possible);
}

TEST_F(Recognizers, APanBeginsTheFrameTheFingerHasTravelledTheThreshold) {
  // 0.04 cm and then 0.05 cm from where it went down, at the fallback density.
  const float px04 = 0.04F / 2.54F * 200.0F;
  const float px05 = 0.0501F / 2.54F * 200.0F;
  auto finger = Down(1, {0, 0});
  Frame();
  Touch(*finger, TouchPhase::Moved, {px04, 0});
  Frame();
  EXPECT_EQ(pan.State(), GS::Possible);
  EXPECT_EQ(press.State(), GS::Executing);

  Touch(*finger, TouchPhase::Moved, {0, px05});
  Frame();
  EXPECT_EQ(pan.State(), GS::Began);  // Began although the pointer is Moved
  EXPECT_EQ(pan.InitialPosition(), glm::vec2(0, 0));
  Touch(*finger, TouchPhase::Moved, {0, 30});
  Frame();
  Touch(*finger, TouchPhase::Moved, {0, 40});
  Frame();
  EXPECT_EQ(panSpy->states, (std::vector<GS>{GS::Began, GS::Executing, GS::Executing}));
  EXPECT_EQ(pan.Delta(), glm::vec2(0, 10));

  Lift(finger);
  Frame();
  EXPECT_EQ(pan.State(), GS::Canceled);
  EXPECT_EQ(press.State(), GS::Canceled);
}

TEST_F(Recognizers, ThresholdsArePhysical) {
  // 5 pixels is 0.0635 cm at 200 dpi but 0.032 cm at 400 dpi.
  pan.SetDpi(400);
  auto finger = Down(1, {0, 0});
  Touch(*finger, TouchPhase::Moved, {5, 0});
  Frame();
  EXPECT_EQ(pan.State(), GS::Possible);
  pan.SetDpi(0);  // the screen reports none: 200
  Frame();
  EXPECT_EQ(panSpy->states, std::vector<GS>{GS::Began});
}

TEST_F(Recognizers, PinchStartsOnlyWhenTheDistanceChangesAndEndsKeepingItsLastDelta) {
  auto a = Down(1, {100, 100});
  auto b = Down(2, {200, 100});
  Frame();
  // Both fingers move the same way: the distance does not change, no scale.
  Touch(*a, TouchPhase::Moved, {150, 100});
  Touch(*b, TouchPhase::Moved, {250, 100});
  Frame();
  // The distance changes by 0.076 cm: still none.
  Touch(*b, TouchPhase::Moved, {256, 100});
  Frame();
  EXPECT_EQ(scale.State(), GS::Possible);

  Touch(*b, TouchPhase::Moved, {260, 100});
  Frame();
  EXPECT_EQ(scale.State(), GS::Began);
  EXPECT_EQ(scale.FirstPointer(), a);
  EXPECT_EQ(scale.SecondPointer(), b);
  Touch(*a, TouchPhase::Stationary, {150, 100});
  Touch(*b, TouchPhase::Moved, {280, 100});  // spread by 20 pixels at 200 dpi
  Frame();
  EXPECT_EQ(scale.State(), GS::Executing);
  EXPECT_FLOAT_EQ(scale.DeltaScale(), 0.1F);
  Touch(*b, TouchPhase::Moved, {270, 100});  // pinch by 10
  Frame();
  EXPECT_FLOAT_EQ(scale.DeltaScale(), -0.05F);

  Touch(*a, TouchPhase::Stationary, {150, 100});
  Touch(*b, TouchPhase::Stationary, {270, 100});
  Frame();  // both resting: no change
  Lift(a);
  Frame();
  EXPECT_EQ(scale.State(), GS::Canceled);
  EXPECT_FLOAT_EQ(scale.DeltaScale(), -0.05F);  // the end repeats the last delta
  EXPECT_EQ(scaleSpy->states, (std::vector<GS>{GS::Began, GS::Executing, GS::Executing, GS::Canceled}));
  scale.Reset();
  EXPECT_EQ(scale.DeltaScale(), 0.0F);
  EXPECT_EQ(scale.State(), GS::Possible);
}

TEST(GestureRecognizer, PointerStateTable) {
  struct Row {
    GS from;
    PS pointer;
    std::optional<GS> to;
  };
  const std::vector<Row> rows = {
      {GS::Possible, PS::Unknown, GS::Failed},   {GS::Possible, PS::Began, GS::Began},
      {GS::Possible, PS::Moved, GS::Began},      {GS::Began, PS::Moved, GS::Executing},
      {GS::Executing, PS::Moved, GS::Executing}, {GS::Executing, PS::Stationary, std::nullopt},
      {GS::Executing, PS::Ended, GS::Ended},     {GS::Possible, PS::Canceled, GS::Failed},
      {GS::Began, PS::Canceled, GS::Canceled},   {GS::Executing, PS::Canceled, GS::Canceled},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(GestureRecognizer::NextState(row.from, row.pointer), row.to)
        << static_cast<int>(row.from) << " " << static_cast<int>(row.pointer);
  }
}

// A finger moves while the board input is blocked (a segment centring), so the pan is cancelled while the
// finger travels. When the block ends the input resets the pan; the finger, now resting, is picked but
// begins nothing, and lifting it fails the pan. Failed is final: only a reset lets a new finger pan again.
TEST_F(Recognizers, AFingerThatTravelledDuringABlockAndLiftsFailsThePanUntilReset) {
  auto finger = Down(1, {0, 0});
  pan.Cancel();  // blocked
  Touch(*finger, TouchPhase::Moved, {0, 50});
  Frame();
  EXPECT_EQ(pan.State(), GS::Canceled);
  pan.Reset();  // unblocked
  Touch(*finger, TouchPhase::Stationary, {0, 50});
  Frame();
  EXPECT_EQ(pan.State(), GS::Possible);
  Lift(finger);
  Frame();
  EXPECT_EQ(pan.State(), GS::Failed);

  auto next = Down(2, {0, 0});
  Touch(*next, TouchPhase::Moved, {0, 50});
  Frame();
  EXPECT_EQ(pan.State(), GS::Failed);  // final: ignores its pointers
  pan.Reset();
  Frame();
  EXPECT_EQ(pan.State(), GS::Began);
  EXPECT_EQ(pan.TargetPointer(), next);
}

}  // namespace
