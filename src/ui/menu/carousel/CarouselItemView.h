/*
 * Lets a list handle its entries through a common view interface, where a pooled or reused view is
 * bound to a definition by Initialize.
 */
#pragma once
// The view of one list entry, and the pairing of an entry with its view.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "ui/menu/carousel/ICarouselItemDefinition.h"

namespace Quarnel::Pellion::UI {

class CarouselItemView : public engine::Component {
 public:
  virtual void Initialize(const ICarouselItemDefinition& definition) = 0;
  void SetEnabled() { GetNode().SetActive(true); }
  void SetDisabled() { GetNode().SetActive(false); }
};

// Owns neither pointer, so the definition and the view must outlive their use here.
class CarouselItem {
 public:
  explicit CarouselItem(const ICarouselItemDefinition* definition) : definition_(definition) {}
  float GetItemHeight() const { return definition_ != nullptr ? definition_->GetItemHeight() : 0; }
  bool IsHaveView() const { return view_ != nullptr; }
  // Binding a view initializes it at once; passing null only detaches the old one, without
  // disposing it.
  void SetView(CarouselItemView* view) {
    view_ = view;
    if (view_ != nullptr && definition_ != nullptr) view_->Initialize(*definition_);
  }

 private:
  const ICarouselItemDefinition* definition_;
  CarouselItemView* view_ = nullptr;
};

}  // namespace Quarnel::Pellion::UI
