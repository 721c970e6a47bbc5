#pragma once
// A sprite or a plain colour over the rectangle: simple (stretched), sliced (nine parts whose borders
// keep their size) or filled (a share of it, horizontally, vertically or around the centre).
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <cstdint>
#include <memory>

namespace engine::ui {

class Image : public Graphic {
 public:
  enum class Type : std::uint8_t { Simple, Sliced, Filled };
  enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };
  // Horizontal: Left 0, Right 1. Vertical: Bottom 0, Top 1. Radial: Bottom 0, Right 1, Top 2, Left 3.
  using FillOrigin = int;

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  Type GetType() const { return type_; }
  void SetType(Type type);
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  FillOrigin GetFillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin origin);
  bool FillClockwise() const { return clockwise_; }
  void SetFillClockwise(bool clockwise);
  float FillAmount() const { return fillAmount_; }
  // Clamped to [0, 1].
  void SetFillAmount(float amount);

  std::shared_ptr<Texture> MainTexture() const override;
  AxisSizes LayoutSizes(Axis axis) const override;

 protected:
  void PopulateMesh(UiMesh& mesh, const ui::Rect& rect) override;

 private:
  void Sliced(UiMesh& mesh, const ui::Rect& rect) const;
  void Filled(UiMesh& mesh, const ui::Rect& rect) const;
  void Radial(UiMesh& mesh, const ui::Rect& rect) const;

  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  FillOrigin fillOrigin_ = 0;
  bool clockwise_ = true;
  float fillAmount_ = 1;
};

}  // namespace engine::ui
