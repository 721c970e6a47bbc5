#pragma once
// Everything the desktop offers, in one place. Made once by the game; the bundle points into it.
#include "engine/device/Device.h"
#include "platform/desktop/CurlHttpClient.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/SystemClock.h"

#include <memory>

namespace platform {

class DesktopDevice {
 public:
  // Throws std::runtime_error with one clear line when there is no display or no GL ES 3.0. No audio
  // device only means silence.
  explicit DesktopDevice(const DesktopWindow::Options& window);

  // Every interface but the file system, which the caller adds.
  engine::Device Bundle();
  DesktopWindow& Window() { return *window_; }

 private:
  SystemClock clock_;
  std::unique_ptr<DesktopWindow> window_;
  MixerAudio audio_;
  CurlHttpClient http_;
  DesktopServices services_;
};

}  // namespace platform
