#pragma once
// A 4x multisampled colour and depth target with a single-sampled copy for reading pixels back.
#include "engine/render/Image.h"

#include <GLES3/gl3.h>
#include <glm/vec2.hpp>

namespace platform {

class OffscreenTarget {
 public:
  // Needs a current context. Throws std::runtime_error when the driver cannot make it.
  explicit OffscreenTarget(glm::ivec2 size, int samples = 4);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  glm::ivec2 Size() const { return size_; }
  // Binds the multisampled target for drawing.
  void Bind() const;
  // Resolves the samples and reads the pixels, top row first.
  engine::Image Read() const;
  // Resolves the samples into a single-sampled framebuffer (0: the window's) at `offset`.
  void ResolveTo(GLuint framebuffer, glm::ivec2 offset = {0, 0}) const;

 private:
  glm::ivec2 size_;
  GLuint multisampled_ = 0;
  GLuint resolved_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  GLuint resolvedColor_ = 0;
};

}  // namespace platform
