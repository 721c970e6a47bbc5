#pragma once
// One stack of shown screens. Each screen draws at the depth of its place in the stack; every loader
// draws above every screen. The stack's root is a persistent node, so screens survive scene changes.
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/Signal.h"
#include "foundation/events/EventType.h"
#include "utils/timing/DeltaTimeMarker.h"
#include "utils/ui/ScreenFactory.h"
#include "utils/ui/UIScreen.h"

#include <fmt/format.h>
#include <glm/vec3.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quarnel::Foundation::UI {

class UIScreensBase {
 public:
  virtual ~UIScreensBase() = default;
  UIScreensBase(const UIScreensBase&) = delete;
  UIScreensBase& operator=(const UIScreensBase&) = delete;

  // A new screen of class T made from the template of `id` (T's simple name when empty), not shown yet;
  // null when the template is missing or has no T.
  template <class T>
  T* CreateScreen(std::string id = {});

  void RegisterScreen(UIScreen* screen);
  void UnregisterScreen(UIScreen* screen);
  void DestroyRoot() { engine::Destroy(_root); }

  engine::Node* Root() const { return _root.TryGet(); }
  std::size_t Count() const { return _screensStack.size(); }
  UIScreen* At(std::size_t index) const { return _screensStack.at(index).TryGet(); }
  // Whether a screen that still exists is on the stack.
  bool AnyShown() const;
  // After a screen has gone on or come off the stack.
  engine::Signal<> Changed;

  virtual glm::vec3 RootPosition() const { return {0, 0, 0}; }
  virtual float CalculateScreenDepth(int index) const { return static_cast<float>(index); }

 protected:
  // The root is made here with the stack's own name and position.
  UIScreensBase(std::unique_ptr<IScreenFactory> factory, const std::string& rootName, glm::vec3 rootPosition);

 private:
  void Remember(UIScreen* screen, std::unique_ptr<IScreenInstanceContainer> container);
  static std::string SimpleName(const std::string& fullName);

  engine::Ref<engine::Node> _root;
  std::unique_ptr<IScreenFactory> _factory;
  std::vector<engine::Ref<UIScreen>> _screensStack;
  std::map<const UIScreen*, std::unique_ptr<IScreenInstanceContainer>> _containers;
};

class UIScreens final : public UIScreensBase {
 public:
  explicit UIScreens(std::unique_ptr<IScreenFactory> factory)
      : UIScreensBase(std::move(factory), "UIScreens", {1000, 1000, 0}) {}
  glm::vec3 RootPosition() const override { return {1000, 1000, 0}; }
  float CalculateScreenDepth(int index) const override { return 50 + static_cast<float>(index) * 0.1F; }
};

class UILoaders final : public UIScreensBase {
 public:
  explicit UILoaders(std::unique_ptr<IScreenFactory> factory)
      : UIScreensBase(std::move(factory), "UILoaders", {-1000, -1000, 0}) {}
  glm::vec3 RootPosition() const override { return {-1000, -1000, 0}; }
  float CalculateScreenDepth(int index) const override { return 75 + static_cast<float>(index) * 0.1F; }
};

class UIManager {
 public:
  UIManager(std::unique_ptr<IScreenFactory> screensFactory, std::unique_ptr<IScreenFactory> loadersFactory)
      : Screens(std::move(screensFactory)), Loaders(std::move(loadersFactory)) {}
  // The game's stacks, from the templates at "UI/Screens/{0}" and "UI/Loaders/{0}".
  static std::unique_ptr<UIManager> MakeAddressable();

  UIScreens Screens;
  UILoaders Loaders;
};

struct UIKeys {
  struct Screens {
    static constexpr const char* AdvertisingInfo = "Advertising_Info";
    static constexpr const char* ChallengeUnlocked = "Challenge_Unlocked";
    static constexpr const char* CompleteToUnlock = "Complete_To_Unlock";
    static constexpr const char* Dialog = "Dialog";
    static constexpr const char* Info = "Info";
    static constexpr const char* LevelComplete = "Level_Complete";  // requested as "Level_Complete_" + variant
    static constexpr const char* NoInternet = "No_Internet";
    static constexpr const char* RateGame = "Rate_Game";
    static constexpr const char* RewardedLevel = "Rewarded_Level";
    static constexpr const char* SceneIntro = "Scene_Intro";
    static constexpr const char* SceneUnlocked = "Scene_Unlocked";
    static constexpr const char* Settings = "Settings";
  };
  struct Loaders {
    static constexpr const char* Background = "Background";
    static constexpr const char* Spinner = "Spinner";
  };
};

template <class T>
T* UIScreensBase::CreateScreen(std::string id) {
  const auto typeName = Foundation::detail::DemangledName(typeid(T));
  Utils::DeltaTimeMarker marker{fmt::format("ui_screen_creation_{0}", typeName)};
  marker.Begin();
  if (id.empty()) id = SimpleName(typeName);
  auto container = _factory->CreateScreen<T>(id, _root.TryGet());
  if (!container) {
    marker.End();
    return nullptr;
  }
  T* instance = container->Instance();
  if (instance != nullptr) {
    Remember(instance, std::move(container));
    instance->Initialize(this);
  }
  marker.End();
  return instance;
}

}  // namespace Quarnel::Foundation::UI
