#pragma once
// Draws draw lists into pixels with no display: SDL's offscreen video driver, Mesa's GL ES 3.0 and a
// 4x multisampled target.
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

#include <filesystem>
#include <memory>

namespace platform {

class GlContext;
class GlRenderer;
class OffscreenTarget;

class OffscreenRenderer {
 public:
  // Throws std::runtime_error with one clear line when there is no GL ES 3.0.
  explicit OffscreenRenderer(const std::filesystem::path& shaderRoot);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  engine::Image Render(const engine::DrawList& list);
  // Draws without reading back, and waits for the GPU to finish (for measuring).
  void DrawAndFinish(const engine::DrawList& list);
  // The draw calls of the last Render.
  std::uint32_t DrawCalls() const { return drawCalls_; }

 private:
  std::unique_ptr<GlContext> context_;
  std::unique_ptr<GlRenderer> renderer_;
  std::unique_ptr<OffscreenTarget> target_;
  std::uint32_t drawCalls_ = 0;
};

}  // namespace platform
