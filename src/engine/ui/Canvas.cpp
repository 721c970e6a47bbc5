/*
 * Flattens a tree of rectangles into a list of items, turns that list into draw batches and
 * answers pointer hits from it. Refresh sizes the root, lets Visit fill scratch_, and swaps it
 * into items_ for RebuildBatches only when the two differ. HitTest reads items_ backwards, so it
 * sees the tree as of the last Refresh. Matrices and clips are held in canvas space, with the
 * origin at the centre, and become pixels only when a batch gets its clip.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiSystem.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// Transforms all four corners, because under a rotation the images of min and max alone no longer
// span the rectangle.
ui::Rect Bounds(const glm::mat4& m, const ui::Rect& r) {
  glm::vec2 lo{INFINITY};
  glm::vec2 hi{-INFINITY};
  for (glm::vec2 c : {r.min, r.Max(), glm::vec2(r.min.x, r.Max().y), glm::vec2(r.Max().x, r.min.y)}) {
    glm::vec2 p(m * glm::vec4(c, 0, 1));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return ui::Rect::FromMinMax(lo, hi);
}

// A mesh without vertices would give an inverted, infinite rectangle, so RebuildBatches drops
// meshes without indices before it asks.
ui::Rect MeshBounds(const UiMesh& mesh) {
  glm::vec2 lo{INFINITY};
  glm::vec2 hi{-INFINITY};
  for (const UiVertex& v : mesh.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  return ui::Rect::FromMinMax(lo, hi);
}

// The comparisons are strict: rectangles that only share an edge, such as 0..10 and 10..20, do not
// overlap and may be drawn in either order.
bool Overlaps(const ui::Rect& a, const ui::Rect& b) {
  return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

}  // namespace

// What a node hands down to its children during Visit: the groups' combined alpha, whether
// pointers are caught, and the clip in canvas space (none until a mask sets one).
struct Canvas::Walk {
  float alpha = 1;
  bool blocks = true;
  std::optional<ui::Rect> clip;
};

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

void Canvas::Awake() { rect_ = &RectTransform::Of(GetNode()); }

void Canvas::OnEnable() {
  if (auto* system = UiSystem::TryCurrent()) system->AddCanvas(this);
}

// The items hold plain pointers to graphics, so they go along with the batches; meshes_ stays and
// is reused by the next rebuild.
void Canvas::OnDisable() {
  if (auto* system = UiSystem::TryCurrent()) system->RemoveCanvas(this);
  items_.clear();
  batches_.clear();
}

Camera* Canvas::GetCamera() const { return camera_.TryGet(); }
void Canvas::SetCamera(Camera* camera) { camera_ = Ref<Camera>(camera); }

float Canvas::Depth() const {
  if (Camera* camera = camera_.TryGet(); camera != nullptr) return camera->Depth();
  return depth_;
}

// Without a UI system the reference resolution stands in for the screen, which gives one pixel per
// unit.
CanvasScale Canvas::Scale() const {
  auto* system = UiSystem::TryCurrent();
  glm::vec2 screen = system != nullptr ? glm::vec2(system->ScreenSize()) : reference_;
  return ScaleByHeight(screen, reference_);
}

// Scales first, then moves the origin from the screen's corner to its centre. On a 540 x 1080
// screen with the default reference a unit is 0.5 pixels, so (270, 540) becomes (540, 1080) and,
// less half the canvas, (0, 0).
glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screen) const {
  CanvasScale scale = Scale();
  return screen / scale.pixelsPerUnit - scale.canvasSize * 0.5F;
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 point) const {
  CanvasScale scale = Scale();
  return (point + scale.canvasSize * 0.5F) * scale.pixelsPerUnit;
}

// The canvas's own world matrix cancels out, so moving or scaling its node leaves positions within
// the canvas alone.
glm::mat4 Canvas::ToCanvas(const RectTransform& rect) const {
  return glm::inverse(GetNode().WorldMatrix()) * rect.GetNode().WorldMatrix();
}

glm::vec2 Canvas::ScreenToLocal(const RectTransform& rect, glm::vec2 screen) const {
  return glm::vec2(glm::inverse(ToCanvas(rect)) * glm::vec4(ScreenToCanvas(screen), 0, 1));
}

glm::vec2 Canvas::LocalToScreen(const RectTransform& rect, glm::vec2 local) const {
  return CanvasToScreen(glm::vec2(ToCanvas(rect) * glm::vec4(local, 0, 1)));
}

void Canvas::Refresh() {
  rebuilt_ = false;
  CanvasScale scale = Scale();
  if (rect_->SizeDelta() != scale.canvasSize) rect_->SetSizeDelta(scale.canvasSize);
  auto* system = UiSystem::TryCurrent();
  screen_ = system != nullptr ? system->ScreenSize() : glm::ivec2(reference_);
  scratch_.clear();
  Walk walk;
  Visit(*rect_, glm::mat4(1), walk);
  // Items compare by matrix, clip, alpha, raycast flag and graphic version, so a change that
  // touches none of these does not cause a rebuild.
  if (scratch_ == items_ && !batches_.empty() == !items_.empty()) return;
  std::swap(items_, scratch_);
  RebuildBatches();
  rebuilt_ = true;
}

void Canvas::Visit(RectTransform& rect, const glm::mat4& toCanvas, Walk& walk) {
  // Works on a copy, so that what this node changes reaches its children but not its siblings.
  Walk here = walk;
  if (CanvasGroup* group = rect.GetCanvasGroup(); group != nullptr && group->IsActiveAndEnabled()) {
    // Under a parent alpha of 0.5, a group with alpha 0.5 draws at 0.25, or at 0.5 when it ignores
    // its parents.
    if (group->IgnoreParentGroups()) {
      here.alpha = group->Alpha();
      here.blocks = group->BlocksRaycasts();
    } else {
      here.alpha *= group->Alpha();
      here.blocks = here.blocks && group->BlocksRaycasts();
    }
  }
  if (Graphic* graphic = rect.GetGraphic(); graphic != nullptr && graphic->IsActiveAndEnabled()) {
    graphic->Mesh();  // brings the version up to date
    scratch_.push_back(
        {graphic, toCanvas, here.clip, here.alpha, here.blocks && graphic->RaycastTarget(), graphic->Version()});
  }
  // Comes after the node's own item was pushed, so a mask clips its descendants but not the
  // graphic on its own node.
  if (RectMask* mask = rect.GetMask(); mask != nullptr && mask->IsActiveAndEnabled()) {
    ui::Rect r = rect.GetRect();
    glm::vec4 pad = mask->Padding();
    // Padding larger than the rectangle collapses it to zero size instead of turning it inside
    // out.
    r = ui::Rect::FromMinMax(r.min + glm::vec2(pad.x, pad.y),
                             glm::max(r.min + glm::vec2(pad.x, pad.y), r.Max() - glm::vec2(pad.z, pad.w)));
    // Clips are upright rectangles in canvas space: a rotated mask clips to its bounding box, and
    // nested masks to their intersection.
    ui::Rect clip = Bounds(toCanvas, r);
    here.clip = here.clip ? here.clip->Intersect(clip) : clip;
  }
  for (const auto& child : rect.GetNode().Children()) {
    if (!child->ActiveInHierarchy()) continue;
    auto* childRect = child->GetComponent<RectTransform>();
    // A child without a RectTransform ends the walk there, so nothing below it is drawn or hit.
    if (childRect == nullptr) continue;
    childRect->Resolve();
    Visit(*childRect, toCanvas * child->LocalMatrix(), here);
  }
}

// Works in two passes: first sorts the visible items into runs that can share a draw, then writes
// each run's vertices, already in canvas space, into one or more meshes.
void Canvas::RebuildBatches() {
  struct Run {
    Material material;
    std::optional<ui::Rect> clip;
    std::vector<ui::Rect> areas;
    std::vector<std::pair<const Item*, bool>> items;  // and whether it samples the white patch
    ui::Rect bounds;
  };
  SpriteAtlas& atlas = SpriteAtlas::Current();
  const glm::vec2 whiteUv = atlas.WhiteUv();
  std::vector<Run> runs;
  for (const Item& item : items_) {
    const UiMesh& mesh = item.graphic->Mesh();
    glm::vec4 tint = item.graphic->Tint();
    if (mesh.indices.empty() || item.alpha * tint.a <= 0) continue;
    // What it covers is its triangles, which may reach beyond its rectangle (overflowing text).
    ui::Rect area = Bounds(item.toCanvas, MeshBounds(mesh));
    if (item.clip && !Overlaps(*item.clip, area) && !area.Empty()) continue;
    Material material = item.graphic->GetMaterial();
    material.mainTexture = item.graphic->MainTexture();
    // Untextured UI draws sample the atlas's white patch instead, so they join the atlas's images.
    const bool white = !material.mainTexture && material.shader == shaders::UI;
    if (white) material.mainTexture = atlas.WhitePage();
    Run* target = nullptr;
    // Searches from the newest run back. With picture A, text B and picture C, C joins A's run
    // unless it overlaps B, since joining means being drawn before B. Overlapping graphics of the
    // matching run itself is harmless, because items are appended in drawing order.
    for (auto it = runs.rbegin(); it != runs.rend(); ++it) {
      if (it->material == material && it->clip == item.clip) {
        target = &*it;
        break;
      }
      // It would draw before this run: only if it lies under none of the run's graphics.
      if (Overlaps(it->bounds, area) &&
          std::ranges::any_of(it->areas, [&](const ui::Rect& drawn) { return Overlaps(drawn, area); })) {
        break;
      }
    }
    if (target == nullptr) {
      runs.push_back({std::move(material), item.clip, {}, {}, area});
      target = &runs.back();
    }
    target->items.push_back({&item, white});
    target->areas.push_back(area);
    target->bounds =
        ui::Rect::FromMinMax(glm::min(target->bounds.min, area.min), glm::max(target->bounds.Max(), area.Max()));
  }
  batches_.clear();
  CanvasScale scale = Scale();
  ui::Rect canvasRect = rect_->GetRect();
  std::size_t used = 0;
  for (const Run& run : runs) {
    std::size_t first = 0;
    while (first < run.items.size()) {
      std::vector<glm::vec3> positions;
      std::vector<glm::vec4> colors;
      std::vector<glm::vec4> uvs;
      std::vector<std::uint16_t> indices;
      std::size_t i = first;
      for (; i < run.items.size(); ++i) {
        const Item& item = *run.items[i].first;
        const bool white = run.items[i].second;
        const UiMesh& mesh = item.graphic->Mesh();
        // Indices are 16 bits wide, so a run that outgrows one mesh continues in another.
        // Requiring i > first takes at least one graphic each time; otherwise an oversized one
        // would keep the loop from advancing.
        if (positions.size() + mesh.vertices.size() > Mesh::MaxVertices && i > first) break;
        auto base = static_cast<std::uint16_t>(positions.size());
        // The group alpha scales only the alpha channel, while the tint scales all four.
        glm::vec4 factor = item.graphic->Tint() * glm::vec4(1, 1, 1, item.alpha);
        for (const UiVertex& v : mesh.vertices) {
          glm::vec4 p = item.toCanvas * glm::vec4(v.position, 0, 1);
          positions.emplace_back(p.x, p.y, 0);
          colors.push_back(v.color * factor);
          uvs.emplace_back(white ? whiteUv : v.uv, 0, 0);
        }
        // Shifts each index past the vertices already in the mesh: after a quad of 4 vertices, the
        // next graphic's index 0 becomes 4.
        for (auto index : mesh.indices) indices.push_back(static_cast<std::uint16_t>(base + index));
      }
      first = i;
      // Meshes from earlier rebuilds are refilled in order; new ones are made only when they run
      // out, and the resize at the end drops the surplus.
      if (used == meshes_.size()) meshes_.push_back(std::make_shared<Mesh>());
      auto& mesh = meshes_[used++];
      mesh->SetPositions(std::move(positions));
      mesh->SetColors(std::move(colors));
      mesh->SetUv0(std::move(uvs));
      mesh->SetIndices(std::move(indices));
      Batch batch = Batch::Of(mesh, run.material, glm::mat4(1));
      batch.sortOrder = sortOrder_;
      if (run.clip) {
        // Measured from the canvas's lower left corner and rounded outwards, so that partly
        // covered pixels stay. At 0.5 pixels per unit, 101 to 201 units is 50.5 to 100.5, which
        // becomes pixels 50 to 101. A clip emptied by intersection gets size 0.
        glm::vec2 lo = glm::floor((run.clip->min - canvasRect.min) * scale.pixelsPerUnit);
        glm::vec2 hi = glm::ceil((run.clip->Max() - canvasRect.min) * scale.pixelsPerUnit);
        batch.clip = PixelRect{glm::ivec2(lo), glm::ivec2(glm::max(hi - lo, glm::vec2(0)))};
      }
      batches_.push_back(std::move(batch));
    }
  }
  meshes_.resize(used);
}

CameraPass Canvas::Pass() const {
  CameraPass pass;
  ui::Rect r = rect_->GetRect();
  // Spans exactly the canvas rectangle, so the batches' canvas positions need no further
  // transform; their z is 0, well inside the depth range.
  pass.projection = glm::ortho(r.min.x, r.Max().x, r.min.y, r.Max().y, -1000.0F, 1000.0F);
  pass.clearDepth = false;
  pass.batches = batches_;
  return pass;
}

RectTransform* Canvas::HitTest(glm::vec2 screen) const {
  glm::vec2 p = ScreenToCanvas(screen);
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    // The list dates from the last Refresh, so a graphic may have been disabled since and is
    // checked again.
    if (!it->raycast || !it->graphic->IsAlive() || !it->graphic->IsActiveAndEnabled()) continue;
    if (it->clip && !it->clip->Contains(p)) continue;
    // Tests in the graphic's own space, so a rotated rectangle is hit by its true shape; the
    // rectangle counts, not the triangles.
    glm::vec2 local(glm::inverse(it->toCanvas) * glm::vec4(p, 0, 1));
    if (it->graphic->GetRectTransform().GetRect().Contains(local)) return &it->graphic->GetRectTransform();
  }
  return nullptr;
}

}  // namespace engine::ui
