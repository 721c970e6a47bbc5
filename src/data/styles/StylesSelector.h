#pragma once
// The pattern of every style selector: while enabled it shows the row of the active style and follows
// the style manager's changes. A row is the first whose name equals the style exactly; a style without a
// row, or a selector without a target, changes nothing. A selector enabled before the style manager
// exists applies nothing until it is enabled again.
#include "core/Director.h"
#include "data/StylesManager.h"
#include "engine/scene/Component.h"
#include "foundation/events/EventBusExtension.h"

#include <string>
#include <vector>

namespace Quarnel::Pellion {

template <class Row>
class StylesSelector : public engine::Component {
 public:
  // Apply the style on enabling only, or also once at start.
  explicit StylesSelector(bool alsoAtStart) : alsoAtStart_(alsoAtStart) {}

  void Apply(const std::string& style) {
    if (!HasTarget()) return;
    for (const Row& row : Rows()) {
      if (row.style == style) return ApplyRow(row);
    }
  }

 protected:
  virtual std::vector<Row>& Rows() = 0;
  virtual bool HasTarget() const = 0;
  virtual void ApplyRow(const Row& row) = 0;

  void OnEnable() override {
    const auto styles = Director::Styles();
    if (!styles) return;
    Apply(styles->ActiveStyle());
    Foundation::EventBusExtension::SubscribeExact(*styles->EventBus(), this, &StylesSelector::OnStyleChange);
  }
  void Start() override {
    if (const auto styles = Director::Styles(); styles && alsoAtStart_) Apply(styles->ActiveStyle());
  }
  void OnDisable() override {
    if (const auto styles = Director::Styles()) {
      Foundation::EventBusExtension::UnsubscribeExact(*styles->EventBus(), this, &StylesSelector::OnStyleChange);
    }
  }

 private:
  void OnStyleChange(const StyleChangeEvent& event) { Apply(event.Style); }
  bool alsoAtStart_;
};

}  // namespace Quarnel::Pellion
