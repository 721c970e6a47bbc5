#pragma once
// The UI of one run of the engine: its canvases, the rectangles and layouts waiting to be worked out,
// and the pointer events. It fills two frame steps: "input and UI events" (pointers are routed to the
// UI before anything updates) and "layout" (changed rectangles, then only the layout subtrees marked
// dirty, then the canvases' batches). Dropped with the run.
#include "engine/device/Input.h"
#include "engine/render/DrawList.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine {
class FontLibrary;
}  // namespace engine

namespace engine::ui {

class Canvas;
class RectTransform;

struct UiStats {
  std::size_t layoutRoots = 0;     // subtrees laid out in the last layout step
  std::size_t groupsArranged = 0;  // group arrangements (both axes) in the last layout step
  std::size_t canvasesRebuilt = 0;
  std::size_t batches = 0;  // of all canvases after the last layout step
};

// A canvas's drawing, to be placed among the cameras by its depth.
struct UiPass {
  float depth = 0;
  int sortOrder = 0;
  CameraPass pass;
};

class UiSystem {
 public:
  UiSystem();
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // The UI of the running engine, made on first use; null when no engine runs.
  static UiSystem* TryCurrent();
  static UiSystem& Current();

  // The screen; from the device's display unless set (tests, the bench).
  glm::ivec2 ScreenSize() const;
  float Dpi() const;
  void SetScreen(glm::ivec2 size, float dpi);

  // The faces that labels use; null until set (labels then draw nothing). Not owned.
  FontLibrary* Fonts() const { return fonts_; }
  void SetFonts(FontLibrary* fonts) { fonts_ = fonts; }
  // Screen pixels per canvas unit, which text is rendered at.
  float PixelsPerUnit() const;

  // Where the pointer input of a frame comes from; by default the device's input, polled once a frame.
  void SetInputSource(std::function<InputFrame()> source) { inputSource_ = std::move(source); }
  // Routes one frame of input (the input step calls it with the source's frame).
  void ProcessInput(const InputFrame& frame);
  // The frame of input routed last, for the game's own gesture handling (the board input).
  const InputFrame& LastInput() const { return lastInput_; }

  // The layout step: rectangles, dirty layouts, canvases.
  void RunLayout();
  // Lays out the subtree that `rect` belongs to now, whether or not it is marked.
  void ForceLayout(RectTransform& rect);

  // Canvases in drawing order, their passes, and the top-most hit under a screen point.
  std::vector<Canvas*> CanvasesInOrder() const;
  std::vector<UiPass> Passes() const;
  // Inserts the UI passes among the list's camera passes by depth (`depths` gives those passes' depths);
  // the scene renderer calls it after the cameras' passes.
  void AppendPasses(DrawList& list, const std::vector<float>& depths) const;
  HitPath HitTest(glm::vec2 screen);
  RectTransform* HitRect(glm::vec2 screen);
  // Whether a press at a screen point would reach a receiver that lives on `rect`'s node. A point off the
  // screen takes no press, since no finger can land there.
  bool WouldReceiveTap(const RectTransform& rect, glm::vec2 screen);
  // Whether a point in screen pixels lies on the screen.
  bool OnScreen(glm::vec2 screen) const;
  // The rectangle's bounds on the screen (pixels, y up); none outside a canvas.
  std::optional<Rect> ScreenRect(const RectTransform& rect) const;
  // The part of the screen that nothing covers (the whole screen when the screen was set by hand).
  PixelRect SafeArea() const;
  // True while the pointer that went down on the UI is held (other input then leaves it alone).
  bool PointerOnUi(int pointerId) const;

  const UiStats& Stats() const { return stats_; }
  PointerRouter& Router() { return router_; }

  // Bookkeeping for the UI's components.
  void AddCanvas(Canvas* canvas);
  void RemoveCanvas(Canvas* canvas);
  void AddRect(RectTransform* rect);
  void RemoveRect(RectTransform* rect);
  void QueueResolve(RectTransform* rect);
  void SizeChanged(RectTransform& rect);
  void MarkLayoutDirty(RectTransform& rect);

 private:
  void ResolveQueued();
  void LayOut(RectTransform& root);
  void MeasureTree(RectTransform& rect, int axis);
  void ArrangeTree(RectTransform& rect, int axis, bool force);
  void ClearNeedsLayout(RectTransform& rect);
  void RefreshCanvases();

  std::vector<Canvas*> canvases_;
  std::vector<RectTransform*> rects_;
  std::vector<Ref<RectTransform>> resolveQueue_;
  std::vector<Ref<RectTransform>> layoutRoots_;
  std::vector<int> pressedOnUi_;
  InputFrame lastInput_;
  PointerRouter router_;
  std::function<InputFrame()> inputSource_;
  std::optional<glm::ivec2> screen_;
  float dpi_ = 0;
  FontLibrary* fonts_ = nullptr;
  bool layingOut_ = false;
  UiStats stats_;
  std::vector<std::uint64_t> steps_;
};

}  // namespace engine::ui
