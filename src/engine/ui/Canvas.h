#pragma once
// The root of a UI tree, drawn over the whole screen by a camera of its own. The canvas is sized to
// the screen in canvas units (1080 x 2160 matched by height) with its pivot at the centre; its node's
// transform defines canvas space. Each frame it walks its tree in drawing order (parents before
// children, siblings in order) and, only when something changed, rebuilds its batches: one per run of
// graphics that share a material, texture and clip, graphics joining an earlier run when nothing
// drawn between overlaps what they draw. Untextured UI graphics draw from the sprite atlas's white
// patch, so that they share a run with the atlas's pictures.
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Rect.h"

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Camera;
}

namespace engine::ui {

class Graphic;
class RectTransform;

class Canvas : public Component {
 public:
  Canvas();
  ~Canvas() override;

  // Canvases draw by depth (their camera's when they have one), then by sort order; the last drawn is
  // on top. A canvas draws right after its camera's pass, over what that camera drew.
  float Depth() const;
  void SetDepth(float depth) { depth_ = depth; }
  Camera* GetCamera() const;
  void SetCamera(Camera* camera);
  int SortOrder() const { return sortOrder_; }
  void SetSortOrder(int order) { sortOrder_ = order; }
  glm::vec2 ReferenceResolution() const { return reference_; }
  void SetReferenceResolution(glm::vec2 reference) { reference_ = reference; }

  CanvasScale Scale() const;
  glm::vec2 ScreenToCanvas(glm::vec2 screen) const;
  glm::vec2 CanvasToScreen(glm::vec2 point) const;
  // A screen point in the local space of a rectangle on this canvas.
  glm::vec2 ScreenToLocal(const RectTransform& rect, glm::vec2 screen) const;
  glm::vec2 LocalToScreen(const RectTransform& rect, glm::vec2 local) const;
  glm::mat4 ToCanvas(const RectTransform& rect) const;

  // Sizes the canvas to the screen, walks the tree and rebuilds the batches when anything changed.
  void Refresh();
  const std::vector<Batch>& Batches() const { return batches_; }
  CameraPass Pass() const;
  // The top-most raycast target under a screen point that nothing clips away, or null.
  RectTransform* HitTest(glm::vec2 screen) const;
  // Whether the last Refresh rebuilt the batches.
  bool Rebuilt() const { return rebuilt_; }

  RectTransform& GetRectTransform() const { return *rect_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Item {
    Graphic* graphic = nullptr;
    glm::mat4 toCanvas{1};
    std::optional<ui::Rect> clip;
    float alpha = 1;
    bool raycast = true;
    std::uint64_t version = 0;
    bool operator==(const Item&) const = default;
  };
  struct Walk;
  void Visit(RectTransform& rect, const glm::mat4& toCanvas, Walk& walk);
  void RebuildBatches();

  RectTransform* rect_ = nullptr;
  float depth_ = 0;
  Ref<Camera> camera_;
  int sortOrder_ = 0;
  glm::vec2 reference_ = kReferenceResolution;
  glm::ivec2 screen_{0};
  std::vector<Item> items_;
  std::vector<Item> scratch_;
  std::vector<Batch> batches_;
  std::vector<std::shared_ptr<Mesh>> meshes_;
  bool rebuilt_ = false;
};

}  // namespace engine::ui
