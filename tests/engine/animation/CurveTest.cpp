/*
 * Checks curve values between keys, at the ends and, with each wrap mode, beyond them. Tangents of
 * zero give the eased shapes, and keys that share a time are refused.
 */
#include "engine/animation/Curve.h"

#include "engine/Errors.h"

#include <gtest/gtest.h>

namespace {

TEST(Curve, EvaluatesBetweenKeysAndHoldsTheEndsOutside) {
  // Runs from value 0 at time 0 to value 1 at time 2, so time 0.5 gives 0.25.
  const auto linear = engine::Curve::Linear(0, 0, 2, 1);
  EXPECT_FLOAT_EQ(linear.Evaluate(0.5F), 0.25F);
  EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(linear.Evaluate(3), 1);

  const auto ease = engine::Curve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5F), 0.5F);
  EXPECT_LT(ease.Evaluate(0.1F), 0.1F);  // slow start
  EXPECT_GT(ease.Evaluate(0.9F), 0.9F);  // slow end

  // Three keys: up and back down, each segment its own.
  const engine::Curve bump({{0, 0, 0, 0}, {0.2F, 1, 0, 0}, {0.5F, 0, 0, 0}});
  EXPECT_FLOAT_EQ(bump.Evaluate(0.2F), 1);
  // Halfway between the keys at 0.2 and 0.5; flat tangents at both ends make the middle 0.5.
  EXPECT_FLOAT_EQ(bump.Evaluate(0.35F), 0.5F);
  EXPECT_FLOAT_EQ(bump.EndTime(), 0.5F);

  EXPECT_EQ(engine::Curve().Evaluate(1), 0);
  EXPECT_THROW(engine::Curve({{1, 0}, {1, 1}}), engine::InvalidOperationError);
}

}  // namespace

namespace {

TEST(Curve, LoopAndPingPongWrapPastTheKeys) {
  auto loop = engine::Curve::Linear(0, 0, 2, 1);
  loop.SetWrap(engine::WrapMode::Loop);
  // 2.5 wraps to 0.5 and gives 0.25; -0.5 wraps to 1.5 and gives 0.75.
  EXPECT_FLOAT_EQ(loop.Evaluate(2.5F), 0.25F);
  EXPECT_FLOAT_EQ(loop.Evaluate(-0.5F), 0.75F);
  auto pingPong = engine::Curve::Linear(0, 0, 2, 1);
  pingPong.SetWrap(engine::WrapMode::PingPong);
  // Past the end time runs backwards: 2.5 reflects to 1.5, while 4.5 is in the next forward pass
  // at 0.5.
  EXPECT_FLOAT_EQ(pingPong.Evaluate(2.5F), 0.75F);
  EXPECT_FLOAT_EQ(pingPong.Evaluate(4.5F), 0.25F);
  EXPECT_FLOAT_EQ(engine::Curve::Linear(0, 0, 2, 1).Evaluate(2.5F), 1);  // clamp by default
}

}  // namespace
