/*
 * Tests how screens are created from templates and stacked, how a layout fitter sizes its
 * rectangle, and how two small UI helpers behave. A shown screen takes its camera depth from its
 * place in the stack, and the screens after it move down when it hides. Hidden screens go away
 * with the next engine frame, so the fixture steps the engine with a clock of its own.
 */
#include "engine/Engine.h"
#include "engine/device/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutComponents.h"
#include "engine/ui/RectTransform.h"
#include "testkit/LogCapture.h"
#include "utils/ui/ImmediateContentSizeFitter.h"
#include "utils/ui/UIScreensBase.h"
#include "utils/ui/UiHelpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using namespace Quarnel::Foundation::UI;

// Time moves only when a test changes the public field, which makes the frames repeatable.
class StepClock final : public engine::Clock {
 public:
  double Seconds() const override { return seconds; }
  engine::WallTime Now() const override { return {}; }
  double seconds = 0;
};

class UIInfoPopup final : public UIScreen {};
class UISpinner final : public UILoader {};

void BuildScreen(engine::Node& root, bool loader) {
  auto* canvas = root.AddComponent<engine::ui::Canvas>();
  // Both branches need a common type, so one is cast to the base class and the other converts to
  // it.
  UIScreen* screen = loader ? static_cast<UIScreen*>(root.AddComponent<UISpinner>()) : root.AddComponent<UIInfoPopup>();
  // The canvas serves as the screen's camera, whose depth the tests compare.
  screen->ownCamera = canvas;
}

class ScreenStackTest : public testing::Test {
 protected:
  ScreenStackTest() : engine_(engine::Device{.clock = &clock_}) {
    engine::Templates::Register("UI/Screens/UIInfoPopup", [](engine::Node& root) { BuildScreen(root, false); });
    engine::Templates::Register("UI/Loaders/Spinner", [](engine::Node& root) { BuildScreen(root, true); });
    ui_ = UIManager::MakeAddressable();
  }
  void Frame() {
    clock_.seconds += 1.0 / 60;
    engine_.Step();
  }
  static float Depth(UIScreen* screen) { return screen->Camera()->Depth(); }

  // The order of these members matters: the clock exists before the engine that points at it, and
  // the manager is destroyed before both.
  StepClock clock_;
  engine::Engine engine_;
  std::unique_ptr<UIManager> ui_;
};

TEST_F(ScreenStackTest, ScreensStackByDepthAndCloseTheGapWhenOneHides) {
  std::vector<UIInfoPopup*> shown;
  for (int i = 0; i < 3; ++i) {
    shown.push_back(ui_->Screens.CreateScreen<UIInfoPopup>());  // the template of the class's simple name
    ASSERT_NE(shown.back(), nullptr);
    EXPECT_EQ(shown.back()->GetNode().Parent(), ui_->Screens.Root());
    shown.back()->ShowInternal();
  }
  // The first screen stands at 50 and each further one 0.1 higher. Loaders have a stack of their
  // own that starts at 75, above these screens.
  EXPECT_FLOAT_EQ(Depth(shown[0]), 50.0F);
  EXPECT_FLOAT_EQ(Depth(shown[1]), 50.1F);
  EXPECT_FLOAT_EQ(Depth(shown[2]), 50.2F);
  auto* loader = ui_->Loaders.CreateScreen<UISpinner>(UIKeys::Loaders::Spinner);
  ASSERT_NE(loader, nullptr);
  loader->ShowInternal();
  EXPECT_FLOAT_EQ(Depth(loader), 75.0F);

  // The reference turns false once the screen is destroyed, while the raw pointer in the list
  // would dangle.
  const engine::Ref<UIInfoPopup> hidden{shown[1]};
  shown[1]->HideInternal();
  EXPECT_FLOAT_EQ(Depth(shown[2]), 50.1F);
  // The pointer may still be used here because destruction waits for the frame; after Frame() it
  // may not.
  shown[1]->HideInternal();  // a second hide changes nothing
  EXPECT_EQ(ui_->Screens.Count(), 2U);
  Frame();
  EXPECT_FALSE(hidden);  // hidden screens are destroyed
}

TEST_F(ScreenStackTest, AScreenShownTwiceStandsTwiceAndAMissingTemplateGivesNull) {
  auto* screen = ui_->Screens.CreateScreen<UIInfoPopup>();
  screen->ShowInternal();
  // Showing again adds a second entry for the same screen. UnregisterScreen takes out one entry,
  // and the one left is back at the first depth, 50.
  screen->ShowInternal();
  EXPECT_EQ(ui_->Screens.Count(), 2U);
  ui_->Screens.UnregisterScreen(screen);
  EXPECT_EQ(ui_->Screens.Count(), 1U);
  EXPECT_FLOAT_EQ(Depth(screen), 50.0F);

  EXPECT_EQ(ui_->Screens.CreateScreen<UIInfoPopup>("Missing"), nullptr);
  EXPECT_EQ(testkit::TakeErrors().size(), 1U);
  EXPECT_EQ(ui_->Loaders.CreateScreen<UIInfoPopup>(UIKeys::Loaders::Spinner), nullptr);  // no such component there
}

TEST_F(ScreenStackTest, TheImmediateFitterSizesItsRectangleAtOnce) {
  using namespace engine::ui;
  auto* canvas = engine::Node::Create("Canvas");
  canvas->AddComponent<Canvas>();
  auto* month = engine::Node::Create("Month", canvas);
  auto& rect = RectTransform::Of(*month);
  month->AddComponent<VerticalLayoutGroup>();
  for (int i = 0; i < 2; ++i) {
    auto* row = engine::Node::Create("Row", month);
    RectTransform::Of(*row);
    row->AddComponent<LayoutElement>()->SetPreferredHeight(100);
  }
  // This element sets a width but no height, so the height falls to the group: two rows of 100
  // make 200.
  month->AddComponent<LayoutElement>()->SetPreferredWidth(300);
  auto* fitter = month->AddComponent<ImmediateContentSizeFitter>();
  // The size is applied within these calls, so the rectangle can be read without stepping an
  // engine frame.
  fitter->CalculateLayoutInput(Axis::Horizontal);
  fitter->CalculateLayoutInput(Axis::Vertical);
  EXPECT_FLOAT_EQ(rect.Size().x, 300);  // the other element's width
  EXPECT_FLOAT_EQ(rect.Size().y, 200);  // no height there: the group's
  EXPECT_EQ(fitter->Priority(), 2);
}

TEST(UiHelpersTest, LabelsRoundHalvesToEvenAndColoursAnnounceEverySet) {
  // 2.5 and 3.5 both lie halfway and go to the even neighbour, 2 and 4; rounding halves up would
  // give 3 for the first.
  EXPECT_EQ(BasicLabelProgressHandler::Format(2.5F, 10, RoundType::RoundToInt), "2/10");
  EXPECT_EQ(BasicLabelProgressHandler::Format(3.5F, 10, RoundType::RoundToInt), "4/10");
  EXPECT_EQ(BasicLabelProgressHandler::Format(3.2F, 10, RoundType::CeilToInt), "4/10");
  EXPECT_EQ(BasicLabelProgressHandler::Format(2.5F, 10, RoundType::None), "2.5/10");
  ReactiveColorContainer colour;
  int updates = 0;
  colour.OnUpdated.Add([&](const glm::vec4& /*value*/) { ++updates; });
  colour.Set({1, 0, 0, 1});
  // Setting an equal colour still calls the handlers, because Set reports each call and not just
  // changes.
  colour.Set({1, 0, 0, 1});
  EXPECT_EQ(updates, 2);
}

}  // namespace
