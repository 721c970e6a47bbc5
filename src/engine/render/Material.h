#pragma once
// A shader found by name, its main texture, its parameters and how it blends. Per-renderer parameter
// blocks override the material's parameters for one draw without copying the material.
#include "engine/render/Texture.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named floats, vectors and colours. A float is stored as (x, 0, 0, 0).
class ShaderParameters {
 public:
  void Set(std::string_view name, float value) { Set(name, glm::vec4(value, 0, 0, 0)); }
  void Set(std::string_view name, glm::vec4 value);
  std::optional<glm::vec4> Find(std::string_view name) const;
  float FloatOr(std::string_view name, float fallback) const;
  bool Has(std::string_view name) const { return Find(name).has_value(); }
  bool Empty() const { return values_.empty(); }
  void Clear() { values_.clear(); }

  struct Entry {
    std::string name;
    glm::vec4 value{0};
    bool operator==(const Entry&) const = default;
  };
  const std::vector<Entry>& Entries() const { return values_; }
  bool operator==(const ShaderParameters&) const = default;

 private:
  std::vector<Entry> values_;
};

enum class BlendMode : std::uint8_t { Opaque, Alpha, Premultiplied, Additive };

struct RenderState {
  BlendMode blend = BlendMode::Alpha;
  bool depthTest = false;
  bool depthWrite = false;
  bool cullBack = false;
  bool operator==(const RenderState&) const = default;
};

struct Material {
  std::string shader;
  std::shared_ptr<Texture> mainTexture;  // null: white
  ShaderParameters parameters;
  RenderState state;
  // Up to three parameters whose per-renderer values travel with the vertices (as a_Instance0..2, and
  // u_PerVertex = 1), so that renderers that differ only in them still share one draw.
  std::vector<std::string> perVertexParameters;
  bool operator==(const Material&) const = default;
};

// The engine's own shaders; a material may name any shader under the content's shader folder.
namespace shaders {
inline constexpr std::string_view UnlitColor = "Engine/UnlitColor";  // vertex colour x "_Color"
inline constexpr std::string_view UI = "Engine/UI";                  // texture x vertex colour
inline constexpr std::string_view Text = "Engine/Text";              // coverage texture x vertex colour
inline constexpr std::string_view Lit = "Engine/Lit";                // flat-shaded, one light plus ambient
inline constexpr std::string_view Sprite = "Engine/Sprite";          // texture x vertex colour x "_Color"
inline constexpr std::string_view Particles = "Engine/Particles";    // soft round particles
}  // namespace shaders

}  // namespace engine
