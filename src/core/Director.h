#pragma once
// The static root of the game. Its properties are written during start-up only (ConfigureAsync, then
// Initialize) and read everywhere; until then they read as null. They belong to one run of the engine:
// Reset drops them so that a test can start again in the same process.
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"

#include <memory>

namespace engine {
class FileSystem;
}
namespace Quarnel::Foundation {
class IEventBus;
class IServiceContainer;
}  // namespace Quarnel::Foundation
namespace Quarnel::Foundation::Utils {
class DeviceInfo;
}
namespace Quarnel::Foundation::UI {
class UIManager;
}
namespace Quarnel::Modules {
class NotificationsManager;
}

namespace Quarnel::Pellion {

class GlobalSettings;
class ContentManager;
class PlaygroundsManager;
class TutorialController;
class SoundsManager;
class StylesManager;
class InventoryManager;
class ISaver;
class ILoader;

enum class DirectorState { NonConfigured = 0, Configuring = 1, Configured = 2, Initialized = 3 };

class Director {
 public:
  Director() = delete;

  static std::shared_ptr<Foundation::IEventBus> EventBus();
  static void SetEventBus(std::shared_ptr<Foundation::IEventBus> value);
  static std::shared_ptr<Foundation::IServiceContainer> Container();
  static void SetContainer(std::shared_ptr<Foundation::IServiceContainer> value);
  static std::shared_ptr<const GlobalSettings> GlobalSettings();
  static void SetGlobalSettings(std::shared_ptr<const Pellion::GlobalSettings> value);
  static std::shared_ptr<PlaygroundsManager> Playgrounds();
  static void SetPlaygrounds(std::shared_ptr<PlaygroundsManager> value);
  static std::shared_ptr<TutorialController> Tutorial();
  static void SetTutorial(std::shared_ptr<TutorialController> value);
  static std::shared_ptr<ContentManager> Content();
  static void SetContent(std::shared_ptr<ContentManager> value);
  static std::shared_ptr<SoundsManager> Sounds();
  static void SetSounds(std::shared_ptr<SoundsManager> value);
  // The screen stack: screens and loaders created by id.
  static std::shared_ptr<Foundation::UI::UIManager> UI();
  static void SetUI(std::shared_ptr<Foundation::UI::UIManager> value);
  static std::shared_ptr<StylesManager> Styles();
  static void SetStyles(std::shared_ptr<StylesManager> value);
  static std::shared_ptr<InventoryManager> Inventory();
  static void SetInventory(std::shared_ptr<InventoryManager> value);
  // Made only when the remote switch is on; nothing reads it, it keeps the reminders' manager alive.
  static std::shared_ptr<Modules::NotificationsManager> Notifications();
  static void SetNotifications(std::shared_ptr<Modules::NotificationsManager> value);
  static std::shared_ptr<Foundation::Utils::DeviceInfo> DeviceInfo();
  static void SetDeviceInfo(std::shared_ptr<Foundation::Utils::DeviceInfo> value);
  static DirectorState State();
  static void SetState(DirectorState value);

  // The app's data folder, given by the app before start-up (by default the running engine's); the saves
  // live there.
  static std::shared_ptr<engine::FileSystem> DataFolder();
  static void SetDataFolder(std::shared_ptr<engine::FileSystem> value);

  // Completes when State equals `state` or `token` is cancelled (successfully in both cases), checking
  // once a frame; at once when it already holds.
  static engine::Task<> WaitForState(DirectorState state, engine::CancellationToken token);

  // Loads the saves: bus and container, the inventory (migration first), the style manager.
  static engine::Task<> ConfigureAsync(std::shared_ptr<const Pellion::GlobalSettings> settings);

  // Builds the rest once the host's services are up: the playgrounds, the content catalogue (reading the
  // progression now), the sound manager, the screen stack, the tutorial, the device info; then reads the remote "style"
  // and "is_push_notifications_enabled"; then sets a target of 60 frames a second. Raises InvalidOperationError
  // "Director isn't configured!" before ConfigureAsync has set the settings.
  static void Initialize();

  // New ones over the data folder; raise InvalidOperationError without one.
  static std::shared_ptr<ISaver> GetSaver();
  static std::shared_ptr<ILoader> GetLoader();

  // Every property but State back to null.
  static void Destroy();
  // Everything back to its start, State included: the end of a run.
  static void Reset();
};

}  // namespace Quarnel::Pellion
