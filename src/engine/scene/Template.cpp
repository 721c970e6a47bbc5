/*
 * Builds node trees from builder functions kept by address in a registry that RunStatic holds. A
 * lookup copies the template out, then its builder fills a new root inside a BuildScope. A builder
 * that throws ends in a destroyed root and a null result.
 */
#include "engine/scene/Template.h"

#include "engine/log/Log.h"
#include "engine/scene/RunStatic.h"
#include "engine/scene/SceneManager.h"

namespace engine {

Node* Template::Instantiate(Node* parent) const {
  if (!build_) return nullptr;
  auto& manager = SceneManager::Current();
  Node* root = nullptr;
  bool built = true;
  {
    const SceneManager::BuildScope scope(manager);
    root = Node::Create(name_, parent);
    try {
      build_(*root);
    } catch (...) {
      log::CurrentException(fmt::format("Instantiating template '{}'", name_));
      built = false;
      // Done while the scope is still open, so the partial tree is already inactive when the
      // held-back lifecycle calls are due.
      root->SetActive(false);
    }
  }
  if (!built) {
    Destroy(root);
    return nullptr;
  }
  return root;
}

void Templates::Register(const std::string& address, TemplateBuilder build) {
  // "ui/Button" gives "Button". Without a slash, npos + 1 wraps to 0 and the whole address is the
  // name.
  auto name = address.substr(address.rfind('/') + 1);
  RunStatic<Templates>::Get().registered[address] = Template(std::move(name), std::move(build));
}

bool Templates::Contains(const std::string& address) {
  return RunStatic<Templates>::Get().registered.contains(address);
}

Template Templates::Find(const std::string& address) {
  auto& registered = RunStatic<Templates>::Get().registered;
  auto it = registered.find(address);
  return it != registered.end() ? it->second : Template{};
}

Node* Templates::Instantiate(const std::string& address, Node* parent) {
  const Template found = Find(address);
  if (!found.IsValid()) {
    log::Error("No template at '{}'", address);
    return nullptr;
  }
  return found.Instantiate(parent);
}

}  // namespace engine
