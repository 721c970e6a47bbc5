#pragma once
// What one frame draws: camera passes in depth order, each a sorted list of batches. A device draws the
// list; an equal list is not drawn again.
#include "engine/device/Display.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

struct Batch {
  std::shared_ptr<const Mesh> mesh;
  std::uint32_t meshVersion = 0;  // the mesh's version when the batch was made
  Material material;
  std::uint32_t textureVersion = 0;  // the main texture's version when the batch was made
  ShaderParameters block;            // per-renderer parameters, over the material's
  glm::mat4 transform{1};            // model to world
  std::optional<PixelRect> clip;     // scissor rectangle in screen pixels (UI masks)
  int sortOrder = 0;

  // Fills the versions from the mesh and texture as they are now.
  static Batch Of(std::shared_ptr<const Mesh> mesh, Material material, const glm::mat4& transform);
  // True when the two can be drawn with one call: same shader, texture, parameters, state and clip.
  bool SharesDrawWith(const Batch& other) const;
  bool operator==(const Batch&) const = default;
};

struct Lighting {
  glm::vec3 direction{0, 0, -1};  // the way the light travels, world space
  glm::vec3 color{1};             // times intensity
  glm::vec3 ambient{0.25F};
  bool operator==(const Lighting&) const = default;
};

struct CameraPass {
  glm::mat4 view{1};
  glm::mat4 projection{1};
  std::optional<PixelRect> viewport;  // the whole screen when empty
  std::optional<glm::vec4> clearColor;
  bool clearDepth = true;
  Lighting lighting;
  std::vector<Batch> batches;
  bool operator==(const CameraPass&) const = default;
};

struct DrawList {
  glm::ivec2 size{0};  // the screen in pixels
  std::vector<CameraPass> passes;
  bool operator==(const DrawList&) const = default;
  std::size_t BatchCount() const;
  // The draw calls the list takes: runs of consecutive batches that share a draw.
  std::uint32_t DrawCallCount() const;
};

}  // namespace engine
