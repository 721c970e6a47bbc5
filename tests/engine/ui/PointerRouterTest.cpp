/*
 * Feeds presses, moves, releases and wheel turns to the router and compares the order of the
 * callbacks that come out. Probes stand in for widgets and write each callback into one shared
 * log, so a single comparison covers who was called, when, and who was not. The hit path is
 * supplied by hand, which leaves hit testing out of these tests.
 */
#include "engine/ui/PointerRouter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
namespace {

struct Probe : Object, PointerReceiver {
  Probe(std::string name, std::uint8_t kinds, std::vector<std::string>& log)
      : name(std::move(name)), kinds(kinds), log(log) {}
  std::uint8_t PointerKinds() const override { return kinds; }
  void OnPointerDown(const PointerEvent&) override { log.push_back(name + " down"); }
  void OnPointerUp(const PointerEvent&) override { log.push_back(name + " up"); }
  void OnPointerClick(const PointerEvent&) override { log.push_back(name + " click"); }
  void OnBeginDrag(const PointerEvent&) override { log.push_back(name + " begin"); }
  // Only the vertical delta is logged, cut to a whole number, so the drags in these tests run
  // along y.
  void OnDrag(const PointerEvent& e) override { log.push_back(name + " drag " + std::to_string(int(e.delta.y))); }
  void OnEndDrag(const PointerEvent&) override { log.push_back(name + " end"); }
  void OnScroll(const PointerEvent&) override { log.push_back(name + " scroll"); }
  std::string name;
  std::uint8_t kinds;
  std::vector<std::string>& log;
};

// A button inside a scroll view, and a second button beside it.
struct RouterFixture : testing::Test {
  // Declared before the probes because they hold a reference to it: it is built first and
  // destroyed last.
  std::vector<std::string> log;
  std::shared_ptr<Probe> scroll = std::make_shared<Probe>("scroll", kPointerDrag | kPointerScroll, log);
  std::shared_ptr<Probe> button = std::make_shared<Probe>("button", kPointerDown | kPointerClick, log);
  std::shared_ptr<Probe> other = std::make_shared<Probe>("other", kPointerDown | kPointerClick, log);
  PointerRouter router{DragThresholdPixels(0)};  // about 20 pixels at the default density

  // Pairs a reference to the object with the receiver interface of the same probe. The reference
  // is what can tell that the object has ended.
  static HitEntry Entry(const std::shared_ptr<Probe>& p) {
    return {Ref<Object>(std::static_pointer_cast<Object>(p)), p.get()};
  }
  // The innermost receiver comes first and the scroll view around it second.
  HitPath OnButton() const { return {Entry(button), Entry(scroll)}; }
  HitPath OnOther() const { return {Entry(other), Entry(scroll)}; }
  using Log = std::vector<std::string>;
};

TEST_F(RouterFixture, ATapClicksAndASmallWobbleStillDoes) {
  router.Down(0, {100, 100}, OnButton());
  // 5 across and 10 up is about 11 pixels, under the drag threshold, so the press stays a tap and
  // the scroll view hears nothing.
  router.Move(0, {105, 110});
  router.Up(0, {105, 110}, OnButton());
  EXPECT_EQ(log, (Log{"button down", "button up", "button click"}));
}

TEST_F(RouterFixture, ADragGoesToTheScrollViewAndCancelsTheClick) {
  router.Down(0, {100, 100}, OnButton());
  // 25 pixels pass the threshold. The first drag reports the full distance since the press, not
  // just the part beyond the threshold.
  router.Move(0, {100, 125});
  router.Move(0, {100, 135});
  router.Up(0, {100, 100}, OnButton());  // back over the button: still no click
  // The release is itself a move from 135 back to 100, so a last drag of -35 comes before the
  // ends. The button still gets its up, to match its down, but no click.
  EXPECT_EQ(log, (Log{"button down", "scroll begin", "scroll drag 25", "scroll drag 10", "scroll drag -35", "button up",
                      "scroll end"}));
  EXPECT_FALSE(router.AnyPressed());
}

TEST_F(RouterFixture, NoClickWhenReleasedElsewhereOrNoLongerTaking) {
  router.Down(0, {100, 100}, OnButton());
  router.Up(0, {100, 100}, OnOther());
  // While the button takes no kinds, pointer 1 adds nothing to the log.
  button->kinds = 0;  // made non-interactable while held
  router.Down(1, {100, 100}, OnButton());
  router.Up(1, {100, 100}, OnButton());
  button->kinds = kPointerDown | kPointerClick;
  router.Down(2, {100, 100}, OnButton());
  // Cancel releases the button without a click, which makes the last "button up".
  router.Cancel(2);
  EXPECT_EQ(log, (Log{"button down", "button up", "button down", "button up"}));
}

TEST_F(RouterFixture, DestroyedReceiversAndBlockersGetNothing) {
  router.Down(0, {100, 100}, OnButton());
  router.Move(0, {100, 150});
  // The shared pointers still hold both probes, so a callback made after this would show in the
  // log. The missing "button up" and "scroll end" show that none was.
  ObjectLifetime::End(*button);
  ObjectLifetime::End(*scroll);
  router.Up(0, {100, 150}, OnButton());
  router.Down(1, {100, 100}, {});  // a blocker with no receivers on top
  router.Up(1, {100, 100}, OnButton());
  router.Scroll({100, 100}, {0, 1}, {});
  EXPECT_EQ(log, (Log{"button down", "scroll begin", "scroll drag 50"}));
}

TEST_F(RouterFixture, TwoFingersAreIndependentAndTheWheelFindsTheScrollView) {
  router.Down(0, {100, 100}, OnButton());
  router.Down(1, {300, 100}, OnOther());
  router.Up(1, {300, 100}, OnOther());
  router.Up(0, {100, 100}, OnButton());
  // The button does not take scrolling, so the wheel event passes on to the next entry in the
  // path.
  router.Scroll({100, 100}, {0, 1}, OnButton());
  EXPECT_EQ(
      log, (Log{"button down", "other down", "other up", "other click", "button up", "button click", "scroll scroll"}));
}

}  // namespace
}  // namespace engine::ui
