// The showcase through the driver's host: taps land on widgets by their tree rectangles, and tearing
// the scene down while its tween runs, its animator sends events and a tap is being delivered is clean.
#include "GameHost.h"
#include "app/Content.h"
#include "engine/scene/Node.h"
#include "showcase/Showcase.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using drive::Json;

class ShowcaseJourney : public testing::Test {
 protected:
  ShowcaseJourney() : host(ShowcaseSetup()) { host.Step(2); }

  static drive::HostSetup ShowcaseSetup() {
    showcase::Register();
    drive::HostSetup setup;
    setup.app.shareDir = app::FindShareDir();
    setup.app.firstScene = showcase::SceneName;
    setup.captureLog = false;  // the test's own log capture fails on any error
    return setup;
  }

  Json Object(const std::string& path) {
    const Json tree = host.Tree();
    for (const auto& object : tree["objects"]) {
      if (object["path"] == path) return object;
    }
    return nullptr;
  }

  void Tap(const std::string& path, int framesAfter = 2) {
    const Json object = Object(path);
    ASSERT_TRUE(object.is_object()) << path;
    ASSERT_EQ(object["pressable"], true) << path;
    const auto& r = object["rect"];
    const double x = r[0].get<double>() + r[2].get<double>() / 2;
    const double y = r[1].get<double>() + r[3].get<double>() / 2;
    host.Touch({0, drive::TouchPhase::Down, x, y});
    host.Step(1);
    host.Touch({0, drive::TouchPhase::Up, x, y});
    host.Step(framesAfter);
  }

  drive::GameHost host;
};

TEST_F(ShowcaseJourney, TapsReachTheWidgetsUnderThem) {
  EXPECT_EQ(Object("Showcase UI/Card/Count")["text"], "Pressed 0 times");
  Tap("Showcase UI/Card/Press");
  EXPECT_EQ(Object("Showcase UI/Card/Count")["text"], "Pressed once");
  Tap("Showcase UI/Card/Press");
  EXPECT_EQ(Object("Showcase UI/Card/Count")["text"], "Pressed 2 times");
  Tap("Showcase UI/Card/Sound");
  EXPECT_EQ(Object("Showcase UI/Card/Sound Label")["text"], "Sound off");
  Tap("Showcase UI/Card/Reset");
  EXPECT_EQ(Object("Showcase UI/Card/Count")["text"], "Pressed 0 times");
}

TEST_F(ShowcaseJourney, DestroyingTheSceneMidTweenMidAnimationAndMidTapIsClean) {
  host.Step(60);  // the gem turns, the star breathes and beats
  const auto before = host.Stats()["objects"].get<int>();
  const Json press = Object("Showcase UI/Card/Press");
  const auto& r = press["rect"];
  const double x = r[0].get<double>() + r[2].get<double>() / 2;
  const double y = r[1].get<double>() + r[3].get<double>() / 2;
  host.Touch({0, drive::TouchPhase::Down, x, y});
  host.Step(1);
  // Every root goes while the press is held, the tween and the animator are mid-way.
  auto& scenes = host.App().GetEngine().Scenes();
  for (engine::Scene* scene : scenes.Scenes()) {
    for (const auto& root : scene->Roots()) engine::Destroy(root.get());
  }
  host.Touch({0, drive::TouchPhase::Up, x, y});
  EXPECT_EQ(host.Step(30)["errors"], Json::array());
  EXPECT_LT(host.Stats()["objects"].get<int>(), before);
  EXPECT_EQ(host.Stats()["objects"], 0);
  EXPECT_EQ(Object("Gem"), nullptr);
}

}  // namespace
