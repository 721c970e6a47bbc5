/*
 * Turns a frame's camera passes into as few GL draws as their batches allow. Draw clears the
 * framebuffer and hands each pass to DrawPass, which finds runs of consecutive batches that may
 * share a draw. For each run Append fills vertices_ and indices_, and Flush sets uniforms, state
 * and texture, uploads both vectors and draws. The program's attribute mask ties the two together:
 * Append writes floats in slot order and Flush describes the same layout to GL, so the two must
 * change together. GL state outlives each run, so each step sets or resets what it depends on.
 */
#include "platform/gl/GlRenderer.h"

#include "engine/log/Log.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace platform {

namespace {

// Last resort for a parameter that neither the batch nor its material sets: a name ending in
// "Color" becomes opaque white, so multiplying by it changes nothing, and other names become zero.
glm::vec4 DefaultParameter(const std::string& name) { return name.ends_with("Color") ? glm::vec4(1) : glm::vec4(0); }

// Floats per attribute, by slot.
constexpr GLint AttributeSizes[] = {3, 3, 4, 4, 2, 4, 4, 4};

bool Reads(std::uint32_t attributes, Attribute slot) { return (attributes & (1U << slot)) != 0; }

// Counts floats, not bytes. A program that reads Position, Color and Uv0 gets 3 + 4 + 4 = 11,
// which Flush turns into a stride of 44 bytes.
GLint Stride(std::uint32_t attributes) {
  GLint floats = 0;
  for (GLuint slot = 0; slot < std::size(AttributeSizes); ++slot) {
    if ((attributes & (1U << slot)) != 0) floats += AttributeSizes[slot];
  }
  return floats;
}

}  // namespace

// shaders_ is built first, so a bad shader folder throws before any GL object has been made here.
GlRenderer::GlRenderer(std::filesystem::path shaderRoot) : shaders_(std::move(shaderRoot)) {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vertexArray_);
  // The element buffer binding is stored in the vertex array, so it must be made while that array
  // is bound. Flush relies on it: it uploads and draws indices without binding indexBuffer_ again.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBindVertexArray(0);
}

// The context must still be current here, and also just after this body, when shaders_ deletes its
// programs.
GlRenderer::~GlRenderer() {
  for (auto& [id, texture] : textures_) glDeleteTextures(1, &texture.id);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

std::uint32_t GlRenderer::Draw(const engine::DrawList& list, glm::ivec2 target, engine::PixelRect screen) {
  // Textures whose owners let go are freed here, once a frame.
  std::erase_if(textures_, [](auto& entry) {
    if (!entry.second.source.expired()) return false;
    glDeleteTextures(1, &entry.second.id);
    return true;
  });
  // glClear obeys the scissor rectangle, so a leftover one would leave part of the framebuffer
  // uncleared.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, target.x, target.y);
  // The first pass's clear colour also fills the area outside the screen rectangle; without one
  // that area is opaque black.
  const glm::vec4 backdrop =
      !list.passes.empty() && list.passes.front().clearColor ? *list.passes.front().clearColor : glm::vec4(0, 0, 0, 1);
  glClearColor(backdrop.r, backdrop.g, backdrop.b, backdrop.a);
  // glClear skips depth while depth writes are off, and the last batch of the previous frame may
  // have turned them off.
  glDepthMask(GL_TRUE);
  glClearDepthf(1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glBindVertexArray(vertexArray_);
  std::uint32_t calls = 0;
  for (const auto& pass : list.passes) DrawPass(pass, screen, calls);
  glBindVertexArray(0);
  // Blits obey the scissor test too, so a clip left on by the last run would crop a later resolve
  // of the target.
  glDisable(GL_SCISSOR_TEST);
  return calls;
}

// Sets the viewport, clears what the pass asks for, then draws its batches in list order. `calls`
// is added to, not reset, so it runs on across passes.
void GlRenderer::DrawPass(const engine::CameraPass& pass, engine::PixelRect screen, std::uint32_t& calls) {
  // A pass's viewport is relative to the screen rectangle: with the screen at (100, 0), a viewport
  // at (10, 20) starts at pixel (110, 20). Without one the pass covers the whole screen.
  const engine::PixelRect area =
      pass.viewport ? engine::PixelRect{screen.position + pass.viewport->position, pass.viewport->size} : screen;
  glViewport(area.position.x, area.position.y, area.size.x, area.size.y);
  if (pass.clearColor || pass.clearDepth) {
    // The viewport does not limit glClear, so the scissor confines the clear to this pass's area
    // and spares what earlier passes drew elsewhere.
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.position.x, area.position.y, area.size.x, area.size.y);
    GLbitfield bits = 0;
    if (pass.clearColor) {
      glClearColor(pass.clearColor->r, pass.clearColor->g, pass.clearColor->b, pass.clearColor->a);
      bits |= GL_COLOR_BUFFER_BIT;
    }
    if (pass.clearDepth) {
      glDepthMask(GL_TRUE);
      bits |= GL_DEPTH_BUFFER_BIT;
    }
    glClear(bits);
  }
  std::size_t start = 0;
  // Each turn handles the run [start, end). Every candidate is compared with the run's first
  // batch, and a batch always shares with itself, so a run holds at least one batch and the loop
  // moves on. Only neighbours are merged, which keeps the draw order.
  while (start < pass.batches.size()) {
    std::size_t end = start;
    bool drawn = false;
    while (end < pass.batches.size() && pass.batches[start].SharesDrawWith(pass.batches[end])) {
      // One mesh with indices is enough to make the run worth drawing; a run without any costs no
      // call and no shader lookup.
      drawn = drawn || (pass.batches[end].mesh && !pass.batches[end].mesh->Indices().empty());
      ++end;
    }
    if (drawn) {
      const ShaderProgram* program = shaders_.Find(pass.batches[start].material.shader);
      if (program != nullptr) {
        vertices_.clear();
        vertexCount_ = 0;
        indices_.clear();
        for (std::size_t i = start; i < end; ++i) Append(pass.batches[i], program->attributes);
        Flush(pass, pass.batches[start], *program, screen);
      }
      // Counted even when the shader is unusable, so the total depends on the batches and not on
      // which shaders compile.
      ++calls;
    }
    start = end;
  }
}

// Adds one batch to the run's vectors, with positions and normals already transformed, which is
// what lets batches with different transforms share a draw. Batches without a mesh add nothing.
void GlRenderer::Append(const engine::Batch& batch, std::uint32_t attributes) {
  if (!batch.mesh) return;
  const engine::Mesh& mesh = *batch.mesh;
  // Mesh indices count from the mesh's own first vertex, so they are shifted by the vertices
  // already in the run: after a mesh of 4 vertices, the next mesh's index 0 becomes 4.
  const std::uint32_t base = vertexCount_;
  const bool wantsNormals = Reads(attributes, Normal);
  // The inverse transpose keeps normals perpendicular to their surface under uneven scaling. It is
  // worked out once per batch, and only when the program reads normals.
  const glm::mat3 normalMatrix = wantsNormals ? glm::transpose(glm::inverse(glm::mat3(batch.transform))) : glm::mat3(1);
  // An optional stream counts only if it has one entry per vertex; otherwise each vertex gets the
  // stream's default, so no index below can run past its end.
  const bool hasNormals = mesh.Normals().size() == mesh.VertexCount();
  const bool hasColors = mesh.Colors().size() == mesh.VertexCount();
  const bool hasUv0 = mesh.Uv0().size() == mesh.VertexCount();
  const bool hasUv1 = mesh.Uv1().size() == mesh.VertexCount();
  float instance[3][4] = {};
  const auto& perVertex = batch.material.perVertexParameters;
  // Per-vertex parameters travel in the three instance slots in the order the material lists them.
  // Names after the third are ignored, and unused slots stay zero. The batch's own block wins over
  // the material's value.
  for (std::size_t k = 0; k < perVertex.size() && k < 3; ++k) {
    auto value = batch.block.Find(perVertex[k]);
    if (!value) value = batch.material.parameters.Find(perVertex[k]);
    const glm::vec4 v = value ? *value : DefaultParameter(perVertex[k]);
    for (int c = 0; c < 4; ++c) instance[k][c] = v[c];
  }
  vertices_.reserve(vertices_.size() + mesh.VertexCount() * static_cast<std::size_t>(Stride(attributes)));
  const auto put = [this](const float* values, int count) {
    vertices_.insert(vertices_.end(), values, values + count);
  };
  for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
    // The order of these writes is the order of the slot numbers. Flush computes its offsets by
    // walking the slots, so a swapped pair here would feed attributes each other's data.
    if (Reads(attributes, Position)) {
      const glm::vec4 p = batch.transform * glm::vec4(mesh.Positions()[i], 1);
      put(glm::value_ptr(p), 3);
    }
    if (wantsNormals) {
      const glm::vec3 n = hasNormals ? glm::normalize(normalMatrix * mesh.Normals()[i]) : glm::vec3(0, 0, 1);
      put(glm::value_ptr(n), 3);
    }
    if (Reads(attributes, Color)) {
      const glm::vec4 c = hasColors ? mesh.Colors()[i] : glm::vec4(1);
      put(glm::value_ptr(c), 4);
    }
    if (Reads(attributes, Uv0)) {
      const glm::vec4 t = hasUv0 ? mesh.Uv0()[i] : glm::vec4(0);
      put(glm::value_ptr(t), 4);
    }
    if (Reads(attributes, Uv1)) {
      const glm::vec2 s = hasUv1 ? mesh.Uv1()[i] : glm::vec2(0);
      put(glm::value_ptr(s), 2);
    }
    for (int k = 0; k < 3; ++k) {
      if (Reads(attributes, static_cast<Attribute>(Instance0 + k))) put(&instance[k][0], 4);
    }
  }
  vertexCount_ += static_cast<std::uint32_t>(mesh.VertexCount());
  for (const auto index : mesh.Indices()) indices_.push_back(base + index);
}

// Draws what Append gathered. `first` stands for the whole run: its material, parameter block and
// clip apply to every batch in it.
void GlRenderer::Flush(const engine::CameraPass& pass, const engine::Batch& first, const ShaderProgram& program,
                       engine::PixelRect screen) {
  glUseProgram(program.id);
  ApplyState(first.material.state);
  if (first.clip) {
    glEnable(GL_SCISSOR_TEST);
    // The clip is relative to the screen rectangle, not to the pass's viewport. Sizes are held at
    // zero or above because glScissor rejects a negative one and would keep the previous
    // rectangle.
    glScissor(screen.position.x + first.clip->position.x, screen.position.y + first.clip->position.y,
              std::max(first.clip->size.x, 0), std::max(first.clip->size.y, 0));
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  const glm::mat4 viewProjection = pass.projection * pass.view;
  // A uniform that the program lacks has location -1, which the glUniform calls silently ignore,
  // so none of these needs a check.
  glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(program.lightDirection, 1, glm::value_ptr(pass.lighting.direction));
  glUniform3fv(program.lightColor, 1, glm::value_ptr(pass.lighting.color));
  glUniform3fv(program.ambient, 1, glm::value_ptr(pass.lighting.ambient));
  glUniform1f(program.perVertex, first.material.perVertexParameters.empty() ? 0.0F : 1.0F);
  // Unit 0 is selected first because TextureFor may bind the texture itself while uploading, and
  // that binding must land on the same unit.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D,
                TextureFor(first.material.mainTexture ? first.material.mainTexture : engine::Texture::White()));
  glUniform1i(program.mainTexture, 0);
  for (const auto& parameter : program.parameters) {
    auto value = first.block.Find(parameter.name);
    if (!value) value = first.material.parameters.Find(parameter.name);
    const glm::vec4 v = value ? *value : DefaultParameter(parameter.name);
    // Values are held as four floats and cut down to the uniform's type: a vec2 takes x and y, and
    // an int takes x without its fraction. Other types are skipped.
    switch (parameter.type) {
      case GL_FLOAT:
        glUniform1f(parameter.location, v.x);
        break;
      case GL_FLOAT_VEC2:
        glUniform2f(parameter.location, v.x, v.y);
        break;
      case GL_FLOAT_VEC3:
        glUniform3f(parameter.location, v.x, v.y, v.z);
        break;
      case GL_FLOAT_VEC4:
        glUniform4f(parameter.location, v.x, v.y, v.z, v.w);
        break;
      case GL_INT:
        glUniform1i(parameter.location, static_cast<GLint>(v.x));
        break;
      default:
        break;
    }
  }
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
               GL_STREAM_DRAW);
  const GLsizei stride = Stride(program.attributes) * static_cast<GLsizei>(sizeof(float));
  std::size_t offset = 0;
  for (GLuint slot = 0; slot < std::size(AttributeSizes); ++slot) {
    if ((program.attributes & (1U << slot)) == 0) {
      // All programs share one vertex array, so a slot enabled for an earlier program would
      // otherwise stay on with an outdated layout.
      glDisableVertexAttribArray(slot);
      continue;
    }
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, AttributeSizes[slot], GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));  // NOLINT: an offset into the bound buffer
    offset += static_cast<std::size_t>(AttributeSizes[slot]) * sizeof(float);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)),
               indices_.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
}

// Each branch sets its state whether on or off, so nothing carries over from the run before.
void GlRenderer::ApplyState(const engine::RenderState& state) {
  switch (state.blend) {
    case engine::BlendMode::Opaque:
      glDisable(GL_BLEND);
      break;
    case engine::BlendMode::Alpha:
      glEnable(GL_BLEND);
      // Alpha has its own factors so that coverage adds up properly: a source alpha of 0.5 over an
      // opaque pixel gives 0.5 + 1 × 0.5 = 1, where the colour factors would give 0.25 + 0.5 =
      // 0.75.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case engine::BlendMode::Premultiplied:
      glEnable(GL_BLEND);
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case engine::BlendMode::Additive:
      glEnable(GL_BLEND);
      // Adds colour weighted by source alpha and leaves the target's alpha as it was.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
  }
  if (state.depthTest) {
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so a later batch in the same plane draws over an earlier one.
    glDepthFunc(GL_LEQUAL);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
  if (state.cullBack) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
  } else {
    glDisable(GL_CULL_FACE);
  }
}

// Returns the GL texture that mirrors an engine texture, uploading only when it is new or its
// version has changed. A first lookup creates an entry with id 0, which marks it as not yet made.
GLuint GlRenderer::TextureFor(const std::shared_ptr<engine::Texture>& texture) {
  auto& mirror = textures_[texture->Id()];
  if (mirror.id != 0 && mirror.version == texture->Version()) return mirror.id;
  if (mirror.id == 0) {
    glGenTextures(1, &mirror.id);
    mirror.source = texture;
  }
  glBindTexture(GL_TEXTURE_2D, mirror.id);
  // Single-channel rows are packed without padding: a row 5 pixels wide is 5 bytes, while GL's
  // default alignment of 4 would step 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const bool rgba = texture->Format() == engine::TextureFormat::Rgba8;
  const GLenum format = rgba ? GL_RGBA : GL_RED;
  if (mirror.size == texture->Size() && mirror.format == texture->Format()) {
    // Same shape: overwrite the storage in place rather than have the driver allocate a new image each
    // time the glyph atlas gains a glyph.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture->Size().x, texture->Size().y, format, GL_UNSIGNED_BYTE,
                    texture->Pixels().data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, texture->Size().x, texture->Size().y, 0, format,
                 GL_UNSIGNED_BYTE, texture->Pixels().data());
    mirror.size = texture->Size();
    mirror.format = texture->Format();
  }
  // Only level 0 is uploaded, so the minifying filter must be one without mipmaps; GL's default
  // would make the texture incomplete.
  const GLint filter = texture->Smooth() ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  mirror.version = texture->Version();
  return mirror.id;
}

}  // namespace platform
