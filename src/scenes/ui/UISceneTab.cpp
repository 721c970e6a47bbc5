#include "scenes/ui/UISceneTab.h"

#include "core/Director.h"
#include "core/VibrationManager.h"
#include "data/ContentManager.h"
#include "data/LevelConfig.h"
#include "engine/async/Scheduler.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "flow/PlaygroundsManager.h"
#include "foundation/services/ServiceContainer.h"
#include "foundation/utils/EngineCancellationTokenSource.h"
#include "save/InventoryManager.h"
#include "scenes/SceneDiorama.h"
#include "scenes/ui/UIScenesIntroScreen.h"
#include "ui/menu/UIMainMenu.h"
#include "ui/screens/Loaders.h"
#include "utils/async/TaskExtensions.h"
#include "utils/ui/UIScreensBase.h"

#include <glm/common.hpp>

namespace Quarnel::Pellion::Scenes::UI {
namespace {

using Foundation::Utils::TaskExtensions;

ScenesSaveData* ScenesSave() {
  const auto inventory = Director::Inventory();
  return inventory ? &inventory->Scenes() : nullptr;
}

// Outlives the tab: the switch unloads the scene that the tab stands in.
engine::Task<> EnterSceneLevel(LevelConfig config, engine::Ref<Pellion::UI::UIBackgroundLoader> loader) {
  if (const auto playgrounds = Director::Playgrounds()) {
    co_await playgrounds->EnterGameplayAsync(config, Foundation::Utils::EngineCancellationTokenSource::GlobalToken());
  } else {
    engine::log::Error("No playgrounds to enter the level '{}' in", config.ID());
  }
  if (auto* cover = loader.TryGet()) cover->Hide(0);
}

// Below its required level in the progress save: a scene that a remote change of the requirements has
// locked again is no scene to open.
bool IsSceneLocked(const SceneDioramaDescriptor& scene) {
  const auto inventory = Director::Inventory();
  const int completed = inventory ? inventory->Progress().CompletedLevelsCount() : 0;
  return completed < scene.RequiredLevel();
}

bool IsIntroComplete() {
  const ScenesSaveData* saves = ScenesSave();
  return saves == nullptr || saves->IsIntroComplete();
}

}  // namespace

UISceneTab::UISceneTab() : dioramaLoader(std::make_unique<SceneDioramaLoader>()) {}

UISceneTab::~UISceneTab() = default;

void UISceneTab::OnEnable() {
  if (auto* button = solvePieceButton.TryGet()) button->OnClick.Connect(this, &UISceneTab::SolvePieceClicked);
  if (auto* scroll = selectionScroll.TryGet()) scroll->OnSceneSelected.Connect(this, &UISceneTab::SceneSelected);
  if (auto* view = dioramaView.TryGet()) view->OnLevelClick.Connect(this, &UISceneTab::LevelClicked);
}

void UISceneTab::OnDisable() {
  if (auto* button = solvePieceButton.TryGet()) button->OnClick.Disconnect(this, &UISceneTab::SolvePieceClicked);
  if (auto* scroll = selectionScroll.TryGet()) scroll->OnSceneSelected.Disconnect(this, &UISceneTab::SceneSelected);
  if (auto* view = dioramaView.TryGet()) view->OnLevelClick.Disconnect(this, &UISceneTab::LevelClicked);
}

void UISceneTab::OnDestroy() {
  asyncOperationTracker.Dispose();
  dioramaLoader->Dispose();
}

void UISceneTab::SetTutorialElementsActivity(bool isActive) {
  if (auto* scroll = selectionScroll.TryGet()) scroll->SetInteractable(isActive);
  if (auto* view = dioramaView.TryGet()) view->IsInteractable = isActive;
  if (auto* arrow = rotationArrow.TryGet()) arrow->SetActive(isActive);
  if (auto* notifier = eventNotifier.TryGet()) notifier->Notify(isActive ? "input_unblock" : "input_block");
}

engine::Task<> UISceneTab::Open(engine::CancellationToken token) {
  GetNode().SetActive(true);
  const auto operation = asyncOperationTracker.TrackUniqueOperation("open", {token});
  const engine::CancellationToken action = operation->Token();
  auto* scroll = selectionScroll.TryGet();
  if (scroll == nullptr) co_return;

  if (const auto selected = scroll->SelectedDescriptor()) {
    // A switch under way goes on as the tab shows again, its waits with it, and ends the showing itself.
    if (!asyncOperationTracker.GetToken("set_diorama_descriptor").empty()) co_return;
    // A scene that lost its diorama (an opening or a switch cut short before it loaded) is loaded again,
    // as a switch would.
    auto* view = dioramaView.TryGet();
    const bool shown = view != nullptr && view->DioramaDescriptor() == selected && dioramaLoader->IsLoaded(selected);
    if (!shown) {
      TaskExtensions::ApplyExceptionEngineLogger(SetDioramaDescriptorAsync(selected)).Detach();
      co_return;
    }
    // The cards' changes go on from where the hidden tab held them; a first opening cut short before
    // they began starts them now.
    if (!scroll->IsOpening()) TaskExtensions::ApplyExceptionEngineLogger(scroll->Open(DestroyToken())).Detach();
    // So does the diorama's opening, for the pieces it had not reached.
    if (SceneDiorama* diorama = view->GetDiorama(); diorama != nullptr && diorama->IsOpeningUnfinished()) {
      co_await diorama->Open(action);
      if (action.IsCancellationRequested()) co_return;
    }
    co_await ShowSolveButton(selected, action);
    co_return;
  }

  const auto content = Director::Content();
  if (!content || content->DioramaDescriptors().empty()) co_return;
  Descriptor scene = content->DioramaDescriptors().front();
  const ScenesSaveData* saves = ScenesSave();
  if (const auto last = saves != nullptr ? saves->LastOpenedScene() : std::nullopt) {
    std::shared_ptr<SceneDioramaDescriptor> found;
    // A last-opened scene that is no longer listed, or that is locked now, falls back to the first.
    if (content->TryGetDioramaDescriptorBySceneID(*last, found) && found && !IsSceneLocked(*found)) scene = found;
  }
  co_await OpenFirst(scene, action);
}

engine::Task<> UISceneTab::OpenFirst(Descriptor scene, engine::CancellationToken action) {
  if (auto* button = solvePieceButton.TryGet()) button->Hide(true);
  if (IsIntroComplete()) {
    if (auto* arrow = rotationArrow.TryGet()) arrow->SetActive(true);
  } else {
    SetTutorialElementsActivity(false);
  }
  if (auto* view = dioramaView.TryGet()) view->SetLoader();
  selectionScroll->SelectDescriptor(scene);
  TaskExtensions::ApplyExceptionEngineLogger(dioramaLoader->LoadAsync(scene, action)).Detach();

  co_await TryShowIntro(action);
  if (action.IsCancellationRequested()) co_return;
  // The cards' changes outlive a hidden tab: their clips pause with it and go on when it shows again.
  TaskExtensions::ApplyExceptionEngineLogger(selectionScroll->Open(DestroyToken())).Detach();

  co_await WaitLoadEnded(scene, action);
  SceneDiorama* diorama = nullptr;
  if (dioramaLoader->GetState(scene) == SceneDioramaLoader::State::Failed) {
    // Nothing to show, but the menu must not stay blocked behind a spinner.
    engine::log::Error("The diorama of scene '{}' could not be loaded", scene->ID());
    SetTutorialElementsActivity(true);
    co_return;
  }
  if (action.IsCancellationRequested() || !dioramaLoader->TryGetSceneDiorama(scene, diorama)) {
    UnloadScene(scene);
    co_return;
  }
  dioramaView->SetDiorama(diorama);
  co_await diorama->Open(action);
  if (action.IsCancellationRequested()) co_return;
  // scripts/measure waits for this line.
  engine::log::Info("The diorama of scene '{}' is open", scene->ID());
  co_await ShowSolveButton(scene, action);
}

engine::Task<> UISceneTab::WaitLoadEnded(Descriptor scene, engine::CancellationToken token) {
  while (!token.IsCancellationRequested()) {
    const auto state = dioramaLoader->GetState(scene);
    if (state == SceneDioramaLoader::State::Loaded || state == SceneDioramaLoader::State::Failed) co_return;
    co_await engine::NextFrame();
  }
}

void UISceneTab::Close() {
  asyncOperationTracker.CancelAndDispose("open");
  GetNode().SetActive(false);
}

engine::Task<> UISceneTab::TryShowIntro(engine::CancellationToken token) {
  if (IsIntroComplete()) co_return;
  const auto ui = Director::UI();
  auto* intro =
      ui ? ui->Screens.CreateScreen<UIScenesIntroScreen>(Foundation::UI::UIKeys::Screens::SceneIntro) : nullptr;
  if (intro == nullptr) co_return;
  const engine::Ref<UIScenesIntroScreen> screen = intro;
  intro->Show();
  co_await intro->WaitShow(token);
  if (token.IsCancellationRequested() || !screen) co_return;
  co_await intro->WaitHide(token);
}

engine::Task<> UISceneTab::ShowSolveButton(Descriptor scene, engine::CancellationToken token) {
  auto* button = solvePieceButton.TryGet();
  const auto content = Director::Content();
  const auto inventory = Director::Inventory();
  if (button == nullptr || !content) co_return;
  std::shared_ptr<const LevelPreset> next;
  const bool hasNext = content->TryGetNextLevelForSceneDiorama(scene.get(), next) && next;
  if (hasNext && inventory && inventory->Progress().IsLevelInProgress(next->ID())) {
    button->SetInProgressState();
  } else if (hasNext) {
    button->SetDefaultState();
  }
  if (!hasNext) {
    SetTutorialElementsActivity(true);
    co_return;
  }
  button->Show();
  co_await button->WaitForShow(token);
  if (token.IsCancellationRequested() || IsIntroComplete()) co_return;
  const auto container = Director::Container();
  const auto menu = container ? container->GetService<Pellion::UI::UIMainMenu>() : nullptr;
  if (auto* overlay = menu ? menu->Overlay() : nullptr) {
    overlay->Show();
    MoveKeepingPlace(button->GetNode(), overlay->GetNode());
  }
  button->ShowTutorial();
}

// Above the blocked menu, where it stood: the new parent spans another area, so the rectangle is set
// anew from the screen rectangle it had.
void UISceneTab::MoveKeepingPlace(engine::Node& node, engine::Node& parent) {
  auto* system = engine::ui::UiSystem::TryCurrent();
  const auto area = system ? system->ScreenRect(engine::ui::RectTransform::Of(node)) : std::nullopt;
  node.SetParent(&parent, true);
  const auto* canvas = parent.GetComponentInParent<engine::ui::Canvas>();
  if (!area || canvas == nullptr) return;
  const auto& within = engine::ui::RectTransform::Of(parent);
  const glm::vec2 lo = canvas->ScreenToLocal(within, area->min);
  const glm::vec2 hi = canvas->ScreenToLocal(within, area->Max());
  const glm::vec2 scale{node.LocalScale()};
  const glm::vec2 size = (hi - lo) / glm::max(scale, glm::vec2(1e-3F));
  engine::ui::RectTransform::Of(node).SetLayout({{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, (lo + hi) * 0.5F, size});
}

void UISceneTab::UnloadScene(const Descriptor& scene) {
  SceneDiorama* diorama = nullptr;
  if (dioramaLoader->TryGetSceneDiorama(scene, diorama)) {
    if (auto* view = dioramaView.TryGet()) view->ForgetDiorama(diorama);
  }
  dioramaLoader->Unload(scene);
}

engine::Task<> UISceneTab::SetDioramaDescriptorAsync(Descriptor scene) {
  const auto operation = asyncOperationTracker.TrackUniqueOperation("set_diorama_descriptor");
  co_await SwitchTo(std::move(scene), operation->Token());
  // Ended, it is no longer under way (a newer switch has already put it away).
  operation->Dispose();
}

engine::Task<> UISceneTab::SwitchTo(Descriptor scene, engine::CancellationToken action) {
  // The opening of the scene shown so far must not go on over the new one.
  asyncOperationTracker.CancelAndDispose("open");
  auto* scroll = selectionScroll.TryGet();
  auto* view = dioramaView.TryGet();
  if (scroll == nullptr || view == nullptr) co_return;
  if (const auto selected = scroll->SelectedDescriptor()) UnloadScene(selected);
  scroll->SelectDescriptor(scene);
  view->SetLoader();
  if (auto* button = solvePieceButton.TryGet()) button->Hide(false);

  co_await dioramaLoader->LoadAsync(scene, action);
  SceneDiorama* diorama = nullptr;
  if (action.IsCancellationRequested() || !dioramaLoader->TryGetSceneDiorama(scene, diorama)) co_return;
  // A switch that ends while the tab is hidden waits for the tab to show again.
  while (!GetNode().ActiveInHierarchy() && !action.IsCancellationRequested()) co_await engine::NextFrame();
  if (action.IsCancellationRequested() || !dioramaLoader->TryGetSceneDiorama(scene, diorama)) co_return;
  view->SetDiorama(diorama);
  if (ScenesSaveData* saves = ScenesSave()) saves->TrackLastOpenedScene(scene->ID());
  co_await diorama->Open(action);
  if (!action.IsCancellationRequested()) co_await ShowSolveButton(scene, action);
}

void UISceneTab::SolvePieceClicked() {
  const auto content = Director::Content();
  auto* scroll = selectionScroll.TryGet();
  if (!content || scroll == nullptr) return;
  std::shared_ptr<const LevelPreset> next;
  if (content->TryGetNextLevelForSceneDiorama(scroll->SelectedDescriptor().get(), next) && next) OpenLevel(next);
}

void UISceneTab::LevelClicked(const std::shared_ptr<const LevelPreset>& level) {
  VibrationManager::Play(VibrationType::Light);
  OpenLevel(level);
}

void UISceneTab::SceneSelected(const Descriptor& scene) {
  TaskExtensions::ApplyExceptionEngineLogger(SetDioramaDescriptorAsync(scene)).Detach();
}

void UISceneTab::OpenLevel(const std::shared_ptr<const LevelPreset>& level) {
  if (!level) return;
  const LevelConfig config(level->ID(), LevelType::Scene);
  const auto ui = Director::UI();
  auto* loader =
      ui ? ui->Loaders.CreateScreen<Pellion::UI::UIBackgroundLoader>(Foundation::UI::UIKeys::Loaders::Background)
         : nullptr;
  if (ScenesSaveData* saves = ScenesSave()) saves->TrackIntroComplete();
  const engine::Ref<Pellion::UI::UIBackgroundLoader> cover = loader;
  const auto enter = [config, cover] {
    if (const auto inventory = Director::Inventory()) {
      inventory->General().SetLastGameplayEntryPoint(GameplayEntryPoint::Scenes);
      inventory->Progress().SetLastStartedCollectionLevelId(config.ID());
    }
    TaskExtensions::ApplyExceptionEngineLogger(EnterSceneLevel(config, cover)).Detach();
  };
  if (loader == nullptr) {
    enter();
    return;
  }
  loader->Show(enter);
}

}  // namespace Quarnel::Pellion::Scenes::UI
