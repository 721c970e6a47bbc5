#pragma once
// The pop-ups of the offline SDK's placeholders: over every screen and loader, in the persistent scene,
// in the active style (and following it) and in the player's language.
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Node;
namespace ui {
class Button;
class Label;
namespace kit {
class PopUp;
}
}  // namespace ui
}  // namespace engine

namespace Quarnel::Pellion {

class OfflinePanel : public engine::Component {
 protected:
  // A root built inactive, so that the panel wakes whole once it is filled.
  static engine::Node& MakeRoot(const std::string& name);
  // Call once on the new panel, before filling its card.
  void Build();
  engine::ui::Label& Title(const std::string& id, const std::string& english);
  engine::ui::Label& Text(const std::string& id, const std::string& english);
  engine::ui::Label& Line(const std::string& name);
  engine::ui::Button& CloseButton();
  // Dresses the panel in the active style, wakes it and plays its show clip.
  void Wake();
  // Plays the hide clip; the panel is destroyed when it ends.
  void Dismiss();
  bool Dismissed() const { return dismissed_; }
  void OnDestroy() override { popUp_ = nullptr; }

 private:
  void OnClipEnded(const std::string& clip);

  engine::ui::kit::PopUp* popUp_ = nullptr;
  bool dismissed_ = false;
};

}  // namespace Quarnel::Pellion
