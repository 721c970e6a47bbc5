// The scenes by touches: the unlock announcement, the intro, the solve-piece button, the scene's first
// level, and back to the restored piece with the next one lit; all of it still there after a restart.
#include "GameJourney.h"
#include "engine/io/Gzip.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "scenes/DioramaActionHandler.h"
#include "scenes/SceneDiorama.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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
  // The player has started a scene level before (no announcement, no intro) and has met the level's
  // own tutorials.
  void SeedIntroDone() {
    Write(data.Path() / "Saves" / "scenesData", R"({"_isIntroComplete":true})");
    Write(data.Path() / "Saves" / "tutorialData",
          R"({"_showCounts":{"Onboarding":1},"_completeCounts":{"Onboarding":1,"Collection":1,"Hint":1,"Undo":1,)"
          R"("Zoom":1,"DynamicUndo":1,"DynamicDoubleTap":1}})");
  }
  // The rating would ask in the middle of the scene; these journeys are about the scenes alone.
  void NoRating() {
    configFile = data.Path() / "config.json";
    std::ofstream(configFile) << R"({"completed_levels_count_to_show_rate_game": 1000})";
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
  std::vector<Quarnel::Pellion::Scenes::SceneDiorama*> Dioramas() {
    return host->App().GetEngine().Scenes().FindObjectsOfType<Quarnel::Pellion::Scenes::SceneDiorama>(true);
  }
  // The diorama's completion, as its action handler plays it.
  Quarnel::Pellion::Scenes::DioramaActionHandler::ViewState Completion() {
    using Quarnel::Pellion::Scenes::DioramaActionHandler;
    for (auto* handler : host->App().GetEngine().Scenes().FindObjectsOfType<DioramaActionHandler>(true)) {
      if (Quarnel::Pellion::Scenes::HasFlag(handler->Actions(), Quarnel::Pellion::Scenes::DioramaAction::Complete)) {
        return handler->GetViewState();
      }
    }
    return DioramaActionHandler::ViewState::None;
  }
  // The saved farm: its diorama's state and each piece's.
  Json Farm() {
    const Json saved = Json::parse(Saved("scenesData"), nullptr, false);
    if (!saved.is_object()) return Json::object();
    return saved.value("_scenes", Json::object()).value("farm", Json::object()).value("_diorama", Json::object());
  }
  int PieceState(const std::string& piece) {
    const Json farm = Farm();
    const Json elements = farm.value("_elements", Json::object());
    return elements.contains(piece) ? elements[piece].value("_state", -1) : -1;
  }
  bool Pressable(const std::string& path) {
    const Json found = Object(path);
    return found.is_object() && found.value("pressable", false);
  }
  // The menu up and settled, then its bar's Scenes button tapped.
  void OpenScenesTab() {
    const std::string button = "MainMenu/SafeArea/BottomBar/Buttons/Scenes";
    ASSERT_TRUE(StepUntil([&] { return Pressable(button) && Object("Loading").is_null(); }, 600));
    Step(30);
    Tap(button);
  }
  // Found by its name: the tree reports it pressable like any button.
  void TapSolvePiece() { Tap(SolvePiece()["path"].get<std::string>()); }
  // Where a point of the element shows on the screen, in pixels from the top left: its glowing body
  // half a unit above its ground, or the marker floating over it.
  glm::vec2 OnScreen(const std::string& element, bool marker = false) {
    const engine::Node* node = Diorama()->GetNode().Find("Stage/World/" + element + (marker ? "/Next/Marker" : ""));
    if (node == nullptr) {
      ADD_FAILURE() << element << " is not lit";
      return {};
    }
    const glm::vec3 screen =
        DioramaCamera()->WorldToScreenPoint(node->Position() + glm::vec3(0, marker ? 0.25F : 0.5F, 0));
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
  // The hand points down at the tab's glyph and leaves it in sight: the fingertip rests above it.
  const Json glyph = Object("UIScreens/Scene_Unlocked/Root/Glyph")["rect"];
  const Json fingertip = Object("UIScreens/Scene_Unlocked/Root/Scenes/Hand/Art")["rect"];
  EXPECT_NEAR(fingertip[0].get<double>(), glyph[0].get<double>() + glyph[2].get<double>() / 2, 2);
  EXPECT_LE(fingertip[1].get<double>(), glyph[1].get<double>());
  EXPECT_GT(fingertip[1].get<double>(), glyph[1].get<double>() - glyph[3].get<double>() / 2);
  Tap("UIScreens/Scene_Unlocked/Root/Scenes");
  ASSERT_TRUE(StepUntil([&] { return Shows("Scene_Intro/PopUp/Card/Close"); }, 300));
  Step(30);
  Tap("UIScreens/Scene_Intro/PopUp/Card/Close");
  // The diorama opens, the cow's ghost lights up, and the button rises under it.
  ASSERT_TRUE(StepUntil([&] { return Saved("scenesData").find(R"("cow":{"_state":1})") != std::string::npos; }, 900));
  Step(60);
  // The menu is held under its overlay; the button stays where it stood in the tab, above it.
  EXPECT_FALSE(Pressable("MainMenu/SafeArea/BottomBar/Buttons/Collection"));
  EXPECT_FALSE(Pressable("MainMenu/SafeArea/Header/Settings"));
  const Json solve = SolvePiece()["rect"];
  EXPECT_EQ(SolvePiece()["path"], "MainMenu/Overlay/SolvePiece");
  EXPECT_LT(solve[1].get<double>() + solve[3].get<double>(),
            Object("MainMenu/SafeArea/BottomBar/Buttons/Collection")["rect"][1].get<double>());
  // The hand points up at the button from inside its lower edge, below its words.
  const Json tip = Object("MainMenu/Overlay/Hand/Art")["rect"];
  EXPECT_NEAR(tip[0].get<double>(), solve[0].get<double>() + solve[2].get<double>() / 2, 2);
  EXPECT_GT(tip[1].get<double>(), solve[1].get<double>() + solve[3].get<double>() * 0.75);
  EXPECT_LT(tip[1].get<double>(), solve[1].get<double>() + solve[3].get<double>());
  host->Calls();
  EXPECT_EQ(SolvePiece()["pressable"], true);
  TapSolvePiece();
  // The press clicks once, with one light haptic (played as the device's medium one).
  std::vector<std::string> answered;
  for (const Json calls = host->Calls(); const auto& call : calls["calls"]) {
    if (call["kind"] == "sound" || call["kind"] == "haptic") answered.push_back(call["name"].get<std::string>());
  }
  EXPECT_EQ(answered, (std::vector<std::string>{"click", "Medium"}));
  ASSERT_TRUE(StepUntil([&] { return Board()["level"] == "cow" && !Board()["missing"].empty(); }, 600));
  EXPECT_NE(Saved("scenesData").find(R"("_isIntroComplete":true)"), std::string::npos);
  ASSERT_TRUE(FinishLevel());
  ASSERT_TRUE(StepUntil([&] { return Shows("Level_Complete_V3/SafeArea/Close"); }, 600));
  Step(90);
  Tap("UIScreens/Level_Complete_V3/SafeArea/Close");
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

// The farm from its first piece to its last, by touches: the button and the lit piece in turn, each level
// played, and back on the tab the piece restored. The last one plays the completion once; a restart
// keeps all of it and plays nothing again.
TEST_F(ScenesJourney, AWholeSceneIsRestoredAndCompletesOnceForGood) {
  SeedPlayer();
  SeedIntroDone();
  NoRating();
  Start("720x1280");
  OpenScenesTab();
  const std::vector<std::string> pieces{"cow", "pig", "sheep", "goat", "chicken", "ox"};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const std::string& piece = pieces[i];
    ASSERT_TRUE(StepUntil([&] { return PieceState(piece) == 1 && !SolvePiece().is_null(); }, 1200)) << piece;
    Step(60);
    EXPECT_NE(Completion(), Quarnel::Pellion::Scenes::DioramaActionHandler::ViewState::Completing) << piece;
    if (i % 2 == 0) {
      TapSolvePiece();
    } else {
      // The lit piece itself, or once the marker over it.
      const glm::vec2 at = OnScreen("Element " + std::to_string(i + 1), i == 3);
      TapAt(at.x, at.y);
    }
    ASSERT_TRUE(StepUntil([&] { return Board()["level"] == piece && !Board()["missing"].empty(); }, 600)) << piece;
    ASSERT_TRUE(FinishLevel()) << piece;
    ASSERT_TRUE(StepUntil([&] { return Shows("Level_Complete_V3/SafeArea/Close"); }, 600)) << piece;
    Step(90);
    Tap("UIScreens/Level_Complete_V3/SafeArea/Close");
    ASSERT_TRUE(StepUntil([&] { return PieceState(piece) == 32768; }, 1200)) << piece;
    // Eight levels done: the daily puzzles are announced on the way back, and followed.
    const std::string daily = "UIScreens/Challenge_Unlocked/Cover/Root/DailyChallenge";
    if (StepUntil([&] { return Pressable(daily); }, 30)) {
      Tap(daily, 60);
      Tap("MainMenu/SafeArea/BottomBar/Buttons/Scenes");
    }
  }
  // The last piece back: the completion plays, and the button has nothing left to restore.
  ASSERT_TRUE(StepUntil([&] { return Farm().value("_state", -1) == 2; }, 900));
  EXPECT_EQ(Completion(), Quarnel::Pellion::Scenes::DioramaActionHandler::ViewState::Complete);
  Step(120);
  // Where the button stood, a tap starts nothing.
  EXPECT_NE(SolvePiece().value("pressable", false), true);
  const Json solve = SolvePiece()["rect"];
  TapAt(solve[0].get<double>() + solve[2].get<double>() / 2, solve[1].get<double>() + solve[3].get<double>() / 2);
  Step(120);
  EXPECT_TRUE(Board()["level"].is_null());
  EXPECT_EQ(Step(1)["errors"], Json::array());

  Quit();
  Start("720x1280");
  // Back from the level the menu reopens the scenes only in the same run; after a restart, by the bar.
  OpenScenesTab();
  ASSERT_TRUE(StepUntil([&] { return Diorama() != nullptr; }, 600));
  for (int frame = 0; frame < 240; ++frame) {
    ASSERT_EQ(Completion(), Quarnel::Pellion::Scenes::DioramaActionHandler::ViewState::None) << "played again";
    Step(1);
  }
  for (const auto& piece : pieces) EXPECT_EQ(PieceState(piece), 32768) << piece;
  EXPECT_EQ(Farm().value("_state", -1), 2);
  EXPECT_EQ(Step(1)["errors"], Json::array());
}

// Scenes chosen and tabs switched as fast as taps go: one diorama is left, the one chosen last, and
// nothing is logged.
TEST_F(ScenesJourney, ScenesAndTabsSwitchedAsFastAsTapsGoLeaveOneDiorama) {
  SeedPlayer();
  SeedIntroDone();
  // Every scene open: thirty levels done.
  std::string done;
  for (const char* id : {"crystal",
                         "red-apple",
                         "tulip",
                         "fox",
                         "mushroom",
                         "elephant",
                         "parrot",
                         "european-castle",
                         "crescent-moon",
                         "dolphin",
                         "rabbit",
                         "penguin",
                         "rocket",
                         "ringed-planet",
                         "table-tennis-paddle-and-ball",
                         "strawberry",
                         "swan",
                         "spouting-whale",
                         "cat",
                         "carrot",
                         "tent",
                         "house-building",
                         "gem-stone",
                         "graduation-cap",
                         "lion",
                         "rat",
                         "hatching-chick",
                         "soccer-ball",
                         "horse-face",
                         "sun-behind-a-cloud"}) {
    done += std::string(done.empty() ? "" : ",") + "\"" + id + "\"";
  }
  Write(data.Path() / "Saves" / "progressData",
        R"({"_levelsInProgress":[],"_completedLevels":[)" + done + R"(],"_totalLevelsCompleteCount":30})");
  Write(data.Path() / "Saves" / "challengeData", R"({"_isChallengeUnlocked":true})");
  Start("540x1080");
  const std::string bar = "MainMenu/SafeArea/BottomBar/Buttons/";
  const std::string row = "MainMenu/SafeArea/Tabs/Scenes/Selection/Content/Scene ";
  ASSERT_TRUE(StepUntil([&] { return Pressable(bar + "Scenes") && Object("Loading").is_null(); }, 600));
  Step(30);
  // A tap is a frame down and a frame up: the next one follows at once.
  int taps = 0;
  int missed = 0;
  const auto tap = [&](const std::string& path) {
    ++taps;
    if (!Pressable(path)) {
      ++missed;
      return;
    }
    const Json found = Object(path);
    const auto& r = found["rect"];
    TapAt(r[0].get<double>() + (r[2].get<double>() / 2), r[1].get<double>() + (r[3].get<double>() / 2), 1);
  };
  tap(bar + "Scenes");
  Step(2);
  for (int round = 0; round < 3; ++round) {
    for (const char* scene : {"ocean", "forest", "sky", "farm", "sky", "ocean"}) tap(row + scene + "/Card");
    tap(bar + "Collection");
    tap(bar + "Scenes");
    tap(row + std::string("forest/Card"));
    tap(bar + "DailyChallenge");
    tap(bar + "Scenes");
  }
  tap(row + std::string("sky/Card"));
  EXPECT_EQ(host->Step(1)["errors"], Json::array());
  EXPECT_EQ(missed, 0) << "of " << taps;
  ASSERT_TRUE(StepUntil([&] { return !SolvePiece().is_null() && Dioramas().size() == 1; }, 900));
  Step(120);
  const auto dioramas = Dioramas();
  ASSERT_EQ(dioramas.size(), 1U);
  ASSERT_NE(dioramas.front()->Descriptor(), nullptr);
  EXPECT_EQ(dioramas.front()->Descriptor()->ID(), "sky");
  EXPECT_TRUE(dioramas.front()->GetNode().ActiveInHierarchy());
  EXPECT_NE(Saved("scenesData").find(R"("_lastOpenedScene":"sky")"), std::string::npos);
  EXPECT_EQ(Step(1)["errors"], Json::array());
}

}  // namespace
