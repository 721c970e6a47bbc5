#include "authored/dioramas/Framing.h"

#include "engine/render/Mesh.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace Quarnel::Pellion::Authored::Dioramas {
namespace {

constexpr int kBands = 48;
constexpr int kTurns = 48;
// How high a piece's marker reaches above the height it floats at, bobbing.
constexpr float kMarkerReach = 0.35F;

struct Extent {
  float up = 0;
  float down = 0;
  float across = 0;
};

// The world turned about the orbit axis, as rings: per band of height, the farthest point from the axis
// at the band's bottom and at its top. Any turn of the world lies within these rings' surface.
std::vector<glm::vec3> SweptRings(const DioramaModel& model) {
  std::vector<glm::vec3> points = CompleteLook(model)->Positions();
  for (const auto& element : model.elements) {
    points.push_back(element.position + glm::vec3(0, element.markerHeight + kMarkerReach, 0));
  }
  float low = std::numeric_limits<float>::max();
  float high = std::numeric_limits<float>::lowest();
  for (const auto& p : points) {
    low = std::min(low, p.y);
    high = std::max(high, p.y);
  }
  const float band = std::max((high - low) / kBands, 1e-4F);
  std::array<float, kBands> radius{};
  for (const auto& p : points) {
    const int at = std::clamp(static_cast<int>((p.y - low) / band), 0, kBands - 1);
    const glm::vec2 off(p.x - model.target.x, p.z - model.target.z);
    radius[static_cast<std::size_t>(at)] = std::max(radius[static_cast<std::size_t>(at)], glm::length(off));
  }
  std::vector<glm::vec3> rings;
  for (int b = 0; b < kBands; ++b) {
    const float r = radius[static_cast<std::size_t>(b)];
    if (r <= 0) continue;
    for (const float y : {low + band * static_cast<float>(b), low + band * static_cast<float>(b + 1)}) {
      for (int t = 0; t < kTurns; ++t) {
        const float a = glm::two_pi<float>() * static_cast<float>(t) / kTurns;
        rings.emplace_back(model.target.x + r * std::cos(a), y, model.target.z + r * std::sin(a));
      }
    }
  }
  return rings;
}

Extent Seen(const std::vector<glm::vec3>& points, glm::vec3 eye, glm::vec3 lookAt) {
  const glm::vec3 forward = glm::normalize(lookAt - eye);
  const glm::vec3 right = glm::normalize(glm::cross(forward, glm::vec3(0, 1, 0)));
  const glm::vec3 up = glm::cross(right, forward);
  Extent extent;
  for (const auto& p : points) {
    const glm::vec3 d = p - eye;
    const float depth = glm::dot(d, forward);
    if (depth <= 1e-3F) continue;
    const float y = glm::dot(d, up) / depth;
    extent.up = std::max(extent.up, y);
    extent.down = std::max(extent.down, -y);
    extent.across = std::max(extent.across, std::abs(glm::dot(d, right)) / depth);
  }
  return extent;
}

}  // namespace

WorldFraming FrameWorld(const DioramaModel& model, glm::vec3 eye) {
  const auto rings = SweptRings(model);
  // Looking higher lowers the world in the view: find the height where it reaches as far up as down.
  float low = model.target.y - 4;
  float high = model.target.y + 4;
  for (int i = 0; i < 40; ++i) {
    const float middle = (low + high) / 2;
    const Extent extent = Seen(rings, eye, {model.target.x, middle, model.target.z});
    (extent.up > extent.down ? low : high) = middle;
  }
  WorldFraming framing;
  framing.lookAt = {model.target.x, (low + high) / 2, model.target.z};
  const Extent extent = Seen(rings, eye, framing.lookAt);
  framing.halfTanAcross = extent.across;
  framing.halfTanUp = std::max(extent.up, extent.down);
  return framing;
}

}  // namespace Quarnel::Pellion::Authored::Dioramas
