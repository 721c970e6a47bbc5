/*
 * Compiles, links and caches shader programs, and records what the renderer needs to feed them.
 * Find looks a name up in programs_ and calls Build on a miss; Build throws on any failure, and
 * Find turns that into a logged error and a cached entry with id 0. Build also asks the linked
 * program which attributes and uniforms survived, so the renderer never has to query GL while
 * drawing. A current context is needed throughout, including in the destructor.
 */
#include "platform/gl/ShaderLibrary.h"

#include "engine/log/Log.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace platform {

namespace {

constexpr std::string_view Prelude = "#version 300 es\nprecision highp float;\nprecision highp int;\n#line 1\n";

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Returns a shader that the caller must delete. On failure it deletes the shader itself and throws
// with the driver's log, cut at 4096 bytes.
GLuint Compile(GLenum stage, const std::string& source, const std::filesystem::path& file) {
  const GLuint shader = glCreateShader(stage);
  const std::string full = std::string(Prelude) + source;
  const char* text = full.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == 0) {
    std::string log(4096, '\0');
    GLsizei length = 0;
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), &length, log.data());
    log.resize(static_cast<std::size_t>(length));
    glDeleteShader(shader);
    throw std::runtime_error(file.string() + " does not compile: " + log);
  }
  return shader;
}

}  // namespace

ShaderLibrary::ShaderLibrary(std::filesystem::path root) : root_(std::move(root)) {
  // The shared vertex stage stands in for the whole folder: Build falls back to it, so a folder
  // without it is refused at once.
  if (!std::filesystem::exists(root_ / "Engine/Default.vert")) {
    throw std::runtime_error("Shader folder is missing or incomplete: " + root_.string());
  }
}

ShaderLibrary::~ShaderLibrary() {
  for (auto& [name, program] : programs_) {
    if (program.id != 0) glDeleteProgram(program.id);
  }
}

// The pointer stays valid as long as the library, because map entries do not move when others are
// added.
const ShaderProgram* ShaderLibrary::Find(std::string_view name) {
  auto found = programs_.find(name);
  if (found == programs_.end()) {
    ShaderProgram program;
    try {
      program = Build(std::string(name));
    } catch (const std::exception& error) {
      engine::log::Error("Shader {}: {}", name, error.what());
    }
    // Failures are stored too, with id 0, so a broken shader is neither rebuilt nor logged again
    // on each frame.
    found = programs_.emplace(std::string(name), std::move(program)).first;
  }
  return found->second.id != 0 ? &found->second : nullptr;
}

ShaderProgram ShaderLibrary::Build(const std::string& name) const {
  const auto fragmentFile = root_ / (name + ".frag");
  auto vertexFile = root_ / (name + ".vert");
  if (!std::filesystem::exists(vertexFile)) vertexFile = root_ / "Engine/Default.vert";
  const GLuint vertex = Compile(GL_VERTEX_SHADER, ReadFile(vertexFile), vertexFile);
  GLuint fragment = 0;
  // The fragment file may be missing or fail to compile; the vertex shader, already made, must
  // then be deleted before the error goes on to Find.
  try {
    fragment = Compile(GL_FRAGMENT_SHADER, ReadFile(fragmentFile), fragmentFile);
  } catch (...) {
    glDeleteShader(vertex);
    throw;
  }
  ShaderProgram program;
  program.id = glCreateProgram();
  glAttachShader(program.id, vertex);
  glAttachShader(program.id, fragment);
  // Slot bindings take effect only at linking, so they must come before glLinkProgram. They let
  // one layout by slot number serve all programs.
  for (GLuint slot = 0; slot < std::size(AttributeNames); ++slot)
    glBindAttribLocation(program.id, slot, AttributeNames[slot]);
  glLinkProgram(program.id);
  // Shaders attached to a program are only marked here and go away with it, so deleting them now
  // covers both outcomes of the link.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program.id, GL_LINK_STATUS, &ok);
  if (ok == 0) {
    std::string log(4096, '\0');
    GLsizei length = 0;
    glGetProgramInfoLog(program.id, static_cast<GLsizei>(log.size()), &length, log.data());
    log.resize(static_cast<std::size_t>(length));
    glDeleteProgram(program.id);
    throw std::runtime_error("does not link: " + log);
  }
  // The linker drops inputs that no output depends on; the renderer sends only those that are left.
  for (GLuint slot = 0; slot < std::size(AttributeNames); ++slot) {
    if (glGetAttribLocation(program.id, AttributeNames[slot]) >= 0) program.attributes |= 1U << slot;
  }
  program.viewProjection = glGetUniformLocation(program.id, "u_ViewProjection");
  program.mainTexture = glGetUniformLocation(program.id, "u_MainTex");
  program.lightDirection = glGetUniformLocation(program.id, "u_LightDirection");
  program.lightColor = glGetUniformLocation(program.id, "u_LightColor");
  program.ambient = glGetUniformLocation(program.id, "u_Ambient");
  program.perVertex = glGetUniformLocation(program.id, "u_PerVertex");
  GLint count = 0;
  glGetProgramiv(program.id, GL_ACTIVE_UNIFORMS, &count);
  // Walks the active uniforms and keeps those starting with '_', with the type that decides how
  // Flush sends them. The "u_" uniforms above are fed by the renderer itself and are not listed.
  for (GLint i = 0; i < count; ++i) {
    char buffer[128];
    GLsizei length = 0;
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program.id, static_cast<GLuint>(i), sizeof buffer, &length, &size, &type, buffer);
    std::string uniform(buffer, static_cast<std::size_t>(length));
    if (uniform.starts_with('_')) {
      // Looked up before the push, which moves the name away.
      const GLint location = glGetUniformLocation(program.id, uniform.c_str());
      program.parameters.push_back({std::move(uniform), location, type});
    }
  }
  return program;
}

}  // namespace platform
