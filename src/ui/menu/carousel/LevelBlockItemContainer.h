#pragma once
// The light placeholder of one block in the carousel: it has the block's full height from the start and
// holds a real block view only while it is near the viewport.
#include "engine/scene/Component.h"
#include "engine/ui/LayoutComponents.h"
#include "engine/ui/RectTransform.h"
#include "ui/menu/blocks/LevelsBlockView.h"
#include "ui/menu/carousel/ICarouselItemDefinition.h"

#include <glm/vec3.hpp>

#include <utility>

namespace Quarnel::Pellion::UI {

class LevelBlockItemContainer final : public engine::Component {
 public:
  using Bounds = std::pair<glm::vec3, glm::vec3>;

  void Initialize(int index, const ICarouselItemDefinition* definition);
  // Near the viewport: every gap between the two boxes is below `threshold`.
  bool IsInBound(const Bounds& viewport, float threshold) const;
  void Fill(LevelsBlockView* view);
  void Clear();
  void CalculateRect(float height);

  int Index() const { return index_; }
  const ICarouselItemDefinition* Definition() const { return definition_; }
  LevelsBlockView* View() const { return view_.TryGet(); }
  bool IsFilled() const { return static_cast<bool>(view_); }
  engine::ui::RectTransform* Rect() const { return rectTransform_; }

 protected:
  void Awake() override;

 private:
  engine::ui::RectTransform* rectTransform_ = nullptr;
  int index_ = 0;
  const ICarouselItemDefinition* definition_ = nullptr;
  engine::Ref<LevelsBlockView> view_;
  engine::ui::LayoutElement* layoutElement_ = nullptr;
};

}  // namespace Quarnel::Pellion::UI
