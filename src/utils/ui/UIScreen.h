#pragma once
// The base of every screen and loader. A screen is made by id through a stack (UIScreensBase::CreateScreen),
// shows itself (its show method calls ShowInternal before its show animation), and hides itself (its hide
// path calls HideInternal when its hide animation has ended, which destroys it).
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

namespace Quarnel::Foundation::UI {

class UIScreensBase;

class UIScreen : public engine::Component {
 public:
  // The canvas that draws the screen: its depth follows the screen's place in the stack.
  engine::ui::Canvas* Camera() const { return ownCamera.TryGet(); }
  UIScreensBase* Controller() const { return controller_; }

  virtual void Initialize(UIScreensBase* controller) { controller_ = controller; }
  // Puts the screen on top of its stack.
  virtual void ShowInternal();
  // Takes the screen out of its stack and destroys it.
  virtual void HideInternal();

  engine::Ref<engine::ui::Canvas> ownCamera;

 private:
  UIScreensBase* controller_ = nullptr;
};

class UILoader : public UIScreen {};

// An overlay that is switched on and off.
class UIOverlay final : public engine::Component {
 public:
  void Show() { GetNode().SetActive(true); }
  void Hide() { GetNode().SetActive(false); }
};

}  // namespace Quarnel::Foundation::UI
