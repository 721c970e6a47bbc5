#include "engine/ui/ScrollMotion.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::ui {
namespace {

constexpr float kFrame = 1.0F / 60;

// A 100 x 200 viewport hanging from its top edge over a list 1000 tall whose top is at the viewport's top.
struct ScrollFixture : testing::Test {
  ScrollMotion motion;
  std::vector<glm::vec2> reports;
  ScrollFixture() {
    motion.SetGeometry({{0, -200}, {100, 200}}, {{0, -1000}, {100, 1000}}, {0, 1});
    motion.SetOnChanged([this](glm::vec2 p) { reports.push_back(p); });
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) motion.Update(kFrame);
  }
};

TEST_F(ScrollFixture, ReportsNothingBeforeItIsMoved) {
  Run(0.5F);
  motion.SetGeometry({{0, -200}, {100, 200}}, {{0, -1500}, {100, 1500}}, {0, 1});  // the list grew
  Run(0.5F);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(motion.NormalizedPosition().y, 1);
  motion.SetNormalizedPosition(0.5F, 1);
  ASSERT_EQ(reports.size(), 1U);
  EXPECT_FLOAT_EQ(reports[0].y, 0.5F);
}

TEST_F(ScrollFixture, PullingPastTheTopIsDampedAndSpringsBack) {
  motion.BeginDrag({50, -100});
  motion.Drag({50, -300});  // the finger moves 200 down at the top
  motion.Update(kFrame);
  float pulled = motion.Position().y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -100);  // the content follows the finger by much less
  EXPECT_GT(motion.NormalizedPosition().y, 1);
  motion.EndDrag();
  Run(1);
  EXPECT_NEAR(motion.Position().y, 0, 0.5);
  EXPECT_EQ(motion.Velocity(), glm::vec2(0));
  EXPECT_FALSE(reports.empty());
  std::size_t settled = reports.size();
  Run(1);
  EXPECT_EQ(reports.size(), settled);  // at rest: no more reports
}

TEST_F(ScrollFixture, ClampedContentDoesNotPassItsEnds) {
  motion.settings.movement = MovementType::Clamped;
  motion.BeginDrag({50, -100});
  motion.Drag({50, -300});
  motion.Update(kFrame);
  EXPECT_EQ(motion.Position().y, 0);
  motion.Drag({50, 2000});
  EXPECT_EQ(motion.Position().y, 800);
  EXPECT_EQ(motion.NormalizedPosition().y, 0);
}

TEST_F(ScrollFixture, AFlingCoastsAndSlowsToAStop) {
  motion.BeginDrag({50, -100});
  for (int i = 1; i <= 5; ++i) {
    motion.Drag({50, -100 + 20.0F * static_cast<float>(i)});
    motion.Update(kFrame);
  }
  motion.EndDrag();
  EXPECT_GT(motion.Velocity().y, 300);
  motion.Update(kFrame);
  EXPECT_GT(motion.Position().y, 100);
  Run(10);
  EXPECT_EQ(motion.Velocity(), glm::vec2(0));
  float rest = motion.Position().y;
  EXPECT_GT(rest, 200);
  EXPECT_LT(rest, 800);
  motion.settings.inertia = false;
  motion.SetVelocity({0, 500});
  motion.Update(kFrame);
  EXPECT_EQ(motion.Position().y, rest);
}

TEST_F(ScrollFixture, WheelAndNormalizedPosition) {
  motion.SetNormalizedPosition({0, 0.5F});
  EXPECT_FLOAT_EQ(motion.Position().y, 400);
  motion.Wheel({0, 1});  // away from the player: shows what lies above
  EXPECT_FLOAT_EQ(motion.Position().y, 300);
  EXPECT_FLOAT_EQ(motion.NormalizedPosition().y, 0.625F);
  motion.Wheel({1, 0});  // a sideways wheel on a vertical list scrolls it too
  EXPECT_FLOAT_EQ(motion.Position().y, 200);
  EXPECT_EQ(motion.Position().x, 0);
  // Content shorter than the viewport rests at the top and reads as the top.
  motion.SetGeometry({{0, -200}, {100, 200}}, {{0, -50}, {100, 50}}, {0, 1});
  motion.SetNormalizedPosition(0, 1);
  EXPECT_EQ(motion.NormalizedPosition().y, 0);
}

}  // namespace
}  // namespace engine::ui
