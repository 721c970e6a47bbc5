// The scenes by touches: the unlock announcement, the intro, the solve-piece button, the scene's first
// level, and back to the restored piece with the next one lit; all of it still there after a restart.
#include "GameJourney.h"
#include "engine/io/Gzip.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "scenes/SceneDiorama.h"

#include <glm/geometric.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using journey::GameJourney;
using journey::Json;

class ScenesJourney : public GameJourney {
 protected:
  // A player who has finished the first level and three more: the farm (4 levels) is unlocked.
  void SeedPlayer() {
    const auto saves = data.Path() / "Saves";
    std::filesystem::create_directories(saves);
    Write(saves / "progressData",
          R"({"_levelsInProgress":[],"_completedLevels":["crystal","red-apple","cat-face","dog-face"],)"
          R"("_totalLevelsCompleteCount":4,"_indexPlayedLevel":4})");
    Write(saves / "tutorialData",
          R"({"_showCounts":{"Onboarding":1},"_completeCounts":{"Onboarding":1,"Collection":1}})");
    Write(saves / "generalData", R"({"_isFirstLaunch":false})");
  }
  static void Write(const std::filesystem::path& file, const std::string& json) {
    std::ofstream(file, std::ios::binary) << engine::GzipCompress(json);
  }
  // The solve-piece button, in the tab or over the blocked menu.
  Json SolvePiece() {
    const Json tree = host->Tree();
    for (const auto& object : tree["objects"]) {
      const std::string path = object["path"];
      if (path.ends_with("/SolvePiece")) return object;
    }
    return nullptr;
  }
  Quarnel::Pellion::Scenes::SceneDiorama* Diorama() {
    return host->App().GetEngine().Scenes().FindObjectOfType<Quarnel::Pellion::Scenes::SceneDiorama>();
  }
  engine::Camera* DioramaCamera() { return Diorama()->CameraController()->Camera(); }
  // Where the marker over an element floats on the screen, in pixels from the top left: clear of the
  // other pieces from every side.
  glm::vec2 OnScreen(const std::string& element) {
    const engine::Node* node = Diorama()->GetNode().Find("Stage/World/" + element);
    const glm::vec3 screen = DioramaCamera()->WorldToScreenPoint(node->Position() + glm::vec3(0, 1.3F, 0));
    return {screen.x, static_cast<float>(engine::SceneRenderer::ScreenSize().y) - screen.y};
  }
  std::string Saved(const std::string& file) {
    std::ifstream in(data.Path() / "Saves" / file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::GzipDecompress(bytes);
  }
};

TEST_F(ScenesJourney, FromTheAnnouncementToARestoredPieceAndTheNextOneLit) {
  SeedPlayer();
  // The fifth level would open the calendar, whose announcement would cover the scene.
  configFile = data.Path() / "config.json";
  std::ofstream(configFile) << R"({"completed_levels_count_to_unlock_challenge": 8})";
  Start("720x1280");
  ASSERT_TRUE(StepUntil([&] { return Shows("Scene_Unlocked/Root/Scenes"); }, 600));
  Step(120);  // the menu settles on its restored tab
  Tap("UIScreens/Scene_Unlocked/Root/Scenes");
  ASSERT_TRUE(StepUntil([&] { return Shows("Scene_Intro/PopUp/Card/Close"); }, 300));
  Step(30);
  Tap("UIScreens/Scene_Intro/PopUp/Card/Close");
  // The diorama opens, the cow's ghost lights up, and the button rises under it.
  ASSERT_TRUE(StepUntil([&] { return Saved("scenesData").find(R"("cow":{"_state":1})") != std::string::npos; }, 900));
  Step(60);
  const Json solve = SolvePiece()["rect"];
  TapAt(solve[0].get<double>() + solve[2].get<double>() / 2, solve[1].get<double>() + solve[3].get<double>() / 2);
  ASSERT_TRUE(StepUntil([&] { return Board()["level"] == "cow" && !Board()["missing"].empty(); }, 600));
  EXPECT_NE(Saved("scenesData").find(R"("_isIntroComplete":true)"), std::string::npos);
  ASSERT_TRUE(FinishLevel());
  ASSERT_TRUE(StepUntil([&] { return Shows("Level_Complete_V1/SafeArea/Close"); }, 600));
  Step(90);
  Tap("UIScreens/Level_Complete_V1/SafeArea/Close");
  // Back in the menu, on the Scenes tab: the cow comes back and the pig lights up.
  ASSERT_TRUE(StepUntil([&] { return Saved("scenesData").find(R"("pig":{"_state":1})") != std::string::npos; }, 1200));
  EXPECT_NE(Saved("scenesData").find(R"("cow":{"_state":32768})"), std::string::npos);
  Step(120);

  // A drag across the view turns the camera; a tap on the lit pig starts its level.
  const glm::vec3 before = DioramaCamera()->GetNode().Position();
  host->Touch({0, drive::TouchPhase::Down, 200, 640});
  for (int x = 220; x <= 400; x += 20) {
    Step(1);
    host->Touch({0, drive::TouchPhase::Move, static_cast<double>(x), 640});
  }
  Step(1);
  host->Touch({0, drive::TouchPhase::Up, 400, 640});
  Step(3);
  EXPECT_GT(glm::distance(DioramaCamera()->GetNode().Position(), before), 1.0F);
  Step(30);
  const glm::vec2 pig = OnScreen("Element 2");
  TapAt(pig.x, pig.y);
  ASSERT_TRUE(StepUntil([&] { return Board()["level"] == "pig"; }, 600));
  EXPECT_NE(Calls("haptic").size(), 0U);

  Quit();
  Start("720x1280");
  Step(240);
  const std::string saved = Saved("scenesData");
  EXPECT_NE(saved.find(R"("cow":{"_state":32768})"), std::string::npos) << saved;
  EXPECT_NE(saved.find(R"("pig":{"_state":1})"), std::string::npos) << saved;
}

}  // namespace
