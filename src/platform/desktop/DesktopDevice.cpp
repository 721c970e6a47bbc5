/*
 * Builds the window before the audio, by member order, so a window that throws leaves no audio
 * device opened; the bundle then exposes one object under several interfaces.
 */
#include "platform/desktop/DesktopDevice.h"

namespace platform {

DesktopDevice::DesktopDevice(const DesktopWindow::Options& window) : window_(std::make_unique<DesktopWindow>(window)) {}

engine::Device DesktopDevice::Bundle() {
  return {.clock = &clock_,
          .input = window_.get(),
          .display = window_.get(),
          .audio = &audio_,
          .http = &http_,
          .reachability = &http_,
          .urls = &services_,
          .haptics = &services_,
          .notifications = &services_,
          .files = nullptr,
          .render = window_.get()};
}

}  // namespace platform
