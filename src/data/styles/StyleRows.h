#pragma once
// The rows that the style selectors hold: for each style name, the value of one visual property.
#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace Quarnel::Pellion {

struct ColorStyleData {
  std::string style;
  glm::vec4 color{1};
};

struct ImageStyleData {
  std::string style;
  std::shared_ptr<engine::ui::Sprite> sprite;
};

struct MaterialStyleData {
  std::string style;
  std::shared_ptr<engine::Material> material;
};

struct ToggleButtonStyleData {
  std::string style;
  std::shared_ptr<engine::ui::Sprite> activeSprite;
  glm::vec4 activeFontColor{1};
  std::shared_ptr<engine::ui::Sprite> inactiveSprite;
  glm::vec4 inactiveFontColor{1};
};

struct FloatStyleData {
  std::string style;
  float value = 0;
};

struct PuzzleViewStyleData {
  std::string style;
  glm::vec4 linesColor{1};
};

}  // namespace Quarnel::Pellion
