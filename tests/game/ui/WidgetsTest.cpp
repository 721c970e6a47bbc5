/*
 * Exercises the small UI widgets on a live UI tree: a puzzle icon, a mask and a stretch bar
 * showing progress, a counting label and a node that follows another. Each test builds its boxes
 * under the root, adds the widget as a component, sets it up and reads the result from the mesh,
 * the mask padding, the rect or the label. Some results are there right after the setter, while
 * others need a frame to be stepped first.
 */
#include "engine/ui/UiFixture.h"
#include "ui/widgets/Effects.h"
#include "ui/widgets/NumbericTextAnimator.h"
#include "ui/widgets/RectMaskProgress.h"
#include "ui/widgets/UIPuzzleIconRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

using namespace Quarnel::Pellion;

class WidgetsTest : public uitest::UiTest {};

std::shared_ptr<PuzzlePreset> OneTriangle() {
  auto preset = std::make_shared<PuzzlePreset>();
  preset->vertices = {PuzzlePresetVertex({1, -1}, 0), PuzzlePresetVertex({-1, 1}, 1), PuzzlePresetVertex({0, 0}, 2)};
  preset->triangles.emplace_back(PuzzleTriangleVertex(0), PuzzleTriangleVertex(1), PuzzleTriangleVertex(2),
                                 glm::vec4(1, 0.5F, 0, 1), 0);
  return preset;
}

TEST_F(WidgetsTest, IconFillsTheLargestCentredSquareWithTheTrianglesColours) {
  auto& rect = Box("Icon", Root(), {0, 0}, {300, 200});
  auto* icon = rect.GetNode().AddComponent<UIPuzzleIconRenderer>();
  icon->SetColor({0.5F, 1, 1, 1});
  icon->SetPuzzlePreset(OneTriangle());
  Frame();
  const auto& mesh = icon->Mesh();
  ASSERT_EQ(mesh.vertices.size(), 3U);
  EXPECT_EQ(mesh.indices, (std::vector<std::uint16_t>{0, 1, 2}));
  const glm::vec2 centre = rect.GetRect().Center();
  // The largest square in 300 x 200 has a side of 200, so preset coordinates from -1 to 1 scale by
  // 100 and (1, -1) lands at (100, -100) from the centre.
  EXPECT_EQ(mesh.vertices[0].position - centre, glm::vec2(100, -100));
  // The uv maps -1..1 to 0..1, so the preset vertex (-1, 1) gets (0, 1).
  EXPECT_EQ(mesh.vertices[1].uv, glm::vec2(0, 1));
  // The graphic's colour times the triangle's, as an 8-bit colour.
  EXPECT_NEAR(mesh.vertices[0].color.r, 0.5F, 1.0F / 255);
  EXPECT_NEAR(mesh.vertices[0].color.g, 0.5F, 1.0F / 255);
  EXPECT_EQ(icon->MainTexture(), nullptr);

  icon->SetUseOnlyCustomColor(true);
  Frame();
  // Blue tells the two modes apart: the triangle's blue is 0, so a product would give 0, while the
  // custom colour alone gives 1.
  EXPECT_NEAR(icon->Mesh().vertices[0].color.b, 1.0F, 1.0F / 255);
  icon->Clear();
  Frame();
  EXPECT_TRUE(icon->IsEmpty());
  EXPECT_TRUE(icon->Mesh().vertices.empty());
}

TEST_F(WidgetsTest, MaskProgressPadsTheUnfilledSide) {
  auto& rect = Box("Bar", Root(), {0, 0}, {200, 40});
  auto* mask = rect.GetNode().AddComponent<engine::ui::RectMask>();
  auto* progress = rect.GetNode().AddComponent<RectMaskProgress>();
  progress->SetFillAmount(1.3F);
  EXPECT_FLOAT_EQ(progress->FillAmount(), 1);
  EXPECT_EQ(mask->Padding(), glm::vec4(0));

  struct Case {
    RectMaskProgress::FillAlignment alignment;
    RectMaskProgress::HorizontalOrigin horizontal;
    RectMaskProgress::VerticalOrigin vertical;
    glm::vec4 padding;
  };
  using A = RectMaskProgress::FillAlignment;
  using H = RectMaskProgress::HorizontalOrigin;
  using V = RectMaskProgress::VerticalOrigin;
  // Padding runs left, bottom, right, top. A quarter fill leaves 0.75 of the size empty on the
  // side away from the origin: 200 * 0.75 = 150 across, 40 * 0.75 = 30 upright.
  const Case cases[] = {{A::Horizontal, H::Left, V::Top, {0, 0, 150, 0}},
                        {A::Horizontal, H::Right, V::Top, {150, 0, 0, 0}},
                        {A::Vertical, H::Left, V::Top, {0, 30, 0, 0}},
                        {A::Vertical, H::Left, V::Bottom, {0, 0, 0, 30}}};
  for (const auto& c : cases) {
    progress->SetAlignment(c.alignment);
    progress->SetHorizontalOrigin(c.horizontal);
    progress->SetVerticalOrigin(c.vertical);
    progress->SetFillAmount(0.25F);
    EXPECT_EQ(mask->Padding(), c.padding);
  }
  // A resize is followed in the next frame.
  rect.SetSizeDelta({400, 40});
  Frame();
  // The last case is still set, vertical from the bottom, so only the height of 40 counts and the
  // padding stays 30 at the new width.
  EXPECT_EQ(mask->Padding(), glm::vec4(0, 0, 0, 30));
}

TEST_F(WidgetsTest, StretchBarNeverGoesBelowItsMinimum) {
  auto& main = Box("Main", Root(), {0, 0}, {400, 40});
  auto& fill = Box("Fill", main.GetNode(), {0, 0}, {400, 40});
  auto* bar = main.GetNode().AddComponent<ProgressBarStrecthRect>();
  bar->SetRects(&main, &fill);
  // A start value the bar cannot report, as it stops at 0.05.
  float reported = -1;
  bar->OnUpdatedValue.Add([&reported](float v) { reported = v; });
  bar->SetValue(0);
  EXPECT_FLOAT_EQ(bar->Value(), 0.05F);
  EXPECT_FLOAT_EQ(reported, 0.05F);
  // The size delta is relative to the 400 wide main rect: -380 leaves 20, which is 0.05 of it.
  EXPECT_FLOAT_EQ(fill.SizeDelta().x, -400 * 0.95F);
  bar->SetValue(1.5F);  // no upper bound
  EXPECT_FLOAT_EQ(bar->Value(), 1.5F);
}

TEST_F(WidgetsTest, CountShowsEveryStepFromStartToTargetAndNeverPastIt) {
  auto& rect = Box("Count", Root(), {0, 0}, {200, 80});
  auto* label = rect.GetNode().AddComponent<engine::ui::Label>();
  auto* counter = rect.GetNode().AddComponent<NumbericTextAnimator>();
  counter->SetLabel(label);
  counter->SetText(10, false);
  bool completed = false;
  counter->SetText(20, 1.0F, 0.0F, [&completed] { completed = true; });
  // The set is ordered, so its first and last entries are the lowest and highest numbers shown in
  // the whole count.
  std::set<int> shown{std::stoi(label->Text())};
  EXPECT_EQ(label->Text(), "10");
  // A one-second count takes about 60 frames; the limit of 70 ends the loop should the callback
  // not come.
  for (int i = 0; i < 70 && !completed; ++i) {
    Frame();
    shown.insert(std::stoi(label->Text()));
  }
  EXPECT_TRUE(completed);
  EXPECT_EQ(label->Text(), "20");
  EXPECT_EQ(*shown.rbegin(), 20);
  EXPECT_EQ(*shown.begin(), 10);

  // Disabling stops a count where it is, without its callback.
  bool second = false;
  counter->SetText(30, 1.0F, 0.0F, [&second] { second = true; });
  Frame(10);
  rect.GetNode().SetActive(false);
  // With the 10 frames before, longer than the whole count would have taken, so a count still
  // running would have called back by now.
  Frame(80);
  EXPECT_FALSE(second);
}

TEST_F(WidgetsTest, FollowerLandsOnItsTargetAndSaysSo) {
  auto& target = Box("Target", Root(), {300, 0}, {10, 10});
  auto& mover = Box("Mover", Root(), {0, 0}, {10, 10});
  auto* follower = mover.GetNode().AddComponent<Follower>();
  follower->SetTarget(&target.GetNode());
  follower->SetSpeed(6000);  // 100 units a frame
  follower->SetState(Follower::FollowState::Following);
  int reached = 0;
  follower->OnReached.Add([&reached] { ++reached; });
  // The target is 300 units off: two frames cover 200, and the next two are enough to arrive.
  Frame(2);
  EXPECT_EQ(reached, 0);
  Frame(2);
  EXPECT_GE(reached, 1);
  EXPECT_NEAR(mover.GetNode().Position().x, target.GetNode().Position().x, 1e-3);
}

}  // namespace
