/*
 * Parses a model's JSON text, checks its four lists against each other and hands them to a mesh as
 * typed vertex and index arrays.
 */
#include "ui/complete/LevelModelMesh.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <vector>

namespace Quarnel::Pellion {

namespace {

std::vector<float> Numbers(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  // A top level that is not a JSON object ends here too, since find then returns end().
  if (found == object.end() || !found->is_array()) throw std::runtime_error(fmt::format("no \"{}\" list", key));
  return found->get<std::vector<float>>();
}

}  // namespace

std::shared_ptr<engine::Mesh> BuildLevelModelMesh(const LevelModel& model) {
  try {
    const auto json = nlohmann::json::parse(model.bytes);
    const auto positions = Numbers(json, "positions");
    const auto normals = Numbers(json, "normals");
    const auto colors = Numbers(json, "colors");
    const auto indices = Numbers(json, "indices");
    // Three numbers per corner: 12 positions make 4 corners, and the normals and colours then need
    // 12 numbers each as well.
    const std::size_t corners = positions.size() / 3;
    if (positions.size() % 3 != 0 || normals.size() != positions.size() || colors.size() != positions.size() ||
        indices.size() % 3 != 0 || corners > engine::Mesh::MaxVertices) {
      throw std::runtime_error("the lists do not agree in length");
    }
    std::vector<glm::vec3> p(corners);
    std::vector<glm::vec3> n(corners);
    std::vector<glm::vec4> c(corners);
    for (std::size_t i = 0; i < corners; ++i) {
      p[i] = {positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2]};
      n[i] = {normals[i * 3], normals[i * 3 + 1], normals[i * 3 + 2]};
      c[i] = glm::vec4(colors[i * 3] / 255.0F, colors[i * 3 + 1] / 255.0F, colors[i * 3 + 2] / 255.0F, 1.0F);
    }
    std::vector<std::uint16_t> triangles;
    triangles.reserve(indices.size());
    for (const float index : indices) {
      // Four corners allow indices 0 to 3. The indices were read as floats; the 16-bit cast relies
      // on this test and on the MaxVertices limit above.
      if (index < 0 || static_cast<std::size_t>(index) >= corners)
        throw std::runtime_error("an index past the corners");
      triangles.push_back(static_cast<std::uint16_t>(index));
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetPositions(std::move(p));
    mesh->SetNormals(std::move(n));
    mesh->SetColors(std::move(c));
    mesh->SetIndices(std::move(triangles));
    return mesh;
  } catch (const std::exception& error) {
    // Parse errors, wrong value types and the throws above leave through here, so the message
    // names the file.
    throw std::runtime_error(fmt::format("Cannot read the model '{}': {}", model.file.string(), error.what()));
  }
}

}  // namespace Quarnel::Pellion
