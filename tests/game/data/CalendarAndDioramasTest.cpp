/*
 * Checks three parts of the content data without a ContentManager: how a challenge month turns
 * clock time into days, which dioramas a remote requirement table keeps and in what order, and
 * when a style change is published. The calendar takes the current time as an argument, so its
 * results do not depend on the machine's clock. In the style test the order of calls matters,
 * because a new name is compared with the one left by the call before.
 */
#include "data/DailyChallenge.h"
#include "data/SceneDioramasLookup.h"
#include "data/StylesManager.h"
#include "foundation/events/EventBusExtension.h"

#include "ContentFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Quarnel::Pellion;
using contenttest::FakeRemote;
using contenttest::Preset;
using Kind = DateTime::Kind;

DateTime At(int y, int mo, int d, int h, int mi = 0, int s = 0) {
  return DateTime::FromParts(y, mo, d, h, mi, s, Kind::Unspecified);
}

TEST(DailyChallenge, DaysChangeAtTheSwitchHourOfTheBeginDate) {
  DailyChallenge month;
  month.beginDate = At(2026, 3, 1, 5).Ticks();
  for (int d = 1; d <= 31; ++d) month.levels.push_back(Preset("m" + std::to_string(d)));
  // Position 6 is day 7 and position 9 is day 10, so the month now has an empty entry and a second
  // m5 for the lookups below to meet.
  month.levels[6] = nullptr;
  month.levels[9] = Preset("m5");

  EXPECT_EQ(month.SwitchHour(), 5);
  // The switch hour is taken off the clock: 03:00 on 4 March less 5 hours is 22:00 on 3 March,
  // still day 3. At 05:00 the result is midnight and day 4 begins.
  EXPECT_EQ(month.ShiftedNow(At(2026, 3, 4, 3)), At(2026, 3, 3, 22));
  EXPECT_EQ(month.ShiftedNow(At(2026, 3, 4, 3)).Day(), 3);
  EXPECT_EQ(month.ShiftedNow(At(2026, 3, 4, 5)).Day(), 4);
  EXPECT_TRUE(month.IsCurrentMonth(At(2026, 3, 4, 3)));
  EXPECT_TRUE(month.IsCurrentMonth(At(2026, 4, 1, 4)));  // still March by the switch hour
  EXPECT_TRUE(month.IsPastMonth(At(2026, 4, 1, 5)));
  EXPECT_EQ(month.DayStart(1), At(2026, 3, 1, 5));
  EXPECT_EQ(month.EndDate(), At(2026, 4, 1, 5));

  // Elapsed days are rounded up: exactly at the start gives 0, one second later 1, and 2.5 days on
  // 3 March at 17:00 gives 3. Two days and five hours before the start gives -2, so the count is
  // not held at zero, but it does stop at the 31 levels.
  const struct {
    DateTime now;
    int begun;
  } counts[] = {{At(2026, 2, 27, 0), -2},     {At(2026, 3, 1, 5), 0},  {At(2026, 3, 1, 5, 0, 1), 1},
                {At(2026, 3, 2, 5, 0, 1), 2}, {At(2026, 3, 3, 17), 3}, {At(2027, 1, 1, 0), 31}};
  for (const auto& c : counts) EXPECT_EQ(month.GetAvailableLevelsCount(c.now), c.begun) << c.now.ToIso();

  EXPECT_EQ(month.GetDayIndex("m5"), 4);  // the first of two positions
  // An unknown id gives 0, which is also the index of m1, so a caller needs IsContainsId to tell
  // the two apart.
  EXPECT_EQ(month.GetDayIndex("zz"), 0);
  EXPECT_FALSE(month.IsContainsId("m7"));  // its entry is empty
  // Indexes run from 0 to 30, so 31 is past the end, and entry 6 is empty. Both fall back to the
  // first id.
  EXPECT_EQ(month.GetIdByIndex(31), "m1");
  EXPECT_EQ(month.GetIdByIndex(6), "m1");
  EXPECT_EQ(month.GetIdByIndex(2), "m3");

  // The year counts as well: March 2025 is past in March 2026 although the month number is the
  // same.
  DailyChallenge past;
  past.beginDate = At(2025, 3, 1, 5).Ticks();
  EXPECT_TRUE(past.IsPastMonth(At(2026, 3, 10, 12)));
  EXPECT_FALSE(past.IsCurrentMonth(At(2026, 3, 10, 12)));
}

std::shared_ptr<SceneDioramaDescriptor> Scene(const std::string& id, const std::vector<std::string>& levels) {
  auto scene = std::make_shared<SceneDioramaDescriptor>();
  scene->id = id;
  // A value unlike the remote ones, so a test can see whether a requirement replaced it.
  scene->requiredLevel = 99;
  for (const auto& level : levels) scene->sequence.push_back(Preset(level));
  return scene;
}

TEST(SceneDioramasLookup, KeepsTheListedScenesOrderedByTheirRemoteRequirement) {
  const auto a = Scene("A", {"x", "a1"});
  const auto b = Scene("B", {"b0", "b1", "x", "b3", "b4", "x"});
  const auto c = Scene("C", {"c1"});
  // C has no requirement and is left out, while Z has no scene and is ignored. B with 10 comes
  // before A with 30, although A was passed first.
  FakeRemote remote({{"scenes_requirements", {{"B", 10}, {"A", 30}, {"Z", 1}}}});
  const SceneDioramasLookup lookup({a, b, c}, &remote);

  ASSERT_EQ(lookup.SceneDioramas().size(), 2u);
  EXPECT_EQ(lookup.SceneDioramas()[0], b);
  EXPECT_EQ(b->RequiredLevel(), 10);
  EXPECT_EQ(a->RequiredLevel(), 30);
  EXPECT_EQ(c->RequiredLevel(), 99);

  std::shared_ptr<SceneDioramaDescriptor> found;
  // Starts at neither expected result, so the failed lookup further down is seen to write -1
  // rather than leave the old index.
  int index = 7;
  // Both scenes hold x. B is first by requirement and has x at 2 and 5, so the earliest match is B
  // at 2.
  EXPECT_TRUE(lookup.TryGetLevelIndexInSceneDiorama("x", found, index));
  EXPECT_EQ(found, b);
  EXPECT_EQ(index, 2);
  EXPECT_FALSE(lookup.TryGetLevelIndexInSceneDiorama("c1", found, index));
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(index, -1);
  EXPECT_FALSE(lookup.TryGetSceneDioramaDescriptorBySceneID("C", found));

  // A missing table and a null one both mean that no scene is kept, not that the scenes fall back
  // to their own requirements.
  for (const nlohmann::json& absent : {nlohmann::json::object(), nlohmann::json{{"scenes_requirements", nullptr}}}) {
    FakeRemote none(absent);
    EXPECT_TRUE(SceneDioramasLookup({a, b, c}, &none).SceneDioramas().empty());
  }
}

struct StyleListener : engine::Object {
  std::vector<std::string> seen;
  void OnStyle(const StyleChangeEvent& event) { seen.push_back(event.Style); }
};

TEST(StylesManager, PublishesOnlyAChangeOfName) {
  StylesManager styles("dark");
  EXPECT_EQ(styles.ActiveStyle(), "dark");
  auto listener = std::make_shared<StyleListener>();
  Quarnel::Foundation::EventBusExtension::SubscribeExact(*styles.EventBus(), listener.get(), &StyleListener::OnStyle);
  // Repeating the current name publishes nothing. The comparison is case sensitive, so "Dark"
  // after "dark" counts as a change.
  styles.ApplyStyle("dark");
  styles.ApplyStyle("Dark");
  styles.ApplyStyle("default");
  EXPECT_EQ(listener->seen, (std::vector<std::string>{"Dark", "default"}));
}

}  // namespace
