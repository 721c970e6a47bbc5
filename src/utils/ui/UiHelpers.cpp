/*
 * Fits UI rectangles to the display's safe area, shows progress as a fill amount or as text, and
 * opens links clicked in a label. The safe-area components take the display from the running
 * engine and write to the RectTransforms they reference. Where the engine, its display, its URL
 * opener or a target is absent, the method returns without changing anything.
 */
#include "utils/ui/UiHelpers.h"

#include "engine/Engine.h"
#include "engine/device/Display.h"
#include "engine/device/UrlOpener.h"
#include "engine/log/Log.h"

#include <fmt/format.h>
#include <cmath>

namespace UIFlow {
namespace {
// Null both when no engine is running and when its device has no display.
const engine::Display* CurrentDisplay() {
  const auto* running = engine::Engine::TryCurrent();
  return running != nullptr ? running->GetDevice().display : nullptr;
}
}  // namespace

void SafeAreaHelper::ValidateRect() {
  // A target that is already assigned is kept; the node's own RectTransform is only the fallback.
  if (!target) target = GetNode().GetComponent<engine::ui::RectTransform>();
  const auto* display = CurrentDisplay();
  if (display == nullptr) return;
  SetLayout(display->SafeArea(), display->Size());
}

void SafeAreaHelper::SetLayout(const engine::PixelRect& safe, glm::ivec2 screen) {
  engine::log::Info("Safe area rect: {0}", fmt::format("(x:{}, y:{}, width:{}, height:{})", safe.position.x,
                                                       safe.position.y, safe.size.x, safe.size.y));
  if (!target) return;
  target->SetSizeDelta({-static_cast<float>(safe.position.x + screen.x - safe.size.x),
                        -static_cast<float>(safe.position.y + screen.y - safe.size.y)});
}

void SafeAreaRectsController::Awake() {
  const auto* display = CurrentDisplay();
  if (display != nullptr && display->SafeArea().position.y > 0) ApplySafeArea();
}

// The changes are relative to the current position and size, so each further call shifts and
// shrinks the targets again. Dead references are skipped, and the signal is sent even if no target
// was changed.
void SafeAreaRectsController::ApplySafeArea() {
  for (const auto& rect : targetRects) {
    auto* target = rect.TryGet();
    if (target == nullptr) continue;
    if (changeAnchorPosition) {
      target->SetAnchoredPosition(target->AnchoredPosition() + glm::vec2(0, topElement ? -deltaY : deltaY));
    }
    if (changeSizeDelta) target->SetSizeDelta(target->SizeDelta() - sizeDeltaModify);
  }
  onAppliedSafeArea.Emit();
}

}  // namespace UIFlow

namespace Quarnel::Foundation::UI {

void BasicImageProgressHandler::SetProgress(float current, float target) {
  if (_image) _image->SetFillAmount(current / target);
}

// Both numbers are rounded separately and in the same way: 2.5 of 10 with CeilToInt gives "3/10",
// with FloorToInt "2/10".
std::string BasicLabelProgressHandler::Format(float current, float target, RoundType roundType) {
  const auto round = [roundType](float value) -> std::string {
    switch (roundType) {
      case RoundType::None:
        return fmt::format("{}", value);
      case RoundType::RoundToInt:
        return fmt::format("{}", static_cast<long long>(std::nearbyint(value)));  // a half to even
      case RoundType::CeilToInt:
        return fmt::format("{}", static_cast<long long>(std::ceil(value)));
      case RoundType::FloorToInt:
        return fmt::format("{}", static_cast<long long>(std::floor(value)));
    }
    // Reached only by a value outside the four enumerators, which leaves that side of the slash
    // empty.
    return {};
  };
  return fmt::format("{0}/{1}", round(current), round(target));
}

void BasicLabelProgressHandler::SetProgress(float current, float target) {
  if (_label) _label->SetText(Format(current, target, _roundType));
}

void OpenHyperlinks::OnPointerClick(const engine::ui::PointerEvent& e) {
  auto* label = GetNode().GetComponent<engine::ui::Label>();
  if (label == nullptr) return;
  const auto link = label->LinkAtScreen(e.position);
  if (!link) return;
  const auto* running = engine::Engine::TryCurrent();
  if (auto* urls = running != nullptr ? running->GetDevice().urls : nullptr) urls->Open(*link);
}

}  // namespace Quarnel::Foundation::UI
