#pragma once
// The block carousel's virtualised scroll list: every block has a placeholder of its full height, and
// only the placeholders within `boundThreshold` of the viewport hold a block view from a shared pool.
// A scroll checks the filled placeholders and at most five more in the scroll direction; whatever is in
// bound after that is filled, also after a jump past those five.
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "ui/menu/blocks/LevelsBlockView.h"
#include "ui/menu/carousel/ICarouselItemDefinition.h"
#include "ui/menu/carousel/LevelBlockItemContainer.h"
#include "utils/async/AsyncTracker.h"
#include "utils/pools/SimpleObjectsPool.h"

#include <memory>
#include <string>
#include <vector>

namespace Quarnel::Pellion::UI {

class CarouselScrollComponent final : public engine::Component {
 public:
  // The block views shared by every carousel of the run: five made up front.
  static Foundation::Utils::SimpleObjectsPool<LevelsBlockView>* BlocksPool();

  engine::Ref<engine::ui::ScrollView> scrollRect;
  float boundThreshold = 1000;
  engine::Ref<engine::ui::RectTransform> viewport;
  engine::Template sourceContainer;
  engine::Template sourceView;

  void Initialize(const std::vector<const ICarouselItemDefinition*>& definitions);
  void RestoreScrollPosition();
  float GetFullHeight() const;
  void AddCallbackOnScrolled(engine::Listener<glm::vec2> listener);
  LevelButton* GetButtonById(const std::string& levelID);
  bool AreAllRequiredIconsLoaded() const;
  engine::Task<> WaitForInitializationComplete(engine::CancellationToken token);
  void ScrollToPosition(float position);
  float GetNormalizedVerticalPosition();
  // Whether the target shows whole inside the viewport, as laid out last.
  bool IsInView(const engine::ui::RectTransform& target) const;
  // The vertical normalized position that brings the target's middle to the viewport's middle, or as
  // near as the ends of the list allow.
  float GetPositionCentring(const engine::ui::RectTransform& target);
  // The same for the row of a level of the list, whether its block is filled or not.
  float GetPositionCentring(const std::string& levelID);
  // Whether a filled block holds the level's button.
  bool IsShown(const std::string& levelID) const;
  // Whether the list is still: no finger on it and no glide.
  bool IsStill() const;

  bool IsBoundInitialized() const { return boundInitialized; }
  std::size_t ContainerCount() const { return containers.size(); }
  LevelBlockItemContainer* Container(std::size_t index) const { return containers.at(index).TryGet(); }
  std::vector<int> FilledIndices() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void OnScrolled(glm::vec2 position);
  void BoundUpdate(int direction);
  void CheckAll();
  void Check(LevelBlockItemContainer& container, const LevelBlockItemContainer::Bounds& view);
  void FillAround(const LevelBlockItemContainer::Bounds& view);
  void Fill(LevelBlockItemContainer& container);
  void Empty(LevelBlockItemContainer& container);
  LevelBlockItemContainer::Bounds ViewportBounds() const;
  // A rectangle's bounds in the viewport's space.
  engine::ui::Rect InViewport(const engine::ui::RectTransform& rect) const;
  // The position that brings a height of the viewport's space to its middle.
  float PositionCentring(float y);
  engine::ui::RectTransform* Content() const;

  std::vector<std::unique_ptr<Foundation::Utils::PoolableObjectContainer<LevelsBlockView>>> activeBlocks;
  std::vector<engine::Ref<LevelBlockItemContainer>> containers;
  std::vector<LevelBlockItemContainer*> activeContainers;
  std::unique_ptr<Foundation::Utils::AsyncTracker> asyncTracker = std::make_unique<Foundation::Utils::AsyncTracker>();
  float scrollYPreviousValue = 0;
  int countSkipFrames = 1;
  bool boundInitialized = false;
};

}  // namespace Quarnel::Pellion::UI
