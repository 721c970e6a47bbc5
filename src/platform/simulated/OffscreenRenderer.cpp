/*
 * Renders a draw list into an offscreen target sized to the list and can return it as an image.
 * The context must outlive the renderer and the target, which both own GL objects.
 */
#include "platform/simulated/OffscreenRenderer.h"

#include "platform/gl/GlContext.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/OffscreenTarget.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace platform {

OffscreenRenderer::OffscreenRenderer(const std::filesystem::path& shaderRoot) {
  // Headless by design: never open a window on whatever display happens to be there.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // The window is never drawn to, so it is tiny and without samples; pictures go to target_.
  context_ = std::make_unique<GlContext>(GlContext::Options{.size = {16, 16}, .samples = 0});
  renderer_ = std::make_unique<GlRenderer>(shaderRoot);
}

OffscreenRenderer::~OffscreenRenderer() {
  // The GL deletions below act on the current context, so it is made current first and destroyed
  // last.
  context_->MakeCurrent();
  target_.reset();
  renderer_.reset();
  context_.reset();
}

void OffscreenRenderer::DrawAndFinish(const engine::DrawList& list) {
  context_->MakeCurrent();
  // The target is kept between frames and remade only when the list's size changes.
  if (!target_ || target_->Size() != list.size) target_ = std::make_unique<OffscreenTarget>(list.size);
  target_->Bind();
  drawCalls_ = renderer_->Draw(list, list.size, {{0, 0}, list.size});
  glFinish();
}

engine::Image OffscreenRenderer::Render(const engine::DrawList& list) {
  DrawAndFinish(list);
  return target_->Read();
}

}  // namespace platform
