/*
 * Builds the triangles of a picture or plain colour in one of three ways, chosen by PopulateMesh:
 * one stretched quad, up to nine quads with fixed borders, or a partial fill. Setters return early
 * on an unchanged value and otherwise mark the mesh dirty. Without a sprite the texture
 * coordinates run over the whole 0 to 1 square.
 */
#include "engine/ui/Image.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine::ui {

namespace {

Rect SpriteUv(const std::shared_ptr<Sprite>& sprite) { return sprite ? sprite->uv : Rect{{0, 0}, {1, 1}}; }

// The texture coordinate of a point of the rectangle, when the sprite covers the rectangle.
glm::vec2 UvAt(const Rect& rect, const Rect& uv, glm::vec2 p) {
  // The lower bound on the size avoids a division by zero on a flat rectangle.
  glm::vec2 t = (p - rect.min) / glm::max(rect.size, glm::vec2(1e-6F));
  return uv.min + uv.size * t;
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  SetVerticesDirty();
  SetMaterialDirty();
  // The preferred size comes from the sprite, so only this setter also concerns the layout.
  SetLayoutDirty();
}
void Image::SetType(Type type) {
  if (type == type_) return;
  type_ = type;
  SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod method) {
  if (method == fillMethod_) return;
  fillMethod_ = method;
  SetVerticesDirty();
}
void Image::SetFillOrigin(FillOrigin origin) {
  if (origin == fillOrigin_) return;
  fillOrigin_ = origin;
  SetVerticesDirty();
}
void Image::SetFillClockwise(bool clockwise) {
  if (clockwise == clockwise_) return;
  clockwise_ = clockwise;
  SetVerticesDirty();
}
void Image::SetFillAmount(float amount) {
  amount = std::clamp(amount, 0.0F, 1.0F);
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  SetVerticesDirty();
}

std::shared_ptr<Texture> Image::MainTexture() const {
  if (sprite_ && sprite_->texture) return sprite_->texture;
  return Graphic::MainTexture();
}

// Sprite pixels over pixels per unit: 200 pixels at 2 per unit prefer 100 units. Without a sprite
// it is 0.
AxisSizes Image::LayoutSizes(Axis axis) const {
  float preferred = sprite_ ? sprite_->size[static_cast<int>(axis)] / sprite_->pixelsPerUnit : 0;
  return {0, preferred, -1};
}

void Image::PopulateMesh(UiMesh& mesh, const ui::Rect& rect) {
  if (rect.Empty()) return;
  switch (type_) {
    case Type::Sliced:
      if (sprite_ && sprite_->HasBorder()) {
        Sliced(mesh, rect);
        return;
      }
      // A sliced image without a sprite or borders falls back to the stretched quad.
      break;
    case Type::Filled:
      Filled(mesh, rect);
      return;
    case Type::Simple:
      break;
  }
  Rect uv = SpriteUv(sprite_);
  mesh.AddQuad(rect.min, rect.Max(), uv.min, uv.Max(), Color());
}

void Image::Sliced(UiMesh& mesh, const ui::Rect& rect) const {
  const Sprite& sprite = *sprite_;
  glm::vec4 border = sprite.border / sprite.pixelsPerUnit;
  // Borders wider than the rectangle shrink together so that the corners meet.
  glm::vec2 sum{border.x + border.z, border.y + border.w};
  for (int axis = 0; axis < 2; ++axis) {
    // Axis and axis + 2 are opposite sides (left and right, or bottom and top). Borders of 30 and
    // 50 on a width of 40 are both halved, to 15 and 25.
    if (sum[axis] > rect.size[axis] && sum[axis] > 0) {
      float k = rect.size[axis] / sum[axis];
      border[axis] *= k;
      border[axis + 2] *= k;
    }
  }
  // Texture coordinates per sprite pixel. The cuts below use the sprite's unshrunk borders, so a
  // shrunk corner still shows its whole picture.
  glm::vec2 texel = sprite.size.x > 0 && sprite.size.y > 0 ? sprite.uv.size / sprite.size : glm::vec2(0);
  float xs[4] = {rect.min.x, rect.min.x + border.x, rect.Max().x - border.z, rect.Max().x};
  float ys[4] = {rect.min.y, rect.min.y + border.y, rect.Max().y - border.w, rect.Max().y};
  float us[4] = {sprite.uv.min.x, sprite.uv.min.x + sprite.border.x * texel.x,
                 sprite.uv.Max().x - sprite.border.z * texel.x, sprite.uv.Max().x};
  float vs[4] = {sprite.uv.min.y, sprite.uv.min.y + sprite.border.y * texel.y,
                 sprite.uv.Max().y - sprite.border.w * texel.y, sprite.uv.Max().y};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // Columns or rows of no size are left out, such as the middle when the borders meet.
      if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
      mesh.AddQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, Color());
    }
  }
}

void Image::Filled(UiMesh& mesh, const ui::Rect& rect) const {
  if (fillAmount_ <= 0) return;
  if (fillMethod_ == FillMethod::Radial360) {
    Radial(mesh, rect);
    return;
  }
  Rect uv = SpriteUv(sprite_);
  glm::vec2 lo = rect.min;
  glm::vec2 hi = rect.Max();
  int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
  float length = rect.size[axis] * fillAmount_;
  // Origin 1 fills from the right or top: at 0.25, a width of 100 covers 75 to 100. UvAt crops the
  // picture to match, so it is uncovered rather than squeezed.
  if (fillOrigin_ == 1) {
    lo[axis] = hi[axis] - length;
  } else {
    hi[axis] = lo[axis] + length;
  }
  mesh.AddQuad(lo, hi, UvAt(rect, uv, lo), UvAt(rect, uv, hi), Color());
}

// A fan from the centre to the rectangle's edge, over the swept angle.
void Image::Radial(UiMesh& mesh, const ui::Rect& rect) const {
  constexpr float kPi = std::numbers::pi_v<float>;
  static constexpr float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
  float start = kStart[std::clamp(fillOrigin_, 0, 3)];
  float sweep = fillAmount_ * 2 * kPi;
  // Angles grow counterclockwise, so a clockwise sweep runs with a negative sign.
  float sign = clockwise_ ? -1.0F : 1.0F;
  glm::vec2 centre = rect.Center();
  glm::vec2 half = rect.size * 0.5F;
  auto edge = [&](float angle) {
    glm::vec2 d{std::cos(angle), std::sin(angle)};
    // Distance along the ray to the vertical and horizontal sides; the nearer one is the edge. A
    // ray parallel to a side never meets it, hence infinity.
    float tx = std::abs(d.x) > 1e-6F ? half.x / std::abs(d.x) : INFINITY;
    float ty = std::abs(d.y) > 1e-6F ? half.y / std::abs(d.y) : INFINITY;
    return centre + d * std::min(tx, ty);
  };
  // The corners' angles, as offsets along the sweep from the start.
  std::vector<float> stops{0};
  for (glm::vec2 corner : {glm::vec2(half.x, half.y), glm::vec2(-half.x, half.y), glm::vec2(-half.x, -half.y),
                           glm::vec2(half.x, -half.y)}) {
    float angle = std::atan2(corner.y, corner.x);
    // Adding two full turns keeps fmod's operand positive. Clockwise from the bottom (-pi/2), a
    // square's top right corner at pi/4 gives -3pi/4, then 13pi/4, then 5pi/4. Only corners inside
    // the sweep become stops; without them a triangle would cut straight across the corner.
    float along = std::fmod((angle - start) * sign + 4 * kPi, 2 * kPi);
    if (along > 0 && along < sweep) stops.push_back(along);
  }
  stops.push_back(sweep);
  std::sort(stops.begin(), stops.end());
  Rect uv = SpriteUv(sprite_);
  glm::vec4 color = Color();
  auto c = mesh.Add({centre, color, UvAt(rect, uv, centre)});
  std::uint16_t previous = 0;
  for (std::size_t i = 0; i < stops.size(); ++i) {
    glm::vec2 p = edge(start + sign * stops[i]);
    auto v = mesh.Add({p, color, UvAt(rect, uv, p)});
    if (i > 0) {
      // Swapping the last two vertices keeps the triangles counterclockwise in both directions.
      if (clockwise_) {
        mesh.AddTriangle(c, v, previous);
      } else {
        mesh.AddTriangle(c, previous, v);
      }
    }
    previous = v;
  }
}

}  // namespace engine::ui
