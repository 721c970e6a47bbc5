/*
 * Checks the main menu's bottom bar: which tab opens first, how locked tabs answer, what blocks
 * the bar, and which announcement greets the player. Start replaces the daily challenge and scenes
 * tabs and both unlock screens with fakes that record calls, then Menu() builds the real menu on
 * first use and keeps it. Bar() and Tab() go through Menu(), so remote values, dioramas and
 * progress have to be in place before the first of these calls. The tests then run frames and read
 * the bar, the fakes' counters and the stack of screens.
 */
#include "ui/menu/ITabAnnouncement.h"
#include "ui/menu/UIBottomBar.h"
#include "ui/menu/UICollectionTab.h"
#include "ui/menu/UIMainMenu.h"
#include "ui/screens/UIRewardedLevelScreen.h"
#include "utils/ui/UIScreen.h"

#include "game/menu/MenuFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace menutest;
using namespace Quarnel::Pellion::UI;
using Quarnel::Foundation::UI::UIKeys;

// Stands in for a tab's content and counts the calls from the bar. Open finishes without waiting,
// so a test can take the result of OpenTab at once, with no frames in between.
class FakeTab final : public UIMainMenuTab {
 public:
  void Preload() override { ++preloaded; }
  engine::Task<> Open(engine::CancellationToken /*token*/) override {
    ++opened;
    co_return;
  }
  void Close() override { ++closed; }
  int preloaded = 0;
  int opened = 0;
  int closed = 0;
};

// Records which tab it was asked to announce.
class FakeAnnouncement final : public Quarnel::Foundation::UI::UIScreen, public ITabAnnouncement {
 public:
  // A null button is recorded as None, which Announced also returns when no announcement is on
  // screen.
  void ShowFor(UIBottomBarToggleButton* tabButton) override {
    ShowInternal();
    shownFor = tabButton != nullptr ? tabButton->Tab() : MainMenuTab::None;
  }
  MainMenuTab shownFor = MainMenuTab::None;
};

void FakeTabOf(MainMenuTab type, engine::Node& root) { root.AddComponent<FakeTab>()->SetType(type); }

class MainMenuTest : public MenuTest {
 protected:
  // The fakes are registered under the names the menu loads its templates by, so this has to run
  // before Menu(). The collection tab is not replaced. The tab is captured by value because the
  // lambda runs later, when the loop variable is gone.
  void Start(const std::vector<Block>& blocks) {
    MenuTest::Start(blocks);
    for (const MainMenuTab tab : {MainMenuTab::DailyChallenge, MainMenuTab::Scenes}) {
      engine::Templates::Register(Quarnel::Pellion::Authored::MainMenuTabTemplate(tab),
                                  [tab](engine::Node& root) { FakeTabOf(tab, root); });
    }
    for (const char* id : {UIKeys::Screens::ChallengeUnlocked, UIKeys::Screens::SceneUnlocked}) {
      engine::Templates::Register(fmt::format("UI/Screens/{0}", id), [](engine::Node& root) {
        root.AddComponent<engine::ui::Canvas>();
        root.AddComponent<FakeAnnouncement>();
      });
    }
  }
  // Built once and then reused. A test that destroys the menu must also set menu_ to null, or the
  // next call would hand back a pointer to the destroyed one.
  UIMainMenu& Menu() {
    if (menu_ == nullptr) {
      Quarnel::Pellion::Authored::BuildMainMenu(
          *engine::SceneManager::Current().Get(engine::SceneManager::Current().ActiveScene()));
      menu_ = engine::SceneManager::Current().FindObjectOfType<UIMainMenu>(true);
    }
    return *menu_;
  }
  UIBottomBar& Bar() { return *Menu().BottomBar(); }
  // The cast is unchecked, so ask just for DailyChallenge or Scenes, the two tabs that Start
  // replaces with a FakeTab.
  FakeTab& Tab(MainMenuTab type) { return *static_cast<FakeTab*>(Bar().GetTab(type)); }
  // Completes A1 up to the given count, so the test's levels have to use the prefix "A".
  void Complete(int count) {
    for (int i = 1; i <= count; ++i) Progress().CompleteLevel("A" + std::to_string(i));
  }
  // Looks through the whole stack because other screens, such as the pop-up of a locked tab, may
  // be on it; the cast skips those.
  MainMenuTab Announced() {
    for (std::size_t i = 0; i < Stacks().Screens.Count(); ++i) {
      if (auto* shown = dynamic_cast<FakeAnnouncement*>(Stacks().Screens.At(i))) return shown->shownFor;
    }
    return MainMenuTab::None;
  }

  UIMainMenu* menu_ = nullptr;
};

// Both features need 0 levels here and count as already announced, so each tab can open and no
// announcement gets in the way. An entry point without a tab of its own, such as RandomLevel or
// MainDaily, leads to the collection. The challenge tab is preloaded once whichever tab opens,
// while the scenes tab is not preloaded even when it is the one opened.
TEST_F(MainMenuTest, TheMenuReopensTheTabOfTheLastEntryAndWaitsForItsFirstFrame) {
  struct Case {
    GameplayEntryPoint entry;
    MainMenuTab tab;
  };
  remote->values["is_scenes_available"] = true;
  remote->values["completed_levels_count_to_unlock_challenge"] = 0;
  dioramas = {{"garden", 0}};
  Start({{"First", 0, Levels("A", 3)}});
  Director::Inventory()->Challenge().SetIsChallengeUnlocked(true);
  Director::Inventory()->Scenes().TrackIntroComplete();
  for (const Case& c : {Case{GameplayEntryPoint::Scenes, MainMenuTab::Scenes},
                        Case{GameplayEntryPoint::DailyChallenge, MainMenuTab::DailyChallenge},
                        Case{GameplayEntryPoint::RandomLevel, MainMenuTab::Collection},
                        Case{GameplayEntryPoint::MainDaily, MainMenuTab::Collection},
                        Case{GameplayEntryPoint::Category, MainMenuTab::Collection}}) {
    SCOPED_TRACE(static_cast<int>(c.entry));
    Director::Inventory()->General().SetLastGameplayEntryPoint(c.entry);
    UIMainMenu& menu = Menu();
    auto waited = menu.WaitForInitialization({});
    // Checked before a frame has run: the right tab is already current, but the wait must not be
    // over yet.
    EXPECT_FALSE(waited.IsDone());
    EXPECT_EQ(Bar().CurrentTabType(), c.tab);
    EXPECT_EQ(Tab(MainMenuTab::DailyChallenge).preloaded, 1);
    EXPECT_EQ(Tab(MainMenuTab::Scenes).preloaded, 0);
    for (const auto& toggle : Bar()._toggles) {
      EXPECT_EQ(toggle->IsActive(), toggle->Tab() == c.tab);
      EXPECT_TRUE(toggle->GetNode().ActiveSelf());
    }
    Frames(8);
    EXPECT_TRUE(waited.IsSucceeded());
    EXPECT_EQ(Announced(), MainMenuTab::None);
    // Each case needs a menu built from its own entry point. The old one is destroyed and
    // forgotten, and a frame runs before the next Menu() searches the scene by type.
    engine::Destroy(&menu.GetNode());
    menu_ = nullptr;
    Frames(1);
  }
}

// Three levels are complete. The scenes need 5, so their pop-up says 2 more; the challenge needs
// 6, so its pop-up says 3 more. The challenge's stored unlocked flag is true and does not help:
// the count decides.
TEST_F(MainMenuTest, OpeningTheOpenTabDoesNothingAndALockedTabSaysHowManyLevelsAreLeft) {
  remote->values["is_scenes_available"] = true;
  remote->values["completed_levels_count_to_unlock_challenge"] = 6;
  dioramas = {{"garden", 5}};
  Start({{"First", 0, Levels("A", 8)}});
  Complete(3);
  Director::Inventory()->Challenge().SetIsChallengeUnlocked(true);
  Menu();
  Frames(2);
  ASSERT_EQ(Bar().CurrentTabType(), MainMenuTab::Collection);
  // Kept for comparison, because building the menu may already have closed this tab. An unchanged
  // count shows that opening the current tab again did not go through the closing of the others.
  const int closed = Tab(MainMenuTab::Scenes).closed;
  Bar().OpenTab(MainMenuTab::Collection, {}).Result();
  EXPECT_EQ(Tab(MainMenuTab::Scenes).closed, closed);
  EXPECT_EQ(Stacks().Screens.Count(), 0U);

  // One locked tab is tried by a tap and the other by a direct OpenTab, since both ways have to
  // refuse. The first pop-up stays on the stack, so the second is found at index 1.
  Bar().GetToggleButton(MainMenuTab::Scenes)->button->OnClick.Emit();
  ASSERT_EQ(Stacks().Screens.Count(), 1U);
  EXPECT_NE(ScreenText(0).find("Complete 2 more"), std::string::npos) << ScreenText(0);
  Bar().OpenTab(MainMenuTab::DailyChallenge, {}).Result();
  ASSERT_EQ(Stacks().Screens.Count(), 2U);
  EXPECT_NE(ScreenText(1).find("Complete 3 more"), std::string::npos) << ScreenText(1);
  EXPECT_EQ(Bar().CurrentTabType(), MainMenuTab::Collection);
  EXPECT_EQ(Tab(MainMenuTab::DailyChallenge).opened, 0);

  // The challenge tab that shows its own locked pop-up opens whatever the count.
  remote->values["is_new_locked_challenge_pop_up_available"] = true;
  Bar().OpenTab(MainMenuTab::DailyChallenge, {}).Result();
  EXPECT_EQ(Bar().CurrentTabType(), MainMenuTab::DailyChallenge);
  EXPECT_EQ(Tab(MainMenuTab::DailyChallenge).opened, 1);
  EXPECT_FALSE(Bar().GetToggleButton(MainMenuTab::Collection)->IsActive());
}

TEST_F(MainMenuTest, NotifiersBlockTheBarUntilTheyUnblockIt) {
  Start({{"First", 0, Levels("A", 2)}});
  auto* notifier = canvasNode->AddComponent<Quarnel::Foundation::Utils::EventNotifier>();
  Menu();
  // The notifier is added while the bar is disabled, and enabling the bar again is what makes it
  // listen to the new entry.
  Bar().SetEnabled(false);
  Bar()._notifiers.emplace_back(notifier);
  Bar().SetEnabled(true);
  // The order matters, as each event acts on the state left by the one before: an unknown event
  // after "input_block" has to leave the bar blocked.
  for (const auto& [event, interactable] : std::vector<std::pair<std::string, bool>>{
           {"input_block", false}, {"something_else", false}, {"input_unblock", true}}) {
    notifier->Notify(event);
    EXPECT_EQ(Bar()._canvasGroup->Interactable(), interactable) << event;
  }
}

// The scenes are switched on and were the last entry, but with no diorama there is nothing to
// show, so the menu falls back to the collection. The challenge's count of 100 is out of reach
// with two levels, which keeps its announcement away too.
TEST_F(MainMenuTest, WithoutADioramaTheScenesButtonIsHiddenAndNothingIsAnnounced) {
  remote->values["is_scenes_available"] = true;
  remote->values["completed_levels_count_to_unlock_challenge"] = 100;
  Start({{"First", 0, Levels("A", 2)}});
  Director::Inventory()->General().SetLastGameplayEntryPoint(GameplayEntryPoint::Scenes);
  Menu();
  Frames(4);
  EXPECT_FALSE(Bar().GetToggleButton(MainMenuTab::Scenes)->GetNode().ActiveSelf());
  EXPECT_EQ(Bar().CurrentTabType(), MainMenuTab::Collection);
  EXPECT_EQ(Stacks().Screens.Count(), 0U);
}

// All three announcements are due at once: two levels are complete, which is what the challenge
// and the garden need, and A3, the level after the last one started, is rewarded. The test then
// settles them one at a time, building a new menu after each, which fixes their order: challenge,
// scenes, rewarded level.
TEST_F(MainMenuTest, TheFirstFrameShowsAtMostOneAnnouncement) {
  remote->values["is_scenes_available"] = true;
  remote->values["completed_levels_count_to_unlock_challenge"] = 2;
  remote->values["is_rewarded_level_popup_available"] = true;
  dioramas = {{"garden", 2}};
  Start({{"First", 0, {{"A1"}, {"A2"}, {"A3", "Rewarded"}}}});
  Complete(2);
  Progress().SetLastStartedCollectionLevelId("A2");
  Menu();
  Frames(2);
  EXPECT_EQ(Announced(), MainMenuTab::DailyChallenge);
  EXPECT_EQ(Stacks().Screens.Count(), 1U);

  // The next menu: the challenge has been announced, the scenes are next.
  Director::Inventory()->Challenge().SetIsChallengeUnlocked(true);
  engine::Destroy(&Menu().GetNode());
  menu_ = nullptr;
  // The old announcement has to leave the stack, or Announced would find it before the new one.
  Stacks().Screens.At(0)->HideInternal();
  Frames(1);
  Menu();
  Frames(2);
  EXPECT_EQ(Announced(), MainMenuTab::Scenes);

  // Then the offer of the rewarded level that follows the last one started, unless it is opened.
  Director::Inventory()->Scenes().TrackIntroComplete();
  // False has to come first: marking A3 as in progress is not undone, and it is what makes the
  // offer go away in the second round.
  for (const bool inProgress : {false, true}) {
    engine::Destroy(&Menu().GetNode());
    menu_ = nullptr;
    while (Stacks().Screens.Count() > 0) Stacks().Screens.At(0)->HideInternal();
    Frames(1);
    if (inProgress) Progress().SetLevelInProgress("A3");
    Menu();
    Frames(2);
    EXPECT_EQ(Stacks().Screens.Count(), inProgress ? 0U : 1U);
    if (!inProgress) EXPECT_NE(dynamic_cast<UIRewardedLevelScreen*>(Stacks().Screens.At(0)), nullptr);
  }
}

}  // namespace
