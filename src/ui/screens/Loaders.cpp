/*
 * Loaders advance on clip-end signals: Awake subscribes to the animator, Show and Hide start
 * clips, and OnClipEnded runs the callback or removes the loader.
 */
#include "ui/screens/Loaders.h"

#include "engine/async/Scheduler.h"

#include <cmath>

namespace Quarnel::Pellion::UI {

using engine::ui::kit::Clip;

void UIBackgroundLoader::Awake() {
  if (animator) animator->Ended.Connect(this, &UIBackgroundLoader::OnClipEnded);
}

void UIBackgroundLoader::Show(std::function<void()> onShowed) {
  ShowInternal();
  // Stored before the clip starts, so OnClipEnded finds it; without an animator it runs at once.
  OnShowed = std::move(onShowed);
  if (animator) {
    animator->Play(Clip::Show);
  } else if (auto callback = std::exchange(OnShowed, nullptr)) {
    callback();
  }
}

void UIBackgroundLoader::Hide(float delay) { HideAfter(delay).Detach(); }

engine::Task<> UIBackgroundLoader::HideAfter(float delay) {
  // Rounds to whole milliseconds: 1.2346 s becomes 1235 ms, then 1.235 s.
  if (delay > 0) co_await engine::Delay(static_cast<double>(std::lround(delay * 1000.0F)) / 1000.0);
  // hiding_ is tested after the wait, so of several pending hides the first to wake plays the
  // clip.
  if (!animator || hiding_) co_return;
  hiding_ = true;
  OnShowed = nullptr;  // a switch is never started by a loader that is going away
  animator->Play(Clip::Hide);
}

void UIBackgroundLoader::OnClipEnded(const std::string& clip) {
  if (clip == Clip::Hide) {
    HideInternal();
  } else if (clip == Clip::Show && !hiding_) {
    if (auto callback = std::exchange(OnShowed, nullptr)) callback();
  }
}

void UISpinner::Awake() {
  if (animator) animator->Ended.Connect(this, &UISpinner::OnClipEnded);
}

void UISpinner::Show() {
  ShowInternal();
  if (animator) animator->Play(Clip::Show);
}

void UISpinner::Hide() {
  if (animator) {
    animator->Play(Clip::Hide);
  } else {
    HideInternal();
  }
}

void UISpinner::OnClipEnded(const std::string& clip) {
  if (clip == Clip::Hide) HideInternal();
}

}  // namespace Quarnel::Pellion::UI
