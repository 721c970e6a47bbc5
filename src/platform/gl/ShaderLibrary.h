#pragma once
// GLSL ES programs found by name under the content's shader folder. A shader "A/B" is A/B.frag with
// A/B.vert, or with Engine/Default.vert when it has no vertex stage of its own. Programs are compiled on
// first use; a shader that is missing or does not compile is logged once and draws nothing.
#include <GLES3/gl3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Fixed attribute slots, shared by every program.
enum Attribute : GLuint {
  Position = 0,
  Normal = 1,
  Color = 2,
  Uv0 = 3,
  Uv1 = 4,
  Instance0 = 5,
  Instance1 = 6,
  Instance2 = 7
};

// The attribute slots' names in the vertex stage, by slot.
inline constexpr const char* AttributeNames[] = {"a_Position", "a_Normal",    "a_Color",     "a_Uv0",
                                                 "a_Uv1",      "a_Instance0", "a_Instance1", "a_Instance2"};

struct ShaderProgram {
  GLuint id = 0;
  std::uint32_t attributes = 0;  // a bit for each slot (1 << Attribute) that the linked program reads
  GLint viewProjection = -1;
  GLint mainTexture = -1;
  GLint lightDirection = -1;
  GLint lightColor = -1;
  GLint ambient = -1;
  GLint perVertex = -1;
  struct Parameter {
    std::string name;
    GLint location = -1;
    GLenum type = 0;
  };
  // The uniforms whose names start with '_': the material's parameters.
  std::vector<Parameter> parameters;
};

class ShaderLibrary {
 public:
  // Throws std::runtime_error naming the folder when it holds no shaders.
  explicit ShaderLibrary(std::filesystem::path root);
  ~ShaderLibrary();
  ShaderLibrary(const ShaderLibrary&) = delete;
  ShaderLibrary& operator=(const ShaderLibrary&) = delete;

  // Null when the shader cannot be used.
  const ShaderProgram* Find(std::string_view name);

 private:
  ShaderProgram Build(const std::string& name) const;

  std::filesystem::path root_;
  std::map<std::string, ShaderProgram, std::less<>> programs_;
};

}  // namespace platform
