/*
 * Holds two framebuffers of one size: drawing goes to the multisampled one, and pixels leave
 * through the single-sampled one. Callers Bind, draw, then call Read or ResolveTo, which both
 * average the samples into the second framebuffer before copying on. Both leave framebuffer 0
 * bound, so Bind is needed again before more drawing.
 */
#include "platform/gl/OffscreenTarget.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace platform {

OffscreenTarget::OffscreenTarget(glm::ivec2 size, int samples) : size_(size) {
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  // A driver with a lower limit gives fewer samples instead of an error: a request for 4 where the
  // limit is 2 makes a target with 2.
  samples = std::min(samples, static_cast<int>(most));
  glGenRenderbuffers(1, &color_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  // Colour and depth need the same sample count, or the framebuffer is incomplete.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
  glGenFramebuffers(1, &multisampled_);
  glBindFramebuffer(GL_FRAMEBUFFER, multisampled_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  // Taken while the multisampled framebuffer is still bound, since the check looks at the current
  // binding; the result is judged once the rest is set up.
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glGenRenderbuffers(1, &resolvedColor_);
  glBindRenderbuffer(GL_RENDERBUFFER, resolvedColor_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glGenFramebuffers(1, &resolved_);
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolvedColor_);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(fmt::format("the GL driver cannot make a {}x{} target with {} samples (status {:#x})",
                                         size.x, size.y, samples, status));
  }
}

OffscreenTarget::~OffscreenTarget() {
  glDeleteFramebuffers(1, &resolved_);
  glDeleteFramebuffers(1, &multisampled_);
  glDeleteRenderbuffers(1, &resolvedColor_);
  glDeleteRenderbuffers(1, &depth_);
  glDeleteRenderbuffers(1, &color_);
}

void OffscreenTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, multisampled_); }

void OffscreenTarget::ResolveTo(GLuint framebuffer, glm::ivec2 offset) const {
  // A blit out of a multisampled buffer must keep both its rectangle and its format, and a window's
  // buffer may differ in both (no alpha on a 24-bit display, an offset when centred): resolve here
  // first, then make a plain copy into the window.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  // Source and destination have the same size, so this copy moves the picture to `offset` without
  // scaling it.
  glBlitFramebuffer(0, 0, size_.x, size_.y, offset.x, offset.y, offset.x + size_.x, offset.y + size_.y,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Resolves first because glReadPixels cannot read from a multisampled framebuffer.
engine::Image OffscreenTarget::Read() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
  engine::Image image;
  image.size = size_;
  const auto row = static_cast<std::size_t>(size_.x) * 4;
  std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(size_.y));
  // Rows must follow each other without padding, since the copy below steps by exactly `row`
  // bytes, such as 2160 for a width of 540.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  image.rgba.resize(bottomUp.size());
  for (int y = 0; y < size_.y; ++y) {
    // GL's first row is the bottom one, so rows are copied in reverse: with a height of 3, output
    // row 0 comes from row 2 and output row 2 from row 0.
    const auto from = bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(size_.y - 1 - y));
    std::copy(from, from + static_cast<std::ptrdiff_t>(row),
              image.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return image;
}

}  // namespace platform
