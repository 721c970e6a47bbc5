#pragma once
// The active style (theme) and its change event, on a bus of the manager's own.
#include <memory>
#include <string>

namespace Quarnel::Foundation {
class IEventBus;
}

namespace Quarnel::Pellion {

struct StyleChangeEvent {
  explicit StyleChangeEvent(std::string style) : Style(std::move(style)) {}
  std::string Style;
};

// The style names that the authored selectors know; any other name may be active too.
struct Styles {
  static constexpr const char* Default = "default";
  static constexpr const char* Dark = "dark";
  static constexpr const char* White = "white";
  static constexpr const char* Pink = "pink";
  static constexpr const char* Purple = "purple";
};

class StylesManager {
 public:
  // Starts with "default", then the given saved style.
  explicit StylesManager(const std::string& savedStyle);

  const std::shared_ptr<Foundation::IEventBus>& EventBus() const { return eventBus_; }
  const std::string& ActiveStyle() const { return activeStyle_; }
  // A different name (compared exactly) becomes active and is published; the same name does nothing.
  void ApplyStyle(const std::string& style);

 private:
  std::shared_ptr<Foundation::IEventBus> eventBus_;
  std::string activeStyle_ = Styles::Default;
};

}  // namespace Quarnel::Pellion
