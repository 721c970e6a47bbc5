// The level's remote switches, each played once on and once off on a real board: what the player sees
// must change with the switch and only with it.
#include "game/data/ContentFixture.h"
#include "game/level/LevelFixture.h"
#include "game/model/PuzzleFixture.h"
#include "gameplay/view/PuzzleLineView.h"
#include "gameplay/view/PuzzleTriangleHandler.h"
#include "gameplay/view/PuzzleVertexView.h"

#include "foundation/host/AppHost.h"
#include "foundation/host/AppHostSettings.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>

namespace leveltest {
namespace {

// Three triangles side by side in one segment, 0-1-2 in the middle; 0-3, 1-4 and 3-4 need no line.
std::shared_ptr<PuzzlePreset> Fan() {
  Quarnel::Pellion::testing::PresetBuilder builder;
  builder.Vertex(-0.5F, -0.5F).Vertex(0.5F, -0.5F).Vertex(0.0F, 0.5F).Vertex(0.9F, 0.6F).Vertex(-0.9F, 0.6F);
  builder.FilledTriangle(0, 1, 2).Line(1, 3).Line(3, 2).Triangle(1, 3, 2).Line(2, 4).Line(4, 0).Triangle(2, 4, 0);
  return builder.Build();
}

class LevelSwitches : public LevelTest {
 protected:
  ~LevelSwitches() override {
    Quarnel::Foundation::AppHost::Reset();
    Quarnel::Foundation::AppHostSettings::Provide(nullptr);
  }
  Level Play(nlohmann::json remote) {
    Quarnel::Foundation::AppHostSettings::Provide(settings);
    Quarnel::Foundation::AppHost::SetRemoteConfig(std::make_shared<contenttest::FakeRemote>(std::move(remote)));
    Quarnel::Foundation::AppHost::Configure();
    testkit::TakeErrors();
    const Level level = StartLevel("fan" + std::to_string(++played), Fan());
    input = &AddInput()->GetNode();
    Frame();
    return level;
  }
  // The line views on the board, the one being drawn included.
  static std::vector<PuzzleLineView*> Lines(const Level& level) {
    std::vector<PuzzleLineView*> lines;
    if (auto* root = level.view->LinesRoot()) {
      for (std::size_t i = 0; i < root->ChildCount(); ++i) {
        if (auto* line = root->Child(i)->GetComponent<PuzzleLineView>();
            line != nullptr && root->Child(i)->ActiveSelf())
          lines.push_back(line);
      }
    }
    return lines;
  }
  // A finger from star a over `share` of the way to star b, still down.
  void Reach(const Level& level, int a, int b, float share) {
    const glm::vec2 from = VertexScreen(level, a);
    const glm::vec2 to = VertexScreen(level, b);
    Touch({{0, engine::TouchPhase::Began, from, {}}});
    for (int step = 1; step <= 4; ++step) {
      Touch({{0, engine::TouchPhase::Moved, from + ((to - from) * (share * static_cast<float>(step) / 4.0F)), {}}});
    }
  }

  // Lifts the finger and takes the level away.
  void Finish(const Level& level) {
    Touch({{0, engine::TouchPhase::Ended, {}, {}}});
    engine::Destroy(level.board);
    engine::Destroy(input);
    Frame(3);
    Quarnel::Foundation::AppHost::Reset();
  }

  std::shared_ptr<Quarnel::Foundation::AppHostSettings> settings =
      std::make_shared<Quarnel::Foundation::AppHostSettings>();
  engine::Node* input = nullptr;
  int played = 0;
};

struct SwitchCase {
  const char* key;
  // Other keys that the effect needs.
  nlohmann::json others;
  // Plays the level and tells whether the switch's effect showed.
  std::function<bool(const Level&)> effect;
};

TEST_F(LevelSwitches, EachSwitchHasItsEffectOnlyWhenOn) {
  const std::vector<SwitchCase> cases = {
      // The line is made as the finger reaches the next star, before it is lifted.
      {"is_continuous_connection_available",
       {},
       [this](const Level& level) {
         Reach(level, 0, 1, 1.0F);
         return level.view->HasLine(0, 1);
       }},
      // The line under the finger is drawn dotted.
      {"is_interactive_connection_dotted",
       {},
       [this](const Level& level) {
         Reach(level, 0, 3, 0.5F);
         const auto lines = Lines(level);
         return lines.size() == 1 && lines[0]->IsPlaying("dots");
       }},
      // A refused line flashes and fades instead of vanishing at once, its time and alpha logged each frame.
      {"is_incorrect_line_remove_animation_enabled",
       {{"is_undo_step_available", false}},
       [this](const Level& level) {
         Drag(level, 0, 3);
         Frame();
         const auto lines = Lines(level);
         const std::regex fading(R"(^[0-9.e-]+ - [0-9.e-]+$)");
         const bool logged = std::ranges::any_of(testkit::Logged(), [&](const testkit::LoggedLine& line) {
           return line.level == engine::log::Level::Debug && std::regex_match(line.text, fading);
         });
         return lines.size() == 1 && lines[0]->IsPlaying("incorrect_disappear") && logged;
       }},
      // Both stars of a needed line light up.
      {"is_correct_connection_animation_enabled",
       {},
       [this](const Level& level) {
         Drag(level, 0, 1);
         PuzzleVertexView* a = nullptr;
         PuzzleVertexView* b = nullptr;
         return level.view->TryGetVertex(0, a) && level.view->TryGetVertex(1, b) &&
                a->CurrentHighlight() == "correct_connection" && b->CurrentHighlight() == "correct_connection";
       }},
      // A completed triangle sweeps full from its last corner instead of showing full at once.
      {"is_triangle_fill_animation_available",
       {},
       [this](const Level& level) {
         EXPECT_TRUE(level.controller->TryAddConnection(0, 1));
         EXPECT_TRUE(level.controller->TryAddConnection(1, 2));
         EXPECT_TRUE(level.controller->TryAddConnection(2, 0));
         Frame();
         const auto& triangles = level.view->Triangles();
         return triangles.size() == 1 && triangles[0].State() == PuzzleTriangleHandler::TriangleState::Animating;
       }},
      // One undo takes every wrong line back, not only the last.
      {"is_fast_undo_enabled",
       {{"is_undo_step_available", true}},
       [](const Level& level) {
         EXPECT_TRUE(level.controller->TryAddConnection(0, 3));
         EXPECT_TRUE(level.controller->TryAddConnection(3, 4));
         EXPECT_TRUE(level.controller->TryUndo());
         return level.controller->Data()->ActiveConnections().empty();
       }},
  };
  for (const auto& c : cases) {
    for (const bool on : {true, false}) {
      SCOPED_TRACE(std::string(c.key) + (on ? " on" : " off"));
      nlohmann::json remote = c.others;
      remote[c.key] = on;
      const Level level = Play(remote);
      EXPECT_EQ(c.effect(level), on);
      Finish(level);
    }
  }
}

// Continuous drawing joins only a star that needs the start: a straight drag from 0 to 1 that passes
// over star 3, which needs other stars, draws 0-1 and no wrong line.
TEST_F(LevelSwitches, ContinuousDrawingPassesStarsThatDoNotNeedTheStart) {
  Quarnel::Pellion::testing::PresetBuilder builder;
  builder.Vertex(-0.6F, -0.5F).Vertex(0.6F, -0.5F).Vertex(0.0F, 0.5F).Vertex(0.0F, -0.45F);
  builder.FilledTriangle(0, 1, 2).Line(3, 2).Line(3, 1);
  Quarnel::Foundation::AppHostSettings::Provide(settings);
  Quarnel::Foundation::AppHost::SetRemoteConfig(std::make_shared<contenttest::FakeRemote>(
      nlohmann::json{{"is_continuous_connection_available", true}, {"is_undo_step_available", false}}));
  Quarnel::Foundation::AppHost::Configure();
  testkit::TakeErrors();
  const Level level = StartLevel("passing", builder.Build());
  input = &AddInput()->GetNode();
  Frame();
  Reach(level, 0, 1, 1.0F);
  EXPECT_TRUE(level.view->HasLine(0, 1));
  EXPECT_FALSE(level.view->HasLine(0, 3));
  EXPECT_EQ(log->failed, 0);
  Finish(level);
}

}  // namespace
}  // namespace leveltest
