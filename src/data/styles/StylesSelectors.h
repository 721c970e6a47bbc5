/*
 * Connects style rows to what is drawn: each class supplies its rows, its target and the one write
 * that shows a row, while the base decides when that happens. Where the target is searched, Awake
 * stores it as a pointer that the selector does not own. After that, enabling or a style change
 * calls Apply, which asks HasTarget, walks Rows and hands the first row of that name to ApplyRow.
 * ApplyRow can therefore use the target without a null check of its own.
 */
#pragma once
// The selectors of the scenes and screens, each for one property of one target found on its own node.
#include "data/styles/StyleRows.h"
#include "data/styles/StylesSelector.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "ui/widgets/UIParticleSystem.h"
#include "utils/ui/UiHelpers.h"

namespace Quarnel::Pellion {

class StylesGraphicColorSelector final : public StylesSelector<ColorStyleData> {
 public:
  // False: the colour is written on enabling and on style changes but not again at start, so a
  // colour set by other code between the two is kept.
  StylesGraphicColorSelector() : StylesSelector(false) {}
  std::vector<ColorStyleData> styles;
  engine::ui::Graphic* targetGraphic = nullptr;

 protected:
  // The search is not repeated when a style is applied, so a graphic added to the node later is
  // not picked up; while the pointer is null, HasTarget turns every style away.
  void Awake() override { targetGraphic = GetComponent<engine::ui::Graphic>(); }
  std::vector<ColorStyleData>& Rows() override { return styles; }
  bool HasTarget() const override { return targetGraphic != nullptr; }
  void ApplyRow(const ColorStyleData& row) override { targetGraphic->SetColor(row.color); }
};

class StylesImageSelector final : public StylesSelector<ImageStyleData> {
 public:
  // True: Start writes the active style's sprite a second time, over one that was set after
  // enabling.
  StylesImageSelector() : StylesSelector(true) {}
  std::vector<ImageStyleData> styles;
  engine::ui::Image* targetImage = nullptr;

 protected:
  void Awake() override { targetImage = GetComponent<engine::ui::Image>(); }
  std::vector<ImageStyleData>& Rows() override { return styles; }
  bool HasTarget() const override { return targetImage != nullptr; }
  // A row with a null sprite still counts as found and passes the null on, unlike a style without
  // a row, which leaves the old sprite in place.
  void ApplyRow(const ImageStyleData& row) override { targetImage->SetSprite(row.sprite); }
};

class StylesParticleSystemMaterialSelector final : public StylesSelector<MaterialStyleData> {
 public:
  StylesParticleSystemMaterialSelector() : StylesSelector(true) {}
  std::vector<MaterialStyleData> styles;
  engine::ParticleSystem* targetRenderer = nullptr;

 protected:
  void Awake() override { targetRenderer = GetComponent<engine::ParticleSystem>(); }
  std::vector<MaterialStyleData>& Rows() override { return styles; }
  bool HasTarget() const override { return targetRenderer != nullptr; }
  // Rows that share one material object hand over that same object, not a material for each
  // target.
  void ApplyRow(const MaterialStyleData& row) override { targetRenderer->SetMaterial(row.material); }
};

// Has the same rows and the same repeat at start as StylesParticleSystemMaterialSelector, but its
// target is a component of another type.
class StylesUIParticleSystemMaterialSelector final : public StylesSelector<MaterialStyleData> {
 public:
  StylesUIParticleSystemMaterialSelector() : StylesSelector(true) {}
  std::vector<MaterialStyleData> styles;
  UIParticleSystem* targetSystem = nullptr;

 protected:
  void Awake() override { targetSystem = GetComponent<UIParticleSystem>(); }
  std::vector<MaterialStyleData>& Rows() override { return styles; }
  bool HasTarget() const override { return targetSystem != nullptr; }
  void ApplyRow(const MaterialStyleData& row) override { targetSystem->SetMaterial(row.material); }
};

class StylesSpriteColorSelector final : public StylesSelector<ColorStyleData> {
 public:
  StylesSpriteColorSelector() : StylesSelector(false) {}
  std::vector<ColorStyleData> styles;
  engine::SpriteRenderer* targetSprite = nullptr;

 protected:
  void Awake() override { targetSprite = GetComponent<engine::SpriteRenderer>(); }
  std::vector<ColorStyleData>& Rows() override { return styles; }
  bool HasTarget() const override { return targetSprite != nullptr; }
  void ApplyRow(const ColorStyleData& row) override { targetSprite->SetColor(row.color); }
};

class StylesSpriteSelector final : public StylesSelector<ImageStyleData> {
 public:
  StylesSpriteSelector() : StylesSelector(true) {}
  std::vector<ImageStyleData> styles;
  engine::SpriteRenderer* targetSprite = nullptr;

 protected:
  void Awake() override { targetSprite = GetComponent<engine::SpriteRenderer>(); }
  std::vector<ImageStyleData>& Rows() override { return styles; }
  bool HasTarget() const override { return targetSprite != nullptr; }
  void ApplyRow(const ImageStyleData& row) override {
    // The renderer takes a bare texture, so only that part of the sprite is used. A row without a
    // sprite sets a null texture rather than keeping the last style's.
    targetSprite->SetTexture(row.sprite ? row.sprite->texture : nullptr);
  }
};

// The colour a camera clears to: the sky behind a board, which follows the style as the screens do.
class StylesCameraBackgroundSelector final : public StylesSelector<ColorStyleData> {
 public:
  StylesCameraBackgroundSelector() : StylesSelector(false) {}
  std::vector<ColorStyleData> styles;
  engine::Camera* targetCamera = nullptr;

 protected:
  void Awake() override { targetCamera = GetComponent<engine::Camera>(); }
  std::vector<ColorStyleData>& Rows() override { return styles; }
  bool HasTarget() const override { return targetCamera != nullptr; }
  void ApplyRow(const ColorStyleData& row) override { targetCamera->SetBackground(row.color); }
};

// Its target is authored, not searched: the container that line and vertex views follow.
class StylesReactiveColorContainerSelector final : public StylesSelector<ColorStyleData> {
 public:
  StylesReactiveColorContainerSelector() : StylesSelector(false) {}
  std::vector<ColorStyleData> _styles;
  // Must be set before the selector is enabled. If it is set later, the container keeps its colour
  // until the next style change or enabling, as there is no pass at start.
  Foundation::UI::ReactiveColorContainer* _target = nullptr;

 protected:
  std::vector<ColorStyleData>& Rows() override { return _styles; }
  bool HasTarget() const override { return _target != nullptr; }
  void ApplyRow(const ColorStyleData& row) override { _target->Set(row.color); }
};

}  // namespace Quarnel::Pellion
