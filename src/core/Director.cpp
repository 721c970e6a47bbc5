/*
 * Holds the game's shared managers in one Root and builds them in two steps. ConfigureAsync loads
 * the inventory and styles over the data folder and moves the state from Configuring to
 * Configured; Initialize then creates the managers that depend on the settings and the host, and
 * ends at Initialized. Every accessor goes through TheRoot, so a running engine and code outside
 * one see different roots. Destroy and Reset both swap in a fresh Root, but Destroy carries the
 * state and data folder over.
 */
#include "core/Director.h"

#include "core/SoundsManager.h"
#include "data/ContentManager.h"
#include "data/ContentSettings.h"
#include "data/StylesManager.h"
#include "engine/Engine.h"
#include "engine/Errors.h"
#include "engine/assets/Assets.h"
#include "engine/async/Scheduler.h"
#include "engine/device/Display.h"
#include "engine/device/FileSystem.h"
#include "flow/PlaygroundsManager.h"
#include "foundation/events/EventBus.h"
#include "foundation/host/AppHost.h"
#include "foundation/remoteconfig/IRemoteConfig.h"
#include "foundation/remoteconfig/RemoteConfigKeys.h"
#include "foundation/services/ServiceContainer.h"
#include "modules/notifications/NotificationsManager.h"
#include "save/InventoryManager.h"
#include "save/SaverJsonCompressed.h"
#include "tutorial/TutorialController.h"
#include "utils/helpers/Helpers.h"
#include "utils/ui/UIScreensBase.h"

namespace Quarnel::Pellion {
namespace {

// What the loaded puzzles and models may take before those that nothing holds are let go.
constexpr std::size_t kLoadedAssetsBudgetKB = 5120;

// The default values are the unstarted state that Destroy and Reset assign. That assignment
// replaces members in declaration order, so the event bus is let go first and the state changes
// last.
struct Root {
  std::shared_ptr<Foundation::IEventBus> eventBus;
  std::shared_ptr<Foundation::IServiceContainer> container;
  std::shared_ptr<const GlobalSettings> globalSettings;
  std::shared_ptr<PlaygroundsManager> playgrounds;
  std::shared_ptr<TutorialController> tutorial;
  std::shared_ptr<ContentManager> content;
  std::shared_ptr<SoundsManager> sounds;
  std::shared_ptr<Foundation::UI::UIManager> ui;
  std::shared_ptr<StylesManager> styles;
  std::shared_ptr<InventoryManager> inventory;
  std::shared_ptr<Modules::NotificationsManager> notifications;
  std::shared_ptr<Foundation::Utils::DeviceInfo> deviceInfo;
  std::shared_ptr<engine::FileSystem> dataFolder;
  DirectorState state = DirectorState::NonConfigured;
};

// One root per run of the engine; outside a run (plain unit tests), one for the process.
Root& TheRoot() {
  if (auto* run = engine::RunState::TryCurrent()) return run->Get<Root>();
  static Root outside;
  return outside;
}

}  // namespace

// The manager getters return shared owners, so an object a caller still holds survives a setter or
// Destroy that replaces it in the root.
std::shared_ptr<Foundation::IEventBus> Director::EventBus() { return TheRoot().eventBus; }
void Director::SetEventBus(std::shared_ptr<Foundation::IEventBus> value) { TheRoot().eventBus = std::move(value); }
std::shared_ptr<Foundation::IServiceContainer> Director::Container() { return TheRoot().container; }
void Director::SetContainer(std::shared_ptr<Foundation::IServiceContainer> value) {
  TheRoot().container = std::move(value);
}
std::shared_ptr<const GlobalSettings> Director::GlobalSettings() { return TheRoot().globalSettings; }
void Director::SetGlobalSettings(std::shared_ptr<const Pellion::GlobalSettings> value) {
  TheRoot().globalSettings = std::move(value);
}
std::shared_ptr<PlaygroundsManager> Director::Playgrounds() { return TheRoot().playgrounds; }
void Director::SetPlaygrounds(std::shared_ptr<PlaygroundsManager> value) { TheRoot().playgrounds = std::move(value); }
std::shared_ptr<TutorialController> Director::Tutorial() { return TheRoot().tutorial; }
void Director::SetTutorial(std::shared_ptr<TutorialController> value) { TheRoot().tutorial = std::move(value); }
std::shared_ptr<ContentManager> Director::Content() { return TheRoot().content; }
void Director::SetContent(std::shared_ptr<ContentManager> value) { TheRoot().content = std::move(value); }
std::shared_ptr<SoundsManager> Director::Sounds() { return TheRoot().sounds; }
void Director::SetSounds(std::shared_ptr<SoundsManager> value) { TheRoot().sounds = std::move(value); }
std::shared_ptr<Foundation::UI::UIManager> Director::UI() { return TheRoot().ui; }
void Director::SetUI(std::shared_ptr<Foundation::UI::UIManager> value) { TheRoot().ui = std::move(value); }
std::shared_ptr<StylesManager> Director::Styles() { return TheRoot().styles; }
void Director::SetStyles(std::shared_ptr<StylesManager> value) { TheRoot().styles = std::move(value); }
std::shared_ptr<InventoryManager> Director::Inventory() { return TheRoot().inventory; }
void Director::SetInventory(std::shared_ptr<InventoryManager> value) { TheRoot().inventory = std::move(value); }
std::shared_ptr<Modules::NotificationsManager> Director::Notifications() { return TheRoot().notifications; }
void Director::SetNotifications(std::shared_ptr<Modules::NotificationsManager> value) {
  TheRoot().notifications = std::move(value);
}
std::shared_ptr<Foundation::Utils::DeviceInfo> Director::DeviceInfo() { return TheRoot().deviceInfo; }
void Director::SetDeviceInfo(std::shared_ptr<Foundation::Utils::DeviceInfo> value) {
  TheRoot().deviceInfo = std::move(value);
}
DirectorState Director::State() { return TheRoot().state; }
void Director::SetState(DirectorState value) { TheRoot().state = value; }
std::shared_ptr<engine::FileSystem> Director::DataFolder() {
  // A folder set through SetDataFolder wins; otherwise the engine's is looked up on each call
  // until one is found, then remembered.
  if (!TheRoot().dataFolder) {
    // The device outlives the run, so the root only borrows it.
    auto* engine = engine::Engine::TryCurrent();
    if (engine && engine->GetDevice().files) {
      // The aliasing constructor with an empty owner makes a pointer that is non-null but frees
      // nothing, so its use count is 0 and it must not be used after the device is gone.
      TheRoot().dataFolder = std::shared_ptr<engine::FileSystem>(std::shared_ptr<void>(), engine->GetDevice().files);
    }
  }
  return TheRoot().dataFolder;
}
void Director::SetDataFolder(std::shared_ptr<engine::FileSystem> value) { TheRoot().dataFolder = std::move(value); }

// The test is for equality, not for having got that far: waiting for Configured when the state is
// already Initialized does not complete at once.
engine::Task<> Director::WaitForState(DirectorState state, engine::CancellationToken token) {
  while (State() != state && !token.IsCancellationRequested()) co_await engine::NextFrame();
}

engine::Task<> Director::ConfigureAsync(std::shared_ptr<const Pellion::GlobalSettings> settings) {
  // Set before the load suspends, so other code can see that start-up is under way. If a step
  // below throws, the state stays at Configuring.
  SetState(DirectorState::Configuring);
  SetGlobalSettings(std::move(settings));
  SetEventBus(std::make_shared<Foundation::EventBus>());
  SetContainer(std::make_shared<Foundation::ServiceContainer>());
  auto saver = GetSaver();
  auto loader = GetLoader();
  SetInventory(co_await InventoryManager::LoadInventory(saver, loader, DataFolder()));
  // Needs the inventory stored just above, since the starting style is read from it.
  SetStyles(std::make_shared<StylesManager>(Inventory()->General().Style()));
  SetState(DirectorState::Configured);
}

void Director::Initialize() {
  const auto settings = GlobalSettings();
  if (!settings) throw engine::InvalidOperationError("Director isn't configured!");
  const bool host = Foundation::AppHost::State() != Foundation::AppHostState::NotConfigured;
  // Without a configured host there is no remote config, and the remote reads below are skipped.
  const auto remote = host ? Foundation::AppHost::RemoteConfig() : nullptr;
  const auto inventory = Inventory();
  SetPlaygrounds(std::make_shared<PlaygroundsManager>());
  SetContent(
      std::make_shared<ContentManager>(settings, remote.get(), inventory ? inventory->ProgressRecord() : nullptr));
  auto* engine = engine::Engine::TryCurrent();
  SetSounds(std::make_shared<SoundsManager>(engine ? engine->GetDevice().audio : nullptr, &settings->Sounds()));
  SetUI(Foundation::UI::UIManager::MakeAddressable());
  SetTutorial(std::make_shared<TutorialController>());
  const auto* display = engine ? engine->GetDevice().display : nullptr;
  const glm::ivec2 size = display ? display->Size() : glm::ivec2(1080, 2160);
  SetDeviceInfo(std::make_shared<Foundation::Utils::DeviceInfo>(size.x, size.y));
  // Everything above is built before any remote value is read.
  std::string style;
  if (remote && inventory && remote->TryGetValue(Foundation::RemoteConfigKeys::Style, style)) {
    inventory->General().SetStyle(style);
  }
  // Starts as false so that a missing remote value leaves notifications off.
  bool notifications = false;
  if (remote) remote->TryGetValue(Foundation::RemoteConfigKeys::IsPushNotificationsEnabled, notifications);
  // The conditional yields a temporary, which the const reference keeps alive to the end of the
  // method. The notifications manager is given the objects its pointers lead to, not the temporary
  // itself.
  const auto& device = engine ? engine->GetDevice() : engine::Device{};
  if (notifications && device.notifications && device.clock) {
    SetNotifications(std::make_shared<Modules::NotificationsManager>(*device.notifications, *device.clock));
  }
  if (engine) {
    engine->GetTime().SetTargetFrameRate(60);
    // The budget is passed in bytes: 5120 KB times 1024 is 5,242,880.
    engine::Assets::Current().SetMemoryBudget(kLoadedAssetsBudgetKB * 1024);
  }
  // Comes last, so a coroutine waiting for Initialized finds the managers made above in place.
  SetState(DirectorState::Initialized);
}

std::shared_ptr<ISaver> Director::GetSaver() {
  // DataFolder() tries the running engine when none was set, so this throws only when neither the
  // app nor an engine supplied a folder.
  if (!DataFolder()) throw engine::InvalidOperationError("Director has no data folder");
  return std::make_shared<SaverJsonCompressed>(DataFolder());
}

std::shared_ptr<ILoader> Director::GetLoader() {
  if (!DataFolder()) throw engine::InvalidOperationError("Director has no data folder");
  return std::make_shared<LoaderJsonCompressed>(DataFolder());
}

void Director::Destroy() {
  // Both are read before the root is replaced; the folder is kept so that GetSaver and GetLoader
  // go on working.
  const DirectorState state = State();
  const auto folder = DataFolder();
  TheRoot() = Root{};
  TheRoot().state = state;
  TheRoot().dataFolder = folder;
}

// Drops the data folder as well, so an app that set its own must set it again; otherwise the next
// lookup takes the running engine's.
void Director::Reset() { TheRoot() = Root{}; }

}  // namespace Quarnel::Pellion
