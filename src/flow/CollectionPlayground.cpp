/*
 * Ties the main menu to the life of its playground: loading finds the menu, registers it as a
 * service and waits for it to initialise, and unloading takes that registration away.
 */
#include "flow/CollectionPlayground.h"

#include "core/Director.h"
#include "flow/PlaygroundsManager.h"
#include "foundation/services/IServiceContainer.h"
#include "foundation/services/ServiceDescriptor.h"
#include "ui/menu/UIMainMenu.h"

namespace Quarnel::Pellion {

CollectionPlayground::CollectionPlayground() {
  if (const auto manager = Director::Playgrounds()) SetSettings(manager->Settings().GetSettings(Name));
}

engine::Task<bool> CollectionPlayground::LoadAdditionalObjects(engine::CancellationToken token) {
  mainMenu_ = GetObject<UIMainMenu>(true);
  auto* menu = mainMenu_.TryGet();
  // A scene without a menu still counts as loaded, with no service registered.
  if (menu == nullptr) co_return true;
  if (const auto container = Director::Container()) {
    Foundation::ServiceContainerExtension::CreateServiceDescriptor(
        *container, std::static_pointer_cast<UIMainMenu>(menu->shared_from_this()))
        .BindTo<UIMainMenu>()
        .Add();
  }
  co_await menu->WaitForInitialization(token);
  co_return true;
}

engine::Task<bool> CollectionPlayground::UnloadAdditionalObjects(engine::CancellationToken /*token*/) {
  // The menu may be destroyed before the unload; then there is no instance to remove.
  if (const auto container = Director::Container(); container && mainMenu_.Weak().lock()) {
    container->RemoveService(mainMenu_.Weak().lock().get());
  }
  co_return true;
}

}  // namespace Quarnel::Pellion
