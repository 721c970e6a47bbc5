/*
 * Switches the active style, storing the new name before publishing it, so a handler that reads
 * ActiveStyle() sees the new value.
 */
#include "data/StylesManager.h"

#include "foundation/events/EventBus.h"

namespace Quarnel::Pellion {

StylesManager::StylesManager(const std::string& savedStyle)
    : eventBus_(std::make_shared<Foundation::EventBus>()), activeStyle_(savedStyle) {}

void StylesManager::ApplyStyle(const std::string& style) {
  if (style == activeStyle_) return;
  activeStyle_ = style;
  eventBus_->Publish(StyleChangeEvent(style));
}

}  // namespace Quarnel::Pellion
