#pragma once
// Turns a diorama's model (its ground, decor and six elements modelled from the shape kit) into the
// objects of its scene: the diorama root with its orbit camera and light, the elements with their three
// animated looks (a faint ghost while Incomplete, a warm glow with a marker while Next, the coloured
// model arriving with a flourish and then idling once Complete), and the opening and completion actions.
#include "authored/dioramas/ShapeKit.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Mesh;
class Scene;
}  // namespace engine

namespace Quarnel::Pellion::Authored::Dioramas {

struct ElementModel {
  Shapes shapes;  // modelled at its own origin, standing on y = 0
  glm::vec3 position{0};
  float yaw = 0;
  float markerHeight = 1;  // where the Next marker floats, above the element's origin
  float ringRadius = 0.5F;
};

struct DioramaModel {
  std::string sceneID;
  Shapes ground;
  Shapes decor;
  std::vector<ElementModel> elements;   // in the order of the scene's levels
  glm::vec3 lightFrom{-0.5F, 1, 0.6F};  // towards the light
  glm::vec3 lightColor{1, 0.96F, 0.9F};
  glm::vec3 ambient{0.5F, 0.5F, 0.6F};
  glm::vec3 target{0, 0.6F, 0};
  float cameraDistance = 14.5F;
  float cameraHeight = 8;
  float cameraYaw = 20;  // degrees about the target, from the front
  glm::vec4 confetti{1, 0.86F, 0.45F, 1};
};

// Builds the scene's objects from its model; the scene's levels come from the content catalogue.
void BuildDiorama(engine::Scene& scene, const DioramaModel& model);
// Everything restored, in one mesh: what the diorama's icon shows.
std::shared_ptr<engine::Mesh> CompleteLook(const DioramaModel& model);

}  // namespace Quarnel::Pellion::Authored::Dioramas
