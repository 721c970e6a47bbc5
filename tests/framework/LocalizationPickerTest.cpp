/*
 * Checks that a picker component replaces a label's authored text only when the localization
 * service has a translation for its id. An offline SDK serves one small English table, the service
 * is bound into the host's container, and the nodes built after that get their texts through it.
 */
#include "engine/Engine.h"
#include "engine/device/Clock.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "foundation/host/AppHost.h"
#include "foundation/host/AppHostSettings.h"
#include "foundation/localization/ILocalizationService.h"
#include "foundation/services/ServiceDescriptor.h"
#include "modules/movasi/IMovasiSdk.h"
#include "modules/movasi/LocalizationPickers.h"
#include "modules/movasi/MovasiLocalizationService.h"
#include "modules/movasi/OfflineMovasiSdk.h"

#include <gtest/gtest.h>

namespace {
using namespace Quarnel::Foundation;
using namespace Quarnel::Modules::MovasiSDK;

class StepClock final : public engine::Clock {
 public:
  double Seconds() const override { return 0; }
  engine::WallTime Now() const override { return {}; }
};

TEST(LocalizationPickerTest, APickerKeepsItsAuthoredTextWithoutATranslation) {
  StepClock clock;
  // The engine is given a pointer to the clock, so the clock is declared first and destroyed last.
  engine::Engine run{engine::Device{.clock = &clock}};
  MovasiSdk::Install(std::make_shared<OfflineMovasiSdk>(MovasiGameConfig{}, [](std::string_view language) {
    return language == "en" ? std::optional<std::string>(R"({"play": "Play now"})") : std::nullopt;
  }));
  AppHost::Configure();
  ServiceContainerExtension::CreateServiceDescriptor(*AppHost::ServiceContainer(),
                                                     std::make_shared<MovasiLocalizationService>())
      .BindTo<ILocalizationService>()
      .Add();
  SetCultureOverride("en");

  const auto make = [](const std::string& id) {
    auto* node = engine::Node::Create(id);
    // Activation is held back until the label has its text and the picker its id, so both are in
    // place when the node goes live.
    node->SetActive(false);
    node->AddComponent<engine::ui::Label>()->SetText("Authored");
    node->AddComponent<MovasiLocalizationPicker>()->localizationId = id;
    node->SetActive(true);
    return node->GetComponent<engine::ui::Label>();
  };
  EXPECT_EQ(make("play")->Text(), "Play now");
  EXPECT_EQ(make("unknown")->Text(), "Authored");  // the SDK answers with the id itself
}

}  // namespace
