#pragma once
// The screen of the collection playground: the bottom bar with its tabs. When made it prepares the bar
// and reopens the tab that the last level was entered from; on its first frame it shows at most one
// announcement (challenges unlocked, scenes unlocked, or the offer of the next rewarded level).
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "ui/menu/UIBottomBar.h"
#include "utils/async/AsyncTracker.h"
#include "utils/ui/UIScreen.h"

#include <memory>

namespace Quarnel::Pellion::UI {

class UIMainMenu final : public engine::Component {
 public:
  engine::Ref<UIBottomBar> _bottomBar;
  engine::Ref<Foundation::UI::UIOverlay> _overlay;

  UIBottomBar* BottomBar() const { return _bottomBar.TryGet(); }
  Foundation::UI::UIOverlay* Overlay() const { return _overlay.TryGet(); }
  bool IsInitialized() const { return _isInitialized; }

  // Ends once the first frame has run and, while the collection is open, its layout is ready. Raises
  // CancelledError when `token` is cancelled first (also by a later wait of the same menu).
  engine::Task<> WaitForInitialization(engine::CancellationToken token);

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Configure();
  void ChooseAnnouncement();
  void ForceLayout();

  engine::ui::RectTransform* _rectTransform = nullptr;
  // The announcement this menu showed: it points at this menu's bar and goes with it.
  engine::Ref<Foundation::UI::UIScreen> _announcement;
  std::unique_ptr<Foundation::Utils::AsyncTracker> _asyncTracker = std::make_unique<Foundation::Utils::AsyncTracker>();
  bool _isInitialized = false;
};

}  // namespace Quarnel::Pellion::UI

namespace Quarnel::Pellion {
// The playgrounds and the tabs' screens know the menu by the game's name.
using UI::UIMainMenu;
}  // namespace Quarnel::Pellion
