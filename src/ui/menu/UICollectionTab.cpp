/*
 * Builds the collection layout at most once, at Preload or at the first Open, and afterwards only
 * switches that instance on and off. Close keeps the instance, so reopening is cheap; OnDestroy
 * takes it down together with its template.
 */
#include "ui/menu/UICollectionTab.h"

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "foundation/remoteconfig/RemoteConfigTypes.h"
#include "ui/menu/MenuRules.h"
#include "utils/async/AsyncTracker.h"

#include <fmt/format.h>

namespace Quarnel::Pellion::UI {

using Foundation::Utils::CancellationTokenSourceExtensions;

void UICollectionTab::Awake() {
  _rectTransform = &engine::ui::RectTransform::Of(GetNode());
  _objectCTS = std::make_unique<engine::CancellationTokenSource>();
}

void UICollectionTab::Preload() {
  // A second call must not build a second layout over the first.
  if (_collectionInstance) return;
  CreateLayout();
  if (auto* system = engine::ui::UiSystem::TryCurrent(); system != nullptr && _rectTransform != nullptr) {
    system->ForceLayout(*_rectTransform);
  }
}

void UICollectionTab::CreateLayout() {
  const auto version = ReadCollectionVersion();
  // V3 gives "UI/Collections/CollectionV3"; every other version falls back to
  // "UI/Collections/CollectionV1".
  const std::string address =
      fmt::format("UI/Collections/Collection{0}", version == Foundation::CollectionVersion::V3 ? "V3" : "V1");
  _loadedTemplate = engine::Templates::Find(address);
  // The instance stays empty after this failure, so the next Preload or Open tries again.
  if (!_loadedTemplate.IsValid()) {
    engine::log::Error("There is no collection layout '{}'", address);
    return;
  }
  engine::Node* instance = _loadedTemplate.Instantiate(&GetNode());
  if (instance == nullptr) return;
  instance->SetActive(true);
  _collectionInstance = instance;
  if (auto* camera = instance->GetComponentInChildren<engine::Camera>(true)) camera->SetEnabled(false);
}

// Finishes without suspending, which is why the token goes unused.
engine::Task<> UICollectionTab::Open(engine::CancellationToken /*token*/) {
  if (!_collectionInstance) CreateLayout();
  if (auto* instance = _collectionInstance.TryGet()) instance->SetActive(true);
  co_return;
}

// Cancels the running action before hiding the layout. It may be called with no action and no
// layout.
void UICollectionTab::Close() {
  if (_activeActionCTS) CancellationTokenSourceExtensions::CancelAndDispose(*_activeActionCTS);
  _activeActionCTS.reset();
  if (auto* instance = _collectionInstance.TryGet()) instance->SetActive(false);
}

void UICollectionTab::OnDestroy() {
  // The instance is destroyed before the template it was made from is let go.
  if (_loadedTemplate.IsValid()) {
    engine::Destroy(_collectionInstance);
    // Assets are counted: what the layout held is let go with its last holder.
    _loadedTemplate = {};
  }
  if (_objectCTS) CancellationTokenSourceExtensions::CancelAndDispose(*_objectCTS);
  if (_activeActionCTS) CancellationTokenSourceExtensions::CancelAndDispose(*_activeActionCTS);
}

}  // namespace Quarnel::Pellion::UI
