#pragma once
// The playground of the main menu: the level collection, the challenge calendar and the scenes tab.
#include "flow/Playground.h"
#include "ui/menu/UIMainMenu.h"

namespace Quarnel::Pellion {

class CollectionPlayground final : public Playground {
 public:
  static constexpr const char* Name = "Collection";

  CollectionPlayground();

  UIMainMenu* MainMenu() const { return mainMenu_.TryGet(); }

 protected:
  engine::Task<bool> LoadAdditionalObjects(engine::CancellationToken token) override;
  engine::Task<bool> UnloadAdditionalObjects(engine::CancellationToken token) override;

 private:
  engine::Ref<UIMainMenu> mainMenu_;
};

}  // namespace Quarnel::Pellion
