/*
 * Runs the intro by its _state: Show sets Shown at once, Hide sets Hidden, and the two waits poll
 * it once a frame, so WaitHide can end before the card's hide clip does.
 */
#include "scenes/ui/UIScenesIntroScreen.h"

#include "engine/async/Scheduler.h"

void UIScenesIntroScreen::Show() {
  ShowInternal();
  _state = State::Shown;
  if (auto* card = popUp.TryGet()) {
    // Repeated Show calls connect the handler only once.
    if (!subscribed_) card->ClipEnded.Connect(this, &UIScenesIntroScreen::OnClipEnded);
    subscribed_ = true;
    card->Show();
  }
}

void UIScenesIntroScreen::Hide() {
  if (_state == State::Hidden) return;
  _state = State::Hidden;
  auto* card = popUp.TryGet();
  if (card == nullptr || !card->Visible()) {
    HideInternal();
    return;
  }
  card->Hide();  // the screen leaves its stack once the hide clip has ended
}

void UIScenesIntroScreen::OnClipEnded(const std::string& /*clip*/) {
  // A clip that ends while the state is Shown must not close the screen.
  if (_state == State::Hidden && IsAlive()) HideInternal();
}

void UIScenesIntroScreen::OnDestroy() {
  if (auto* card = popUp.TryGet(); card != nullptr && subscribed_) {
    card->ClipEnded.Disconnect(this, &UIScenesIntroScreen::OnClipEnded);
  }
}

engine::Task<> UIScenesIntroScreen::WaitShow(engine::CancellationToken token) {
  while (_state != State::Shown && !token.IsCancellationRequested()) co_await engine::NextFrame();
}

// None does not count as hidden, so a wait begun before Show lasts until Hide.
engine::Task<> UIScenesIntroScreen::WaitHide(engine::CancellationToken token) {
  while (_state != State::Hidden && !token.IsCancellationRequested()) co_await engine::NextFrame();
}
