/*
 * Builds the clips that Animator plays and the setters through which it writes curve values into
 * nodes. Tracks keep the order they were added in, which is also the order of writing, while
 * events are sorted by time. The setters hold no node of their own, so one clip can serve several
 * animators.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

AnimationClip& AnimationClip::AddTrack(std::string path, PropertySetter setter, Curve curve) {
  tracks_.push_back({std::move(path), std::move(setter), std::move(curve)});
  return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string function, std::string argument) {
  AnimationEvent event{std::clamp(time, 0.0F, length_), std::move(function), std::move(argument)};
  // Inserting after equal times keeps events of one moment in the order they were added, and
  // Animator::SendEvents relies on the sorting to stop early. In a clip of length 2, an event at 5
  // is stored at 2.
  auto at = std::ranges::upper_bound(events_, event.time, {}, &AnimationEvent::time);
  events_.insert(at, std::move(event));
  return *this;
}

namespace property {
namespace {
// Reads the whole vector and replaces one component, so tracks for X and Y can move the same node
// together.
template <int Axis>
PropertySetter PositionAxis() {
  return [](Node& node, float value) {
    glm::vec3 position = node.LocalPosition();
    position[Axis] = value;
    node.SetLocalPosition(position);
  };
}
template <int Axis>
PropertySetter ScaleAxis() {
  return [](Node& node, float value) {
    glm::vec3 scale = node.LocalScale();
    scale[Axis] = value;
    node.SetLocalScale(scale);
  };
}
}  // namespace

PropertySetter PositionX() { return PositionAxis<0>(); }
PropertySetter PositionY() { return PositionAxis<1>(); }
PropertySetter PositionZ() { return PositionAxis<2>(); }
PropertySetter ScaleX() { return ScaleAxis<0>(); }
PropertySetter ScaleY() { return ScaleAxis<1>(); }
PropertySetter ScaleZ() { return ScaleAxis<2>(); }

PropertySetter Scale() {
  // Overwrites all three axes, so a ScaleX track takes effect beside this one only if it was added
  // later.
  return [](Node& node, float value) { node.SetLocalScale(glm::vec3(value)); };
}

PropertySetter Rotation(int axis) {
  return [axis](Node& node, float value) {
    glm::vec3 angles = node.LocalEulerAngles();
    // An axis outside 0 to 2 goes to the nearest: -1 turns about x, 5 about z.
    angles[std::clamp(axis, 0, 2)] = value;
    node.SetLocalEulerAngles(angles);
  };
}

PropertySetter Active() {
  return [](Node& node, float value) { node.SetActive(value > 0.5F); };
}

}  // namespace property
}  // namespace engine
