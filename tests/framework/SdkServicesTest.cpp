/*
 * Exercises the SDK-backed services and the host's facades against an offline SDK that records the
 * calls it gets. A test drives a service or facade, then takes the recorded calls and compares
 * their names and JSON details. Taking them also empties the record, so a test does it beforehand
 * to leave out earlier calls. Work that waits goes on only when the fixture's scheduler is
 * resumed, which lets a test look at the state before and after.
 */
#include "foundation/advertising/IAdvertising.h"
#include "foundation/analytics/IAnalytics.h"
#include "foundation/identification/IIdentification.h"
#include "foundation/localization/ILocalizationService.h"
#include "foundation/remoteconfig/IRemoteConfig.h"
#include "foundation/services/ServiceDescriptor.h"
#include "framework/HostFixture.h"
#include "modules/movasi/MovasiAnalyticsService.h"
#include "modules/movasi/MovasiLocalizationService.h"
#include "modules/movasi/MovasiServicesInitializer.h"
#include "testkit/LogCapture.h"
#include "utils/timing/DeltaTimeMarker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using namespace Quarnel::Foundation;
using namespace Quarnel::Modules::MovasiSDK;

class SdkServicesTest : public testkit::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    Configure();
  }
  // The SDK call that one event became.
  nlohmann::json Sent(std::string key, const AnalyticsParameters& parameters) {
    GenericAnalyticsEvent event{std::move(key)};
    for (const auto& [name, value] : parameters) event.AddParameter(name, value);
    // Empties the record, so the count below covers only the event sent next.
    sdk->TakeCalls();
    MovasiAnalyticsService::SendEvent(*sdk, event);
    const auto calls = sdk->TakeCalls();
    EXPECT_EQ(calls.size(), 1U);
    // The expectation above reports a wrong count but does not stop the function, so an empty list
    // is handled here instead of being indexed.
    return calls.empty() ? nlohmann::json() : nlohmann::json{{"call", calls[0].name}, {"detail", calls[0].detail}};
  }
};

TEST_F(SdkServicesTest, AGenericEventIsLoggedInOrderAndReachesNoService) {
  LogModules(static_cast<int>(LoggingModules::Analytics));
  AppHost::Analytics()->CreateEvent("level_start")->AddParameter("id", "forest").AddParameter("number", 3).Send();
  AppHost::Analytics()->SetUserProperty("music", true);
  EXPECT_EQ(logger->lines,
            (std::vector<std::string>{
                "[Foundation.Analytics] sending event 'level_start' with parameters:\n\rid - forest\n\rnumber - 3\n\r",
                "[Foundation.Analytics] setting user property 'music' with value: True"}));
  // No analytics service is bound here, so the facade writes its log lines and the SDK sees
  // nothing.
  EXPECT_TRUE(sdk->TakeCalls().empty());
}

TEST_F(SdkServicesTest, SdkEventsMapOntoTrackingCalls) {
  using J = nlohmann::json;
  // The text "12" becomes the number 12, and the fields that the event does not give are sent as 0
  // or empty text.
  EXPECT_EQ(Sent("level_completed", {{"id", "a"}, {"number", "12"}}),
            (J{{"call", "level_completed"},
               {"detail",
                {{"tag", "a"}, {"level", 12}, {"score", 0}, {"extra", ""}, {"parameter1", 0}, {"parameter2", ""}}}}));
  // Text that does not start as a number gives level 0 instead of failing.
  EXPECT_EQ(Sent("level_started", {{"number", "x12"}})["detail"]["level"], 0);
  // The two spellings take different paths. "rewarded_offser" becomes the rewarded_offer call with
  // its placement in "place", while "rewarded_offer" below goes out in the generic form, whose
  // four fields have no room for the placement.
  EXPECT_EQ(Sent("rewarded_offser", {{"placement", "hint"}}),
            (J{{"call", "rewarded_offer"}, {"detail", {{"place", "hint"}, {"extra", ""}}}}));
  EXPECT_EQ(Sent("rewarded_offer", {{"placement", "hint"}}),
            (J{{"call", "rewarded_offer"}, {"detail", {{"int1", 0}, {"int2", 0}, {"text1", ""}, {"text2", ""}}}}));
  EXPECT_EQ(Sent("app_open", {}), (J{{"call", "app_open"}, {"detail", J::object()}}));
  // In the generic form, fields are filled by parameter name: "string_param_2" goes to text2, and
  // the other three keep their empty values.
  EXPECT_EQ(Sent("custom", {{"string_param_2", "t"}})["detail"],
            (J{{"int1", 0}, {"int2", 0}, {"text1", ""}, {"text2", "t"}}));
  // The object passes through with its structure intact. When the event does not carry it, the
  // field is still there but null.
  EXPECT_EQ(Sent("chunk_completed", {{"custom_data", {{"k", 1}}}})["detail"]["custom_data"], (J{{"k", 1}}));
  EXPECT_TRUE(Sent("chunk_completed", {})["detail"]["custom_data"].is_null());
  EXPECT_EQ(Sent("chunk_started", {{"id", "c"}, {"number", 4}})["detail"]["number"], 4);
}

TEST_F(SdkServicesTest, TheSdkStepRegistersItsServicesAndWaitsForTheSdk) {
  MovasiServicesInitializer step;
  step.isLocalizationEnabled = false;
  // The services are registered before the step starts to wait, so they can be looked up while the
  // SDK has not started yet.
  auto run = step.Initialize();
  EXPECT_NE(Container().GetService<MovasiAnalyticsService>(), nullptr);
  // The service is registered under its own class and not as IAnalyticsService, so generic events
  // do not reach it.
  EXPECT_FALSE(Container().GetServices<IAnalyticsService>().has_value());
  EXPECT_EQ(Container().GetService<ILocalizationService>(), nullptr);
  std::string text;
  std::optional<FontAsset> font;
  // With localization switched off no service is registered for it, and the facade answers false
  // instead of failing.
  EXPECT_FALSE(AppHost::Localization()->TryGetValue("en", "title", false, text, font));
  int hints = 0;
  EXPECT_TRUE(AppHost::RemoteConfig()->TryGetValue("hints_for_reward", hints));  // answers while waiting
  EXPECT_EQ(hints, 2);
  // Resuming before the SDK has started must leave the step waiting. It finishes on the first pass
  // after Start.
  scheduler.ResumeWaiting();
  EXPECT_FALSE(run.IsDone());
  sdk->Start({});
  scheduler.ResumeWaiting();
  EXPECT_TRUE(run.IsSucceeded());
}

TEST_F(SdkServicesTest, TheAdvertisingFacadeHasNothingBehindIt) {
  // Both variables start away from the expected results, to show that the call overwrites them
  // even though it answers false.
  glm::vec2 size{5, 5};
  auto position = BannerPosition::Top;
  EXPECT_FALSE(AppHost::Advertising()->IsBannerDisplaying(size, position));
  EXPECT_EQ(size, glm::vec2(0, 0));
  EXPECT_EQ(position, BannerPosition::Bottom);
  // A null callback is accepted here.
  AppHost::Advertising()->ShowInterstitial(nullptr);
  auto result = RewardedVideoResult::Succeeded;
  // The callback runs before the call returns, so the result can be checked on the next line.
  AppHost::Advertising()->ShowRewardedVideo([&](RewardedVideoResult r) { result = r; });
  EXPECT_EQ(result, RewardedVideoResult::NotAvailable);
  EXPECT_FALSE(AppHost::Identification()->IsAvailable());
  EXPECT_FALSE(AppHost::Identification()->UserID().has_value());
}

TEST_F(SdkServicesTest, TheRewardedPlaceholderEarnsOnlyWhenItsCountdownEnds) {
  EXPECT_FALSE(sdk->IsRewardedVideoAvailable("hint"));  // no panel installed
  std::vector<RewardedPanelRequest> panels;
  // An installed panel makes videos available. The requests are kept so that the test can close
  // each one by hand, in place of a real countdown.
  sdk->SetRewardedPanel([&](RewardedPanelRequest request) { panels.push_back(std::move(request)); });
  ASSERT_TRUE(sdk->IsRewardedVideoAvailable("hint"));
  std::vector<bool> results;
  // Two requests are open at once, each with its own close function, so ending one must not settle
  // the other.
  sdk->ShowRewardedVideo("hint", [&](bool earned) { results.push_back(earned); });
  sdk->ShowRewardedVideo("hint", [&](bool earned) { results.push_back(earned); });
  ASSERT_EQ(panels.size(), 2U);
  panels[0].close(false);  // closed early
  // Only the first close of a request counts. The early one has already reported false, so this
  // call adds no entry and the results end up as false, then true.
  panels[0].close(true);   // the countdown of a closed panel counts no more
  panels[1].close(true);
  EXPECT_EQ(results, (std::vector<bool>{false, true}));

  // A simulated device's advertisements end by themselves, a frame later.
  sdk->SetRewardedOffer(RewardedOffer::Skipped);
  sdk->SetInterstitialOffer(InterstitialOffer::Shown);
  bool closed = false;
  // A skipped video still calls back, with earned set to false, so the last result is false.
  sdk->ShowRewardedVideo("day", [&](bool earned) { results.push_back(earned); });
  sdk->ShowInterstitial("segment", [&] { closed = true; });
  // The callback is not run inside the call: it waits until the scheduler is resumed.
  EXPECT_FALSE(closed);
  scheduler.ResumeWaiting();
  EXPECT_TRUE(closed);
  EXPECT_EQ(results.back(), false);
  EXPECT_FALSE(sdk->TakeCalls().empty());
}

// The rating prompt is recorded, and shown by the game's panel once one is installed.
TEST_F(SdkServicesTest, TheRatingPromptIsRecordedAndShowsThePanel) {
  sdk->TakeCalls();
  int shown = 0;
  sdk->ShowRatingPrompt();  // no panel yet: recorded, nothing shows
  sdk->SetRatingPanel([&] { ++shown; });
  sdk->ShowRatingPrompt();
  EXPECT_EQ(shown, 1);
  std::vector<std::string> prompts;
  for (const auto& call : sdk->TakeCalls()) {
    // The record may hold other kinds of calls, so only those of the rating kind are compared.
    if (call.kind == "rating") prompts.push_back(call.name + " " + call.detail.dump());
  }
  EXPECT_EQ(prompts, (std::vector<std::string>{R"(prompt {"shown":false})", R"(prompt {"shown":true})"}));
}

TEST_F(SdkServicesTest, LocalizedTextsFollowTheCulture) {
  struct Case {
    const char* culture;
    MovasiLanguage language;
  };
  // The region is ignored, so "pt-BR" gives Portuguese. The codes "no", "nb" and "nn" share one
  // language, while "vi" and the empty culture fall back to English.
  for (const auto& [culture, language] : {Case{"pt-BR", MovasiLanguage::Portuguese},
                                          Case{"en-US", MovasiLanguage::English}, Case{"vi", MovasiLanguage::English},
                                          Case{"no", MovasiLanguage::Norwegian}, Case{"nb", MovasiLanguage::Norwegian},
                                          Case{"nn", MovasiLanguage::Norwegian}, Case{"", MovasiLanguage::English}}) {
    EXPECT_EQ(MovasiLocalizationService::GetLanguageFromCulture(culture), language) << culture;
  }
  auto tables = std::make_shared<OfflineMovasiSdk>(MovasiGameConfig{},
                                                   [](std::string_view language) -> std::optional<std::string> {
                                                     if (language == "en")
                                                       return R"({"done": "Level {0}\\nCompleted!", "only_en": "Hi"})";
                                                     if (language == "de")
                                                       return R"({"done": "Level {0}\\nGeschafft!"})";
                                                     return std::nullopt;
                                                   });
  MovasiSdk::Install(tables);
  auto settings = std::make_shared<LocalizationSettings>();
  settings->fontFallBack = "fallback";
  settings->fontFallBackBold = "fallback-bold";
  settings->languageSettings.push_back({MovasiLanguage::German, "de-regular", "de-bold"});
  LocalizationSettings::Provide(settings);
  MovasiLocalizationService service;
  std::string text;
  std::optional<FontAsset> font;
  ASSERT_TRUE(service.TryGetValue("de-DE", "done", true, text, font));
  // The table holds a backslash followed by the letter n, since the doubled backslash in the JSON
  // stands for a single one. The service turns that pair into a real line break.
  EXPECT_EQ(text, "Level {0}\nGeschafft!");
  EXPECT_EQ(font, "de-bold");
  // The German table exists but lacks this key, so the fallback works key by key and not just for
  // whole languages.
  ASSERT_TRUE(service.TryGetValue("de", "only_en", false, text, font));  // English stands in
  EXPECT_EQ(text, "Hi");
  ASSERT_TRUE(service.TryGetValue("fr", "done", true, text, font));
  // French has no entry in the settings, and the bold flag picks the bold one of the two fallback
  // faces.
  EXPECT_EQ(font, "fallback-bold");
  // The read switches the SDK to the requested language, even though there is no table for French.
  EXPECT_EQ(tables->Language(), "fr");
  // The settings are shared state outside the fixture, so they are cleared here to keep them from
  // later tests.
  LocalizationSettings::Provide(nullptr);
}

// A language in a script that the shipped faces lack needs only its faces named in the settings file.
TEST_F(SdkServicesTest, LocalizationSettingsFileNamesEachLanguagesFacesAndRefusesWhatItCannotUse) {
  // The entries show the two accepted spellings of the keys: "font" with "fontBold", and
  // "fontResourcesPath" with "fontBoldResourcesPath".
  const auto settings = LocalizationSettings::Parse(
      R"({"fontFallBack": "Regular", "fontFallBackBold": "Bold", "languageSettings": [
            {"language": "ru", "font": "Regular", "fontBold": "Bold"},
            {"language": "th", "fontResourcesPath": "Thai-Regular.ttf", "fontBoldResourcesPath": "Thai-Bold.ttf"}]})",
      "LocalizationSettings.json");
  EXPECT_EQ(settings->GetLanguageFont(MovasiLanguage::Russian, true), "Bold");
  EXPECT_EQ(settings->GetLanguageFont(MovasiLanguage::Thai, false), "Thai-Regular.ttf");
  EXPECT_EQ(settings->GetLanguageFont(MovasiLanguage::Thai, true), "Thai-Bold.ttf");
  // Greek is not listed, so it gets the regular fallback face.
  EXPECT_EQ(settings->GetLanguageFont(MovasiLanguage::Greek, false), "Regular");
  struct Case {
    const char* text;
    const char* message;
  };
  // Each text breaks one rule and must be refused as a whole instead of being filled up with
  // defaults. Entries are counted from 1 in the messages, and a missing bold face is reported as
  // "fontBoldResourcesPath" even when the entry uses the shorter spelling for the other face.
  for (const auto& [text, message] : {
           Case{"{", "not valid JSON"},
           Case{"[]", "expected a JSON object"},
           Case{R"({"fontFallBackBold": "Bold", "languageSettings": []})", R"(the file has no "fontFallBack")"},
           Case{R"({"fontFallBack": "Regular", "fontFallBackBold": "Bold"})", R"("languageSettings" is not a list)"},
           Case{R"({"fontFallBack": "Regular", "fontFallBackBold": "", "languageSettings": []})",
                R"("fontFallBackBold" of the file is not the name of a face)"},
           Case{R"({"fontFallBack": "Regular", "fontFallBackBold": "Bold", "languageSettings": [
                  {"language": "xx", "font": "Regular", "fontBold": "Bold"}]})",
                R"(entry 1 of languageSettings has no known two-letter "language")"},
           Case{R"({"fontFallBack": "Regular", "fontFallBackBold": "Bold", "languageSettings": [
                  {"language": "de", "font": "Regular"}]})",
                R"(entry 1 of languageSettings has no "fontBoldResourcesPath")"},
       }) {
    try {
      LocalizationSettings::Parse(text, "fonts/LocalizationSettings.json");
      ADD_FAILURE() << text;
    } catch (const LocalizationSettingsError& error) {
      // The message starts with the name passed as the second argument, so the reader can tell
      // which file was refused.
      EXPECT_TRUE(std::string(error.what()).starts_with("fonts/LocalizationSettings.json: ")) << error.what();
      EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
    }
  }
}

TEST_F(SdkServicesTest, DeltaTimeMarkersReportOnceConfiguredAndIgnoreMisuse) {
  AppHost::Reset();  // not configured
  // A marker used while the host is not configured must do no harm, and its time must not be sent
  // later, once the host is ready.
  Utils::DeltaTimeMarker early{"initial_loading"};
  early.Begin();
  early.End();
  AppHost::SetLogging(logger);
  Configure();
  EXPECT_TRUE(sdk->TakeCalls().empty());

  // Bound here because the marker's report goes to the SDK through this service, which the fixture
  // does not register.
  ServiceContainerExtension::CreateServiceDescriptor(Container(), std::make_shared<MovasiAnalyticsService>())
      .BindTo<MovasiAnalyticsService>()
      .Add();
  Utils::DeltaTimeMarker marker{"save_save_generalData"};
  marker.Begin();
  // The repeated Begin and End each log a message and do nothing more, so the four calls yield a
  // single report.
  marker.Begin();
  marker.End();
  marker.End();
  EXPECT_TRUE(testkit::LoggedContains("Delta time performance marker is already started!"));
  EXPECT_TRUE(testkit::LoggedContains("Delta time performance marker is already finished!"));
  const auto calls = sdk->TakeCalls();
  ASSERT_EQ(calls.size(), 1U);
  EXPECT_EQ(calls[0].name, "perf_delta_time");
  // The report travels as JSON text inside the first text field of the generic call, so it has to
  // be parsed a second time.
  const auto data = nlohmann::json::parse(calls[0].detail["text1"].get<std::string>());
  EXPECT_EQ(data["name"], "save_save_generalData");
  EXPECT_TRUE(data["delta"].is_string());
  // The dot must be third from the end, which means two decimals: "0.02" has four characters and
  // its dot at index 1. A decimal comma would fail as well.
  EXPECT_EQ(data["delta"].get<std::string>().find('.'), data["delta"].get<std::string>().size() - 3);
}

}  // namespace
