/*
 * Pairs the sky's graphic with the selector that recolours it: the selector looks up its
 * MenuBackdrop in Awake, and applying a style row passes the row's three colours on to SetColors.
 */
#pragma once
// The menu's night sky: a soft vertical gradient with a sprinkle of faint, still stars, in the colours of
// the active style.
#include "data/styles/StylesSelector.h"
#include "engine/ui/Graphic.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace Quarnel::Pellion::UI {

class MenuBackdrop final : public engine::ui::Graphic {
 public:
  void SetColors(glm::vec4 top, glm::vec4 bottom, glm::vec4 star);

 protected:
  void PopulateMesh(engine::ui::UiMesh& mesh, const engine::ui::Rect& rect) override;

 private:
  glm::vec4 top_{0.06F, 0.06F, 0.2F, 1};
  glm::vec4 bottom_{0.1F, 0.09F, 0.28F, 1};
  glm::vec4 star_{1, 1, 1, 0.25F};
};

// A row left at its defaults gives a gradient with zero alpha and opaque white stars, unlike the
// starting colours of MenuBackdrop.
struct BackdropStyleData {
  std::string style;
  glm::vec4 top{0};
  glm::vec4 bottom{0};
  glm::vec4 star{1};
};

class StylesBackdropSelector final : public StylesSelector<BackdropStyleData> {
 public:
  StylesBackdropSelector() : StylesSelector(true) {}
  std::vector<BackdropStyleData> styles;
  MenuBackdrop* target = nullptr;

 protected:
  void Awake() override { target = GetComponent<MenuBackdrop>(); }
  std::vector<BackdropStyleData>& Rows() override { return styles; }
  // ApplyRow uses the target without a check, so it relies on this having returned true.
  bool HasTarget() const override { return target != nullptr; }
  void ApplyRow(const BackdropStyleData& row) override { target->SetColors(row.top, row.bottom, row.star); }
};

}  // namespace Quarnel::Pellion::UI
