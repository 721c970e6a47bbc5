/*
 * Keeps the stack of shown screens and the containers that own their instances. ShowInternal leads
 * to RegisterScreen, which appends the screen and sets its depth; HideInternal leads to
 * UnregisterScreen, which removes it, renumbers the depths above it and disposes its container.
 * The factory methods turn an id into an address and an address into a node.
 */
#include "utils/ui/UIScreensBase.h"

#include "engine/log/Log.h"
#include "engine/render/Raycast.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>

namespace Quarnel::Foundation::UI {

void UIScreen::ShowInternal() {
  if (controller_ != nullptr) controller_->RegisterScreen(this);
}

void UIScreen::HideInternal() {
  if (controller_ != nullptr) controller_->UnregisterScreen(this);
  engine::Destroy(&GetNode());
}

std::string AddressableScreenFactory::Address(const std::string& id) const {
  // "UI/Screens/{0}" with the id "Dialog" gives "UI/Screens/Dialog"; with an empty format the id
  // itself is the address.
  return _format.empty() ? id : fmt::format(fmt::runtime(_format), id);
}

engine::Ref<engine::Node> AddressableScreenFactory::Instantiate(const std::string& address, engine::Node* root) {
  return engine::Ref<engine::Node>(engine::Templates::Instantiate(address, root));
}

UIScreensBase::UIScreensBase(std::unique_ptr<IScreenFactory> factory, const std::string& rootName,
                             glm::vec3 rootPosition)
    : _factory(std::move(factory)) {
  auto* root = engine::Node::Create(rootName);
  engine::SceneManager::Current().DontDestroyOnLoad(root);
  // Derived overrides are not in effect during base construction, so calling RootPosition here
  // would give the base value; the position is passed in instead.
  root->SetPosition(rootPosition);
  root->SetLayer(engine::LayerNamed("UI"));
  _root = root;
}

std::string UIScreensBase::SimpleName(const std::string& fullName) {
  const auto colon = fullName.rfind("::");
  // "Game::Menu::Dialog" gives "Dialog"; the 2 skips both colons.
  return colon == std::string::npos ? fullName : fullName.substr(colon + 2);
}

void UIScreensBase::Remember(UIScreen* screen, std::unique_ptr<IScreenInstanceContainer> container) {
  _containers[screen] = std::move(container);
}

void UIScreensBase::RegisterScreen(UIScreen* screen) {
  if (screen == nullptr) return;
  // The size before the append is the new screen's index: the third screen in UIScreens gets 50 +
  // 2 * 0.1 = 50.2.
  if (auto* camera = screen->Camera()) camera->SetDepth(CalculateScreenDepth(static_cast<int>(_screensStack.size())));
  _screensStack.emplace_back(screen);
  Changed.Emit();
}

bool UIScreensBase::AnyShown() const {
  return std::ranges::any_of(_screensStack, [](const auto& entry) { return static_cast<bool>(entry); });
}

void UIScreensBase::UnregisterScreen(UIScreen* screen) {
  if (screen == nullptr) return;
  const auto found = std::ranges::find_if(_screensStack, [screen](const auto& entry) { return entry.Raw() == screen; });
  if (found == _screensStack.end()) return;
  const auto index = static_cast<std::size_t>(found - _screensStack.begin());
  _screensStack.erase(found);
  // Screens above the gap move down one place: removing the second of three in UIScreens takes the
  // third from 50.2 to 50.1.
  for (auto i = index; i < _screensStack.size(); ++i) {
    auto* above = _screensStack[i].TryGet();
    if (auto* camera = above != nullptr ? above->Camera() : nullptr)
      camera->SetDepth(CalculateScreenDepth(static_cast<int>(i)));
  }
  if (const auto container = _containers.find(screen); container != _containers.end()) {
    container->second->Dispose();
    _containers.erase(container);
  }
  Changed.Emit();
}

std::unique_ptr<UIManager> UIManager::MakeAddressable() {
  return std::make_unique<UIManager>(std::make_unique<AddressableScreenFactory>("UI/Screens/{0}"),
                                     std::make_unique<AddressableScreenFactory>("UI/Loaders/{0}"));
}

}  // namespace Quarnel::Foundation::UI
