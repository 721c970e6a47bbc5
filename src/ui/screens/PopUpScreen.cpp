/*
 * closing_ latches on the first Close; the end of the hide clip then leads to OnHidden and
 * HideInternal, in that order.
 */
#include "ui/screens/PopUpScreen.h"

#include "engine/ui/kit/Clip.h"

namespace Quarnel::Pellion::UI {

void PopUpScreen::Awake() {
  if (animator) animator->ClipEnded.Connect(this, &PopUpScreen::OnClipEnded);
}

void PopUpScreen::Open() {
  ShowInternal();
  if (animator) animator->Show();
}

void PopUpScreen::Close() {
  if (closing_) return;
  closing_ = true;
  if (animator) {
    animator->Hide();
    return;
  }
  OnHidden();
  HideInternal();
}

void PopUpScreen::OnClipEnded(const std::string& clip) {
  // The show clip's end arrives here too, and a hide clip counts only after Close.
  if (clip != engine::ui::kit::Clip::Hide || !closing_) return;
  OnHidden();
  HideInternal();
}

}  // namespace Quarnel::Pellion::UI
