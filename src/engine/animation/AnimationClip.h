#pragma once
// A clip: curves over seconds, each bound to a float property of a node below the animator's node, and
// events at times. An event calls the handler of its name on the animator node's components.
#include "engine/animation/Curve.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;

// Writes one animated value into a node.
using PropertySetter = std::function<void(Node& node, float value)>;

struct AnimationEvent {
  float time = 0;
  std::string function;  // the handler's name
  std::string argument;
};

struct AnimationTrack {
  std::string path;  // from the animator's node, "A/B"; empty for that node itself
  PropertySetter setter;
  Curve curve;
};

class AnimationClip {
 public:
  AnimationClip(std::string name, float length, bool loop = false)
      : name_(std::move(name)), length_(length > 0 ? length : 0), loop_(loop) {}

  AnimationClip& AddTrack(std::string path, PropertySetter setter, Curve curve);
  // Events may sit anywhere in [0, length]; one at the length is sent when the clip ends.
  AnimationClip& AddEvent(float time, std::string function, std::string argument = {});

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }
  bool Loops() const { return loop_; }
  const std::vector<AnimationTrack>& Tracks() const { return tracks_; }
  // In time order.
  const std::vector<AnimationEvent>& Events() const { return events_; }

 private:
  std::string name_;
  float length_;
  bool loop_;
  std::vector<AnimationTrack> tracks_;
  std::vector<AnimationEvent> events_;
};

// Setters for the transform's parts; colours and other values bind through a function of their own.
namespace property {
PropertySetter PositionX();
PropertySetter PositionY();
PropertySetter PositionZ();
PropertySetter ScaleX();
PropertySetter ScaleY();
PropertySetter ScaleZ();
// All three scale axes at once.
PropertySetter Scale();
// Degrees about one axis of the local Euler angles (0 x, 1 y, 2 z).
PropertySetter Rotation(int axis);
// Active while the value is above one half.
PropertySetter Active();
}  // namespace property

}  // namespace engine
