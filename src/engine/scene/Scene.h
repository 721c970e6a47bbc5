#pragma once
// A scene: a named set of root nodes, known by the handle of its load. Two loads of one scene are two
// scenes with two handles.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

struct SceneHandle {
  std::uint32_t id = 0;
  bool IsValid() const { return id != 0; }
  bool operator==(const SceneHandle&) const = default;
};

class Scene {
 public:
  enum class State { Loading, Loaded, Unloading, Unloaded };

  Scene(SceneHandle handle, std::string name) : handle_(handle), name_(std::move(name)) {}

  SceneHandle Handle() const { return handle_; }
  const std::string& Name() const { return name_; }
  State GetState() const { return state_; }
  bool IsLoaded() const { return state_ == State::Loaded; }
  const std::vector<std::shared_ptr<Node>>& Roots() const { return roots_; }

 private:
  friend class Node;
  friend class SceneManager;

  SceneHandle handle_;
  std::string name_;
  State state_ = State::Loading;
  std::vector<std::shared_ptr<Node>> roots_;
};

}  // namespace engine
