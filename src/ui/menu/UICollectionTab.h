#pragma once
// The level-collection tab: it hosts one of the two collection layouts, chosen by the remote
// "collection_version" and built from "UI/Collections/Collection<V1|V3>".
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "ui/menu/MainMenuTab.h"

#include <memory>

namespace Quarnel::Pellion::UI {

class UICollectionTab final : public UIMainMenuTab {
 public:
  UICollectionTab() { SetType(MainMenuTab::Collection); }

  void Preload() override;
  engine::Task<> Open(engine::CancellationToken token) override;
  void Close() override;

  engine::Node* CollectionInstance() const { return _collectionInstance.TryGet(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void CreateLayout();

  engine::ui::RectTransform* _rectTransform = nullptr;
  engine::Ref<engine::Node> _collectionInstance;
  engine::Template _loadedTemplate;
  std::unique_ptr<engine::CancellationTokenSource> _objectCTS;
  std::unique_ptr<engine::CancellationTokenSource> _activeActionCTS;
};

}  // namespace Quarnel::Pellion::UI
