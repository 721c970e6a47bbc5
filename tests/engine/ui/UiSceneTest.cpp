#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutComponents.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <vector>

namespace uitest {
namespace {

struct Clicks {
  std::vector<std::string> names;
};

Button& MakeButton(const std::string& name, Node& parent, glm::vec2 centre, glm::vec2 size, Clicks& clicks) {
  Image& image = UiTest::Picture(name, parent, centre, size);
  auto* button = image.GetNode().AddComponent<Button>();
  button->OnClick.Add([&clicks, name] { clicks.names.push_back(name); });
  return *button;
}

using Names = std::vector<std::string>;

TEST_F(UiTest, ButtonsClickAndPressAnswersAtOnce) {
  Clicks clicks;
  Button& button = MakeButton("Play", Root(), {0, 0}, {300, 120}, clicks);
  SelectableLook look;
  look.pressedScale = 0.9F;
  button.SetLook(look);
  Frame();
  Touch(TouchPhase::Began, {10, 10});
  EXPECT_TRUE(button.IsPressed());
  EXPECT_FLOAT_EQ(button.GetNode().LocalScale().x, 0.9F);  // in the frame of the press
  EXPECT_EQ(button.TargetGraphic()->Tint(), look.pressed);
  Touch(TouchPhase::Ended, {10, 10});
  EXPECT_EQ(clicks.names, Names{"Play"});
  Frame(20);
  EXPECT_FLOAT_EQ(button.GetNode().LocalScale().x, 1);
  Tap({400, 0});  // beside it
  EXPECT_EQ(clicks.names, Names{"Play"});
}

TEST_F(UiTest, CanvasGroupsDecideWhatTakesPointers) {
  Clicks clicks;
  MakeButton("Below", Root(), {0, 0}, {400, 400}, clicks);
  Button& above = MakeButton("Above", Root(), {0, 0}, {200, 200}, clicks);
  auto* group = above.GetNode().AddComponent<CanvasGroup>();
  Frame();
  Tap({0, 0});
  group->SetBlocksRaycasts(false);  // see-through: the tap falls to the button below
  Tap({0, 0});
  group->SetBlocksRaycasts(true);
  group->SetInteractable(false);  // caught but not answered: nothing clicks
  Tap({0, 0});
  EXPECT_EQ(clicks.names, (Names{"Above", "Below"}));
  EXPECT_EQ(above.TargetGraphic()->Tint(), above.Look().disabled);
}

TEST_F(UiTest, APopUpCatchesTouchesFromItsFirstFrame) {
  Clicks clicks;
  MakeButton("Menu", Root(), {0, 0}, {300, 120}, clicks);
  Frame();
  // Made during a frame's updates and tapped in the very next frame's input.
  Image& blocker = Picture("PopUp", Root(), {0, 0}, {1080, 2160});
  blocker.SetColor({0, 0, 0, 0});  // invisible, but still a raycast target
  Tap({0, 0});
  EXPECT_TRUE(clicks.names.empty());
}

TEST_F(UiTest, MasksClipHitTests) {
  Clicks clicks;
  RectTransform& viewport = Box("Viewport", Root(), {0, 0}, {400, 200});
  viewport.GetNode().AddComponent<RectMask>();
  MakeButton("Half", viewport.GetNode(), {0, 150}, {200, 200}, clicks);  // from y 50 to 250; visible to 100
  Frame();
  Tap({0, 150});  // on the button, outside the mask
  EXPECT_TRUE(clicks.names.empty());
  Tap({0, 75});
  EXPECT_EQ(clicks.names, Names{"Half"});
}

// What the driver reports as pressable: a tap at the centre reaches the button, which excludes a button
// clipped by its list's mask, one under another and one off the screen, though hit tests find the last.
TEST_F(UiTest, ATapReachesOnlyAButtonThatAFingerCanTouch) {
  Clicks clicks;
  RectTransform& viewport = Box("Viewport", Root(), {0, 0}, {400, 400});
  viewport.GetNode().AddComponent<RectMask>();
  Button& shown = MakeButton("Shown", viewport.GetNode(), {0, 0}, {200, 100}, clicks);
  Button& clipped = MakeButton("Clipped", viewport.GetNode(), {0, 300}, {200, 100}, clicks);
  Button& covered = MakeButton("Covered", Root(), {0, -600}, {200, 100}, clicks);
  Picture("Cover", Root(), {0, -600}, {300, 300});
  Button& offScreen = MakeButton("OffScreen", Root(), {0, 1200}, {200, 100}, clicks);  // the top edge is at 1080
  Frame();
  auto& ui = UiSystem::Current();
  const auto reaches = [&](Button& button, glm::vec2 centre) {
    return ui.WouldReceiveTap(button.GetRectTransform(), Screen(centre));
  };
  EXPECT_TRUE(reaches(shown, {0, 0}));
  EXPECT_FALSE(reaches(clipped, {0, 300}));
  EXPECT_FALSE(reaches(covered, {0, -600}));
  EXPECT_EQ(ui.HitRect(Screen({0, 1200})), &offScreen.GetRectTransform());
  EXPECT_FALSE(reaches(offScreen, {0, 1200}));
  EXPECT_FALSE(ui.OnScreen({1080, 0}));
  EXPECT_TRUE(ui.OnScreen({1079.5F, 2159.5F}));
}

TEST_F(UiTest, ADragScrollsInsteadOfClickingAndNothingIsReportedBeforeIt) {
  Clicks clicks;
  RectTransform& viewport = Box("Scroll", Root(), {0, 0}, {400, 600});
  viewport.GetNode().AddComponent<RectMask>();
  auto* scroll = viewport.GetNode().AddComponent<ScrollView>();
  RectTransform& content = Box("Content", viewport.GetNode(), {0, 0}, {0, 0});
  content.SetLayout({{0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 0}});
  auto* column = content.GetNode().AddComponent<VerticalLayoutGroup>();
  column->SetSpacing(10);
  content.GetNode().AddComponent<ContentSizeFitter>()->SetMode(Axis::Vertical, FitMode::PreferredSize);
  for (int i = 0; i < 10; ++i) {
    Button& b = MakeButton("Item" + std::to_string(i), content.GetNode(), {0, 0}, {0, 0}, clicks);
    b.GetNode().AddComponent<LayoutElement>()->SetPreferredHeight(190);
  }
  scroll->SetContent(&content);
  std::vector<glm::vec2> reports;
  scroll->OnValueChanged.Add([&reports](glm::vec2 p) { reports.push_back(p); });
  Frame(5);
  EXPECT_FLOAT_EQ(content.Size().y, 10 * 190 + 9 * 10);
  EXPECT_TRUE(reports.empty());
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
  Tap({0, 200});  // the first item spans y 300 down to 110
  EXPECT_EQ(clicks.names, Names{"Item0"});

  Touch(TouchPhase::Began, {0, 200});
  Touch(TouchPhase::Moved, {0, 260});
  Touch(TouchPhase::Moved, {0, 400});
  Touch(TouchPhase::Ended, {0, 400});
  EXPECT_EQ(clicks.names, Names{"Item0"});  // no click after the drag
  ASSERT_FALSE(reports.empty());
  EXPECT_LT(reports.back().y, 1);
  EXPECT_GT(content.AnchoredPosition().y, 150);
  EXPECT_FALSE(scroll->Dragging());

  // Let go, it glides on; a finger put down stops it there, and the tap lands on what was under it.
  const float released = content.AnchoredPosition().y;
  Frame();
  const float gliding = content.AnchoredPosition().y;
  ASSERT_GT(gliding, released);
  Touch(TouchPhase::Began, {0, 200});
  const float held = content.AnchoredPosition().y;
  Frame(10);
  EXPECT_FLOAT_EQ(content.AnchoredPosition().y, held);
  Touch(TouchPhase::Ended, {0, 200});
  EXPECT_EQ(clicks.names.size(), 2U);
}

// Content shorter than its viewport reads the same normalized position wherever it is dragged: it still
// follows the finger, and springs back to its rest at the top when let go.
TEST_F(UiTest, ShortContentFollowsADragAndSpringsBackToItsRest) {
  RectTransform& viewport = Box("Scroll", Root(), {0, 0}, {400, 600});
  viewport.GetNode().AddComponent<Image>();  // takes the drag anywhere in the viewport
  auto* scroll = viewport.GetNode().AddComponent<ScrollView>();
  RectTransform& content = Box("Content", viewport.GetNode(), {0, 0}, {0, 400});
  content.SetLayout({{0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 400}});
  scroll->SetContent(&content);
  Frame(5);
  Touch(TouchPhase::Began, {0, 0});
  for (int i = 1; i <= 10; ++i) Touch(TouchPhase::Moved, {0, 30.0F * static_cast<float>(i)});
  const float pulled = content.AnchoredPosition().y;
  EXPECT_GT(pulled, 60);  // damped, but with the finger all the way
  Touch(TouchPhase::Ended, {0, 300});
  Frame(60);
  EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.5);
  // And the same pulled down from the top.
  Touch(TouchPhase::Began, {0, 0});
  for (int i = 1; i <= 10; ++i) Touch(TouchPhase::Moved, {0, -30.0F * static_cast<float>(i)});
  EXPECT_LT(content.AnchoredPosition().y, -60);
  Touch(TouchPhase::Ended, {0, -300});
  Frame(60);
  EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.5);
}

TEST_F(UiTest, LayoutRunsOnlyForWhatChanged) {
  auto column = [this](const std::string& name, float x) {
    RectTransform& box = Box(name, Root(), {x, 0}, {300, 1000});
    box.GetNode().AddComponent<VerticalLayoutGroup>()->SetChildForceExpand(true, false);
    std::vector<LayoutElement*> items;
    for (int i = 0; i < 5; ++i) {
      RectTransform& row = Box(name + std::to_string(i), box.GetNode(), {0, 0}, {10, 10});
      auto* inner = row.GetNode().AddComponent<HorizontalLayoutGroup>();
      (void)inner;
      items.push_back(row.GetNode().AddComponent<LayoutElement>());
    }
    return items;
  };
  auto left = column("Left", -300);
  auto right = column("Right", 300);
  Frame();
  const UiStats& stats = UiSystem::Current().Stats();
  Frame();
  EXPECT_EQ(stats.layoutRoots, 0U);
  EXPECT_EQ(stats.groupsArranged, 0U);
  left[2]->SetPreferredHeight(400);
  Frame();
  EXPECT_EQ(stats.layoutRoots, 1U);  // the left column, not the right one
  // Its group on both axes, and the one row whose height changed (its siblings only move).
  EXPECT_EQ(stats.groupsArranged, 3U);
  EXPECT_FLOAT_EQ(left[2]->GetNode().GetComponent<RectTransform>()->Size().y, 400);
  Frame();
  EXPECT_EQ(stats.layoutRoots, 0U);
  right[0]->GetNode().SetActive(false);  // a child leaving relays its group out
  Frame();
  EXPECT_EQ(stats.layoutRoots, 1U);
  EXPECT_EQ(stats.groupsArranged, 2U);
}

TEST_F(UiTest, TogglesInAGroupKeepOneOn) {
  auto* group = Root().AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<bool> changes;
  for (int i = 0; i < 3; ++i) {
    Image& image = Picture("T" + std::to_string(i), Root(), {-300.0F + 300.0F * static_cast<float>(i), 0}, {200, 200});
    auto* toggle = image.GetNode().AddComponent<Toggle>();
    toggle->SetGroup(group);
    toggles.push_back(toggle);
  }
  toggles[0]->SetIsOnWithoutNotify(true);
  toggles[1]->OnValueChanged.Add([&changes](bool on) { changes.push_back(on); });
  Frame();
  Tap({0, 0});
  EXPECT_EQ((std::vector<bool>{toggles[0]->IsOn(), toggles[1]->IsOn(), toggles[2]->IsOn()}),
            (std::vector<bool>{false, true, false}));
  Tap({0, 0});  // on already, and the group does not allow switching off
  EXPECT_TRUE(toggles[1]->IsOn());
  Tap({300, 0});
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

TEST_F(UiTest, SlidersFollowThePointerAndShowTheirValue) {
  Image& track = Picture("Volume", Root(), {0, 0}, {400, 60});
  auto* slider = track.GetNode().AddComponent<Slider>();
  RectTransform& fill = Box("Fill", track.GetNode(), {0, 0}, {0, 0});
  slider->SetFillRect(&fill);
  slider->SetRange(0, 10);
  slider->SetWholeNumbers(true);
  std::vector<float> values;
  slider->OnValueChanged.Add([&values](float v) { values.push_back(v); });
  Frame();
  Touch(TouchPhase::Began, {-100, 0});  // a quarter along: 2.5, a whole 3
  Touch(TouchPhase::Moved, {100, 0});   // three quarters: a drag, and the slider takes it
  Touch(TouchPhase::Moved, {900, 0});   // past the end
  Touch(TouchPhase::Ended, {900, 0});
  EXPECT_EQ(values, (std::vector<float>{3, 8, 10}));
  EXPECT_FLOAT_EQ(fill.Size().x, 400);
  slider->SetDirection(Slider::Direction::RightToLeft);
  slider->SetValueWithoutNotify(2.5F);  // 3 again; the fill now grows from the right
  EXPECT_FLOAT_EQ(fill.GetRect().size.x, 400 * 0.3F);
  EXPECT_FLOAT_EQ(fill.AnchorMin().x, 0.7F);
  EXPECT_EQ(values.size(), 3U);
}

}  // namespace
}  // namespace uitest

#include "engine/device/Display.h"
#include "engine/ui/SafeAreaFitter.h"

namespace uitest {
namespace {

class NotchedDisplay : public Display {
 public:
  glm::ivec2 Size() const override { return {1000, 2000}; }
  float Dpi() const override { return 0; }
  PixelRect SafeArea() const override { return safe; }
  bool Visible() const override { return true; }
  PixelRect safe{{0, 100}, {1000, 1800}};
};

TEST(SafeAreaFitterTest, FollowsTheDevicesSafeArea) {
  enginetest::FakeClock clock;
  NotchedDisplay display;
  Engine engine(Device{.clock = &clock, .display = &display});
  Node* root = Node::Create("Canvas");
  root->AddComponent<Canvas>();
  RectTransform& safe = RectTransform::Of(*Node::Create("Safe", root));
  safe.GetNode().AddComponent<SafeAreaFitter>();
  clock.seconds += 0.1;
  engine.Step();
  // The canvas is 1080 x 2160 units over 2000 pixels of height: 100 pixels are 108 units.
  EXPECT_FLOAT_EQ(safe.Size().y, 2160 * 0.9F);
  display.safe = {{0, 0}, {1000, 2000}};  // the bar went away
  clock.seconds += 0.1;
  engine.Step();
  EXPECT_FLOAT_EQ(safe.Size().y, 2160);
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// A receiver written outside the toolkit, as game code writes one.
class TapCounter : public Component, public PointerReceiver {
 public:
  std::uint8_t PointerKinds() const override { return kPointerClick; }
  void OnPointerClick(const PointerEvent& /*e*/) override { ++taps; }
  int taps = 0;
};

TEST_F(UiTest, AnyComponentThatTakesPointersIsFoundAndElementsStack) {
  Image& image = Picture("Link", Root(), {0, 0}, {300, 100});
  auto* counter = image.GetNode().AddComponent<TapCounter>();
  Frame();
  Tap({0, 0});
  EXPECT_EQ(counter->taps, 1);
  counter->SetEnabled(false);
  Tap({0, 0});
  EXPECT_EQ(counter->taps, 1);

  RectTransform& column = Box("Column", Root(), {0, 0}, {200, 800});
  column.GetNode().AddComponent<VerticalLayoutGroup>()->SetChildForceExpand(true, false);
  RectTransform& item = Box("Item", column.GetNode(), {0, 0}, {0, 0});
  item.GetNode().AddComponent<LayoutElement>()->SetPreferredHeight(100);
  auto* louder = item.GetNode().AddComponent<LayoutElement>();
  louder->SetPriority(2);
  louder->SetPreferredHeight(300);
  Frame();
  EXPECT_FLOAT_EQ(item.Size().y, 300);
  louder->SetEnabled(false);
  Frame();
  EXPECT_FLOAT_EQ(item.Size().y, 100);
}

}  // namespace
}  // namespace uitest

#include "engine/ui/MaxWidthFitter.h"

namespace uitest {
namespace {

// A column stretched over a panel whose width changes: capped and centred while the panel is wider,
// the whole panel (less nothing) once it is narrower; its height is left alone.
TEST_F(UiTest, AColumnKeepsItsMostWidthCentredAndFollowsItsParent) {
  RectTransform& panel = Box("Panel", Root(), {100, 0}, {1600, 800});
  RectTransform& column = RectTransform::Of(*Node::Create("Column", &panel.GetNode()));
  column.Stretch(0, 20, 0, 30);
  column.GetNode().AddComponent<MaxWidthFitter>()->SetMaxWidth(1200);
  Frame();
  EXPECT_FLOAT_EQ(column.Size().x, 1200);
  EXPECT_FLOAT_EQ(column.Size().y, 750);
  EXPECT_FLOAT_EQ(column.OffsetMin().x, 200);
  EXPECT_FLOAT_EQ(column.OffsetMax().x, -200);
  panel.SetSizeDelta({1000, 800});
  Frame();
  EXPECT_FLOAT_EQ(column.Size().x, 1000);
  EXPECT_FLOAT_EQ(column.OffsetMin().x, 0);
  panel.SetSizeDelta({1300, 800});
  Frame();
  EXPECT_FLOAT_EQ(column.Size().x, 1200);
  EXPECT_FLOAT_EQ(column.OffsetMin().x, 50);
}

}  // namespace
}  // namespace uitest
