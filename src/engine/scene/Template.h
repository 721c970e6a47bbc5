#pragma once
// A template is a function that builds a tree of nodes, registered under its address. Instantiating
// builds the tree with every lifecycle call held back, lets the builder set the fields, and then wakes
// the tree, children before parents. No reflection and no file format: the builder is the authored data.
#include <functional>
#include <map>
#include <string>

namespace engine {

class Node;

// Fills `root` (already named and placed): its components, fields and children.
using TemplateBuilder = std::function<void(Node& root)>;

class Template {
 public:
  Template() = default;
  Template(std::string name, TemplateBuilder build) : name_(std::move(name)), build_(std::move(build)) {}

  bool IsValid() const { return static_cast<bool>(build_); }
  const std::string& Name() const { return name_; }

  // The new tree's root under `parent` (a root of the creation scene when null), awake when active.
  // A builder that throws is logged, its partial tree destroyed, and null returned.
  Node* Instantiate(Node* parent = nullptr) const;
  // The root's component T, or null (when the root has none or the build failed).
  template <class T>
  T* Instantiate(Node* parent = nullptr) const;

 private:
  std::string name_;
  TemplateBuilder build_;
};

// The templates of the current run, by address.
class Templates {
 public:
  static void Register(const std::string& address, TemplateBuilder build);
  static bool Contains(const std::string& address);
  // An invalid template when the address is unknown.
  static Template Find(const std::string& address);
  // Null (and an error naming the address) when the address is unknown.
  static Node* Instantiate(const std::string& address, Node* parent = nullptr);

  std::map<std::string, Template> registered;
};

}  // namespace engine

#include "engine/scene/Node.h"

template <class T>
T* engine::Template::Instantiate(Node* parent) const {
  Node* root = Instantiate(parent);
  return root != nullptr ? root->GetComponent<T>() : nullptr;
}
