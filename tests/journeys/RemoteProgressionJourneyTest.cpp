// A configuration ahead of the installed build: its level progression names levels that this build does
// not have. In either layout of the collection they are left out with one warning, and the rest of the
// progression stands where it was, numbered as shipped, without an error.
#include "MenuJourney.h"
#include "testkit/LogCapture.h"
#include "testkit/ShippedLevels.h"

#include "app/Content.h"
#include "engine/scene/SceneManager.h"
#include "ui/menu/blocks/LevelButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

using journey::Json;
using journey::MenuJourney;

constexpr const char* kUnknown = "comet-from-a-later-build";

class RemoteProgressionJourney : public MenuJourney {
 protected:
  // The shipped progression with a level of a later build second in its first block, among the Space
  // pictures.
  static Json AheadProgression() {
    std::ifstream file(app::FindShareDir() / "content/levels/levels_progression.json");
    Json progression = Json::parse(file);
    auto& first = progression["blocks"][0]["levels"];
    first.insert(first.begin() + 1, Json{{"id", kUnknown}, {"type", "Default"}, {"categories", {"Space"}}});
    return progression;
  }
  static std::vector<std::string> Warnings() {
    std::vector<std::string> warnings;
    for (const auto& line : testkit::Logged()) {
      if (line.level == engine::log::Level::Warning) warnings.push_back(line.text);
    }
    return warnings;
  }
  // The level buttons on show: each level's id and the number it shows.
  std::vector<std::pair<std::string, int>> Buttons() {
    std::vector<std::pair<std::string, int>> buttons;
    for (auto* button : host->App().GetEngine().Scenes().FindObjectsOfType<Quarnel::Pellion::UI::LevelButton>()) {
      if (button->Config()) buttons.emplace_back(button->Config()->ID(), button->Number());
    }
    return buttons;
  }
};

TEST_F(RemoteProgressionJourney, ALevelThisBuildLacksIsLeftOutInEitherLayout) {
  const std::vector<std::string> shipped = testkit::ProgressionLevelIds();
  for (const char* layout : {"V1", "V3"}) {
    SCOPED_TRACE(layout);
    Configure(Json{{"collection_version", layout}, {"levels_progression", AheadProgression()}}.dump());
    Prepare({{"crystal"}});
    OpenMenu();
    Step(60);
    EXPECT_EQ(Warnings(), std::vector<std::string>{"The remote level progression names levels that this build "
                                                   "does not have, left out: 'comet-from-a-later-build'"});
    if (std::string(layout) == "V3") {
      ASSERT_TRUE(ScrollTo("Category Space"));
      Tap("Category Space", 30);
    } else {
      // Down to the second block, whose first level follows the first block's last.
      ASSERT_TRUE(ScrollTo(std::string("Level ") + shipped.at(22)));
    }
    const auto buttons = Buttons();
    EXPECT_FALSE(buttons.empty());
    for (const auto& [id, number] : buttons) {
      EXPECT_NE(id, kUnknown);
      const auto at = std::ranges::find(shipped, id);
      ASSERT_NE(at, shipped.end()) << id;
      // The collection numbers levels by their place in the progression; the categories within their own.
      if (std::string(layout) == "V1") EXPECT_EQ(number, at - shipped.begin() + 1) << id;
    }
    EXPECT_EQ(Step(1)["errors"], Json::array());
    Quit();
    testkit::Logged().clear();
  }
}

// A progression that cannot be read is told with the reason, and the shipped one is played.
TEST_F(RemoteProgressionJourney, AnUnreadableProgressionIsLoggedWithItsReason) {
  Configure(Json{{"levels_progression", R"({"blocks": [)"}}.dump());
  Prepare({{"crystal"}});
  OpenMenu();
  const auto warnings = Warnings();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], testing::HasSubstr("The remote level progression cannot be used (not JSON: "));
  EXPECT_THAT(warnings[0], testing::HasSubstr("parse error"));
}

}  // namespace
