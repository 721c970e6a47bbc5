#pragma once
// A pop-up: a scrim over the whole canvas that catches every touch from the frame it is made in, and a
// rounded card in the middle whose children stack in a column. Show and Hide play the kit's clips; the
// scrim keeps catching touches while the card fades, so nothing below answers mid-clip.
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/ui/kit/Theme.h"

#include <string>

namespace engine {
class Node;
}

namespace engine::ui {
class Image;
}

namespace engine::ui::kit {

class Clip;

class PopUp : public Component {
 public:
  // Builds the pop-up under `parent` (a canvas or a full-screen rectangle), hidden until Show.
  static PopUp& Make(Node& parent, const std::string& name, const Theme& theme, float cardWidth = 900);

  Node& Card() const { return *card_; }
  void Show();
  void Hide();
  bool Visible() const { return visible_; }
  // The clip's name when a show or hide clip ends.
  Signal<const std::string&> ClipEnded;

 private:
  void OnClipEnded(const std::string& name);
  Node* card_ = nullptr;
  Clip* clip_ = nullptr;
  Clip* scrimClip_ = nullptr;
  bool visible_ = false;
};

}  // namespace engine::ui::kit
