#pragma once
// A screen drawn as a kit pop-up: its scrim catches every touch from the first frame, "Show" and "Hide"
// play the pop-up's clips, and the end of the hide clip takes the screen off its stack and destroys it.
#include "engine/scene/Object.h"
#include "engine/ui/kit/PopUp.h"
#include "utils/ui/UIScreen.h"

#include <string>

namespace Quarnel::Pellion::UI {

class PopUpScreen : public Foundation::UI::UIScreen {
 public:
  engine::Ref<engine::ui::kit::PopUp> animator;

 protected:
  void Awake() override;
  // Puts the screen on its stack and plays the show clip.
  void Open();
  // Plays the hide clip once; the screen goes when it ends. Without a pop-up it goes at once.
  void Close();
  bool Closing() const { return closing_; }
  // Runs when the hide clip has ended, just before the screen leaves its stack.
  virtual void OnHidden() {}

 private:
  void OnClipEnded(const std::string& clip);
  bool closing_ = false;
};

}  // namespace Quarnel::Pellion::UI
