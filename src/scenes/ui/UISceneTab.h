#pragma once
// The main menu's Scenes tab: the selection scroll of the listed scenes, the chosen scene's diorama in
// its view, a hint that it turns, and the solve-piece button that starts the scene's next level. The
// first time the player meets the scenes, an intro explains them and the rest of the menu waits until a
// scene level is started.
#include "data/LevelPreset.h"
#include "data/SceneDioramaDescriptor.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "scenes/SceneDioramaLoader.h"
#include "scenes/ui/UISceneDioramaView.h"
#include "scenes/ui/UISceneSelectionScroll.h"
#include "scenes/ui/UISceneSolvePieceButton.h"
#include "ui/menu/MainMenuTab.h"
#include "utils/async/AsyncTracker.h"
#include "utils/helpers/Helpers.h"

#include <memory>

namespace Quarnel::Pellion::Scenes::UI {

class UISceneTab : public Pellion::UI::UIMainMenuTab {
 public:
  using Descriptor = std::shared_ptr<const SceneDioramaDescriptor>;

  UISceneTab();
  ~UISceneTab() override;

  engine::Task<> Open(engine::CancellationToken token) override;
  void Close() override;

  void SetTutorialElementsActivity(bool isActive);
  void OpenLevel(const std::shared_ptr<const LevelPreset>& level);
  engine::Task<> SetDioramaDescriptorAsync(Descriptor scene);
  SceneDioramaLoader& Loader() { return *dioramaLoader; }

  // Set in the editor.
  engine::Ref<UISceneSelectionScroll> selectionScroll;
  engine::Ref<UISceneDioramaView> dioramaView;
  engine::Ref<UISceneSolvePieceButton> solvePieceButton;
  engine::Ref<Foundation::Utils::EventNotifier> eventNotifier;
  engine::Ref<engine::Node> rotationArrow;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Task<> OpenFirst(Descriptor scene, engine::CancellationToken token);
  // The switch's steps under its tracked operation.
  engine::Task<> SwitchTo(Descriptor scene, engine::CancellationToken action);
  engine::Task<> TryShowIntro(engine::CancellationToken token);
  engine::Task<> ShowSolveButton(Descriptor scene, engine::CancellationToken token);
  // Until the scene is loaded, its load failed, or the token is cancelled.
  engine::Task<> WaitLoadEnded(Descriptor scene, engine::CancellationToken token);
  void UnloadScene(const Descriptor& scene);
  static void MoveKeepingPlace(engine::Node& node, engine::Node& parent);
  void SolvePieceClicked();
  void LevelClicked(const std::shared_ptr<const LevelPreset>& level);
  void SceneSelected(const Descriptor& scene);

  std::unique_ptr<SceneDioramaLoader> dioramaLoader;
  Foundation::Utils::AsyncTracker asyncOperationTracker;
};

}  // namespace Quarnel::Pellion::Scenes::UI
