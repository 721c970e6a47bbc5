// The scenes by touches: the unlock announcement, the intro, the solve-piece button, the scene's first
// level, and back to the restored piece with the next one lit; all of it still there after a restart.
#include "GameJourney.h"
#include "engine/io/Gzip.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshCollider.h"
#include "engine/render/Png.h"
#include "engine/render/Raycast.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "scenes/DioramaActionHandler.h"
#include "scenes/SceneDiorama.h"
#include "scenes/SceneDioramaCameraController.h"
#include "scenes/SceneDioramaElement.h"
#include "scenes/ui/UISceneSolvePieceButton.h"
#include "testkit/ShippedLevels.h"

#include <fmt/format.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cstdlib>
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

// --- leaving the tab while something on it moves ---

// What moves on the tab when the player leaves it.
enum class Moment { Unlock, Completion, Opening, Switch, Appearance };

struct MomentCase {
  const char* name;
  Moment moment;
  // The level that a tap on the lit piece and a press of the button start at the end; empty: none.
  const char* next;
};

void PrintTo(const MomentCase& c, std::ostream* os) { *os << c.name; }

// The frames into the moving thing at which the player taps another tab; -1 never leaves.
constexpr int kLeaveAt[] = {-1, 0, 5, 10, 45, 80, 200};

class ScenesLeftMidway : public ScenesJourney, public testing::WithParamInterface<MomentCase> {
 protected:
  static std::string Quoted(const std::vector<std::string>& ids) {
    std::string out;
    for (const auto& id : ids) out += std::string(out.empty() ? "" : ",") + "\"" + id + "\"";
    return out;
  }
  // The saves of each moment: the intro met, the daily puzzles already open, the farm shown last.
  void Seed(Moment moment) {
    SeedPlayer();
    SeedIntroDone();
    NoRating();
    auto levels = testkit::ProgressionLevelIds();
    const bool harbourOpen = moment == Moment::Unlock || moment == Moment::Switch;
    levels.resize(harbourOpen ? 12 : 4);
    std::string farm = R"("cow":{"_state":1})";
    if (moment == Moment::Opening) levels.push_back("cow");
    if (moment == Moment::Completion) {
      for (const char* piece : {"cow", "pig", "sheep", "goat", "chicken", "ox"}) levels.push_back(piece);
      farm = R"("cow":{"_state":32768},"pig":{"_state":32768},"sheep":{"_state":32768},)"
             R"("goat":{"_state":32768},"chicken":{"_state":32768},"ox":{"_state":1})";
    }
    Write(data.Path() / "Saves" / "progressData", R"({"_levelsInProgress":[],"_completedLevels":[)" + Quoted(levels) +
                                                      R"(],"_totalLevelsCompleteCount":)" +
                                                      std::to_string(levels.size()) + "}");
    Write(data.Path() / "Saves" / "challengeData", R"({"_isChallengeUnlocked":true})");
    // The harbour's card already shows it open before a switch to it; before the unlock it is locked.
    const std::string ocean =
        moment == Moment::Switch ? R"(,"ocean":{"_diorama":{},"_selection":{"_selectionButtonState":2}})" : "";
    Write(data.Path() / "Saves" / "scenesData",
          R"({"_isIntroComplete":true,"_lastOpenedScene":"farm","_scenes":{"farm":{"_diorama":{"_state":1,)"
          R"("_elements":{)" +
              farm + R"(}},"_selection":{"_selectionButtonState":2}})" + ocean + "}}");
  }
  UISceneSolvePieceButton* Button() {
    return host->App().GetEngine().Scenes().FindObjectOfType<UISceneSolvePieceButton>(true);
  }
  // Plays the moment up to its first frame: the frame after which "N frames into it" counts.
  void Begin(Moment moment) {
    OpenScenesTab();
    if (moment == Moment::Unlock || moment == Moment::Completion) return;
    if (moment == Moment::Opening) {
      ASSERT_TRUE(StepUntil([&] { return Diorama() != nullptr && Diorama()->GetNode().ActiveInHierarchy(); }, 600));
      return;
    }
    ASSERT_TRUE(StepUntil(
        [&] { return Button() != nullptr && Button()->GetViewState() == UISceneSolvePieceButton::ViewState::Showing; },
        900));
    if (moment == Moment::Appearance) return;
    ASSERT_TRUE(StepUntil([&] { return Button()->GetViewState() == UISceneSolvePieceButton::ViewState::Shown; }, 120));
    Step(30);
    const Json card = Object("MainMenu/SafeArea/Tabs/Scenes/Selection/Content/Scene ocean/Card")["rect"];
    ASSERT_TRUE(card.is_array());
    TapAt(card[0].get<double>() + card[2].get<double>() / 2, card[1].get<double>() + card[3].get<double>() / 2, 0);
  }
  // A tap on a bar button as soon as a finger can: down in this frame, up in the next.
  void TapBar(const std::string& tab) {
    const Json r = Object("MainMenu/SafeArea/BottomBar/Buttons/" + tab)["rect"];
    ASSERT_TRUE(r.is_array()) << tab;
    TapAt(r[0].get<double>() + r[2].get<double>() / 2, r[1].get<double>() + r[3].get<double>() / 2, 0);
  }
  // The row of the four cards, as the screen shows it.
  engine::Image Cards() {
    const Json row = Object("MainMenu/SafeArea/Tabs/Scenes/Selection")["rect"];
    const engine::Image screen = host->Device().Capture();
    engine::Image cards;
    if (!row.is_array()) return cards;
    const int x0 = std::max(0, static_cast<int>(row[0].get<double>()));
    const int y0 = std::max(0, static_cast<int>(row[1].get<double>()));
    const int x1 = std::min(screen.size.x, static_cast<int>(row[0].get<double>() + row[2].get<double>()));
    const int y1 = std::min(screen.size.y, static_cast<int>(row[1].get<double>() + row[3].get<double>()));
    cards.size = {x1 - x0, y1 - y0};
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const auto c = screen.At(x, y);
        cards.rgba.insert(cards.rgba.end(), {c.r, c.g, c.b, c.a});
      }
    }
    return cards;
  }
  // Pixels that differ by more than a rounding between two pictures of the row (all, when the sizes do).
  static int Differing(const engine::Image& a, const engine::Image& b) {
    if (a.size != b.size) return a.size.x * a.size.y + 1;
    int count = 0;
    for (std::size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
      for (std::size_t c = 0; c < 3; ++c) {
        if (std::abs(static_cast<int>(a.rgba[i + c]) - static_cast<int>(b.rgba[i + c])) > 6) {
          ++count;
          break;
        }
      }
    }
    return count;
  }
  // The lit piece of the shown diorama: its element's node name, or empty.
  std::string LitPiece() {
    auto* diorama = Diorama();
    if (diorama == nullptr) return {};
    for (const auto& ref : diorama->interactiveElements) {
      const auto* element = ref.TryGet();
      if (element != nullptr && element->State() == Quarnel::Pellion::Scenes::SceneDioramaElementState::Next) {
        return element->GetNode().Name();
      }
    }
    return {};
  }
};

// Left 0 to 200 frames into it and come back, each moment ends as one never left does: the same cards
// to the pixel, the same saves, the next piece lit and started by a tap, the button started by a press.
TEST_P(ScenesLeftMidway, EndsAsIfNeverLeft) {
  const MomentCase& c = GetParam();
  const char* shots = std::getenv("GLINTORA_SCENES_SHOT_DIR");
  engine::Image stayedCards;
  Json stayedSaves;
  for (std::size_t run = 0; run < std::size(kLeaveAt); ++run) {
    const int leaveAt = kLeaveAt[run];
    SCOPED_TRACE(leaveAt < 0 ? std::string("never left") : fmt::format("left {} frames in", leaveAt));
    Quit();
    std::filesystem::remove_all(data.Path() / "Saves");
    Seed(c.moment);
    Start("540x1080");
    Begin(c.moment);
    if (HasFatalFailure()) return;
    if (leaveAt >= 0) {
      Step(leaveAt);
      TapBar("Collection");
      Step(60);
      TapBar("Scenes");
    }
    // Long enough for the slowest: the diorama's opening and the completion after it.
    Step(420);
    const engine::Image cards = Cards();
    Json saves = Json::parse(Saved("scenesData"), nullptr, false);
    if (shots != nullptr) {
      engine::WritePng(cards,
                       std::filesystem::path(shots) /
                           fmt::format("cards-{}-{}.png", c.name, leaveAt < 0 ? "stayed" : std::to_string(leaveAt)));
    }
    if (leaveAt < 0) {
      stayedCards = cards;
      stayedSaves = saves;
    } else {
      EXPECT_LE(Differing(cards, stayedCards), cards.size.x * cards.size.y / 500) << "the cards differ";
      EXPECT_EQ(saves, stayedSaves);
    }
    EXPECT_EQ(Step(1)["errors"], Json::array());

    auto* button = Button();
    ASSERT_NE(button, nullptr);
    if (std::string(c.next).empty()) {
      EXPECT_EQ(LitPiece(), "");
      EXPECT_NE(button->GetViewState(), UISceneSolvePieceButton::ViewState::Shown);
      continue;
    }
    // Both ways to the next level work; one of them is taken for real, by turns.
    const std::string lit = LitPiece();
    ASSERT_FALSE(lit.empty()) << "no piece is lit";
    const glm::vec2 at = OnScreen(lit);
    std::shared_ptr<const Quarnel::Pellion::LevelPreset> tapped;
    EXPECT_TRUE(Diorama()->IsNextLevelClick({at.x / width, 1 - at.y / height}, tapped));
    ASSERT_NE(tapped, nullptr);
    EXPECT_EQ(tapped->ID(), c.next);
    EXPECT_EQ(button->GetViewState(), UISceneSolvePieceButton::ViewState::Shown);
    EXPECT_TRUE(button->IsInteractable());
    if (run % 2 == 0) {
      TapAt(at.x, at.y);
    } else {
      TapSolvePiece();
    }
    EXPECT_TRUE(StepUntil([&] { return Board()["level"] == c.next; }, 600)) << (run % 2 == 0 ? "tap" : "press");
  }
}

INSTANTIATE_TEST_SUITE_P(Moments, ScenesLeftMidway,
                         testing::Values(MomentCase{"unlock", Moment::Unlock, "cow"},
                                         MomentCase{"completion", Moment::Completion, ""},
                                         MomentCase{"opening", Moment::Opening, "pig"},
                                         MomentCase{"switch", Moment::Switch, "whale"},
                                         MomentCase{"appearance", Moment::Appearance, "cow"}),
                         [](const testing::TestParamInfo<MomentCase>& info) { return std::string(info.param.name); });

// A tap scan over each diorama, from the front and turned half round, two pieces restored and the
// third lit: a tap starts a level exactly where the lit piece (its body or the air about its marker) is
// the nearest thing under the finger. Ground, decor and the other pieces in front of it stop the tap.
TEST_F(ScenesJourney, ATapScanStartsALevelOnlyWhereTheLitPieceIsInFront) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> scenes{
      {"farm", {"cow", "pig", "sheep"}},
      {"ocean", {"whale", "blowfish", "spiral-shell"}},
      {"forest", {"deer", "hedgehog", "chipmunk"}},
      {"sky", {"satellite", "telescope", "globe-europe-africa"}}};
  for (const auto& [scene, pieces] : scenes) {
    SCOPED_TRACE(scene);
    Quit();
    std::filesystem::remove_all(data.Path() / "Saves");
    SeedPlayer();
    SeedIntroDone();
    NoRating();
    auto levels = testkit::ProgressionLevelIds();
    levels.resize(30);
    levels.push_back(pieces[0]);
    levels.push_back(pieces[1]);
    std::string done;
    for (const auto& id : levels) done += std::string(done.empty() ? "" : ",") + "\"" + id + "\"";
    Write(data.Path() / "Saves" / "progressData",
          R"({"_levelsInProgress":[],"_completedLevels":[)" + done + R"(],"_totalLevelsCompleteCount":32})");
    Write(data.Path() / "Saves" / "challengeData", R"({"_isChallengeUnlocked":true})");
    std::string cards;
    for (const char* id : {"farm", "ocean", "forest", "sky"}) {
      cards +=
          fmt::format(R"({}"{}":{{"_selection":{{"_selectionButtonState":2}}{}}})", cards.empty() ? "" : ",", id,
                      id == scene ? fmt::format(R"(,"_diorama":{{"_state":1,"_elements":{{"{}":{{"_state":32768}},)"
                                                R"("{}":{{"_state":32768}},"{}":{{"_state":1}}}}}})",
                                                pieces[0], pieces[1], pieces[2])
                                  : std::string());
    }
    Write(data.Path() / "Saves" / "scenesData",
          fmt::format(R"({{"_isIntroComplete":true,"_lastOpenedScene":"{}","_scenes":{{{}}}}})", scene, cards));
    Start("540x1080");
    OpenScenesTab();
    ASSERT_TRUE(StepUntil([&] { return Diorama() != nullptr && !SolvePiece().is_null(); }, 900));
    Step(120);
    auto* diorama = Diorama();
    ASSERT_NE(diorama->Descriptor(), nullptr);
    ASSERT_EQ(diorama->Descriptor()->ID(), scene);
    const engine::Node* lit = diorama->GetNode().Find("Stage/World/Element 3");
    ASSERT_NE(lit, nullptr);
    const Json view = Object("MainMenu/SafeArea/Tabs/Scenes/View")["rect"];
    ASSERT_TRUE(view.is_array());
    for (const float turn : {0.0F, 180.0F}) {
      SCOPED_TRACE(turn);
      diorama->CameraController()->Rotate(turn);
      Step(2);
      // What the finger would touch first: the ground's and decor's surfaces as drawn, and the pieces'
      // bodies as they take taps.
      std::vector<std::pair<const engine::Node*, const engine::Mesh*>> surfaces;
      for (auto* renderer : diorama->GetNode().GetComponentsInChildren<engine::MeshRenderer>()) {
        const engine::Node& node = renderer->GetNode();
        if (node.GetComponentInParent<Quarnel::Pellion::Scenes::SceneDioramaElement>() == nullptr ||
            node.GetComponentInParent<Quarnel::Pellion::Scenes::SceneDioramaElement>()->Type() !=
                Quarnel::Pellion::Scenes::SceneDioramaElementType::Interactive) {
          if (renderer->GetMesh()) surfaces.emplace_back(&node, renderer->GetMesh().get());
        }
      }
      for (auto* collider : diorama->GetNode().GetComponentsInChildren<engine::MeshCollider>()) {
        const auto* owner = collider->GetNode().GetComponentInParent<Quarnel::Pellion::Scenes::SceneDioramaElement>();
        if (owner != nullptr && owner->Type() == Quarnel::Pellion::Scenes::SceneDioramaElementType::Interactive &&
            collider->GetMesh()) {
          surfaces.emplace_back(&collider->GetNode(), collider->GetMesh().get());
        }
      }
      const engine::Camera* camera = DioramaCamera();
      int started = 0;
      int wrong = 0;
      for (double y = view[1].get<double>() + 4; y < view[1].get<double>() + view[3].get<double>(); y += 9) {
        for (double x = view[0].get<double>() + 4; x < view[0].get<double>() + view[2].get<double>(); x += 9) {
          const engine::Ray ray = camera->ScreenPointToRay({x, height - y});
          const engine::Node* nearest = nullptr;
          float distance = 1000;
          for (const auto& [node, mesh] : surfaces) {
            const auto hit = engine::RaycastMesh(ray, *mesh, node->WorldMatrix(), distance);
            if (hit && hit->distance < distance) {
              distance = hit->distance;
              nearest = node;
            }
          }
          const bool litInFront = nearest != nullptr && (nearest == lit || nearest->IsChildOf(lit));
          std::shared_ptr<const Quarnel::Pellion::LevelPreset> level;
          const bool starts = diorama->IsNextLevelClick({x / width, 1 - y / height}, level);
          if (starts) ++started;
          if (starts != litInFront || (starts && level->ID() != pieces[2])) {
            ++wrong;
            if (wrong <= 5)
              ADD_FAILURE() << "at " << x << "," << y << ": starts " << starts << ", in front "
                            << (nearest != nullptr ? nearest->Name() : "nothing");
          }
        }
      }
      EXPECT_EQ(wrong, 0);
      EXPECT_GT(started, 0) << "the lit piece takes no tap";
      diorama->CameraController()->Rotate(-turn);
    }
  }
}

}  // namespace
