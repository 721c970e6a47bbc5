#pragma once
// One entry of a virtualised list: all the list needs to know before a view exists for it.
namespace Quarnel::Pellion::UI {

class ICarouselItemDefinition {
 public:
  virtual ~ICarouselItemDefinition() = default;
  virtual float GetItemHeight() const = 0;

 protected:
  ICarouselItemDefinition() = default;
  ICarouselItemDefinition(const ICarouselItemDefinition&) = default;
  ICarouselItemDefinition& operator=(const ICarouselItemDefinition&) = default;
  ICarouselItemDefinition(ICarouselItemDefinition&&) = default;
  ICarouselItemDefinition& operator=(ICarouselItemDefinition&&) = default;
};

}  // namespace Quarnel::Pellion::UI
