#pragma once
// Screens are templates registered under an address made from their id ("UI/Screens/{0}",
// "UI/Loaders/{0}"), instantiated at once under the stack's root.
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

#include <memory>
#include <string>

namespace Quarnel::Foundation::UI {

class IScreenInstanceContainer {
 public:
  virtual ~IScreenInstanceContainer() = default;
  virtual const std::string& ID() const = 0;
  // Releases the instance: the created object is destroyed.
  virtual void Dispose() = 0;
};

template <class T>
class AddressableScreenContainer final : public IScreenInstanceContainer {
 public:
  // `handle` is the instantiated root, or null when the template failed.
  AddressableScreenContainer(std::string address, engine::Ref<engine::Node> handle) : _handle(std::move(handle)) {
    if (auto* root = _handle.TryGet()) {
      id_ = std::move(address);
      instance_ = root->GetComponent<T>();
    }
  }
  ~AddressableScreenContainer() override { Dispose(); }

  const std::string& ID() const override { return id_; }
  T* Instance() const { return instance_.TryGet(); }
  void Dispose() override {
    instance_ = nullptr;
    id_.clear();
    engine::Destroy(_handle);
    _handle = nullptr;
  }

 private:
  engine::Ref<engine::Node> _handle;
  engine::Ref<T> instance_;
  std::string id_;
};

class IScreenFactory {
 public:
  virtual ~IScreenFactory() = default;
  template <class T>
  std::unique_ptr<AddressableScreenContainer<T>> CreateScreen(const std::string& id, engine::Node* root) {
    const auto address = Address(id);
    return std::make_unique<AddressableScreenContainer<T>>(address, Instantiate(address, root));
  }

 protected:
  virtual std::string Address(const std::string& id) const = 0;
  virtual engine::Ref<engine::Node> Instantiate(const std::string& address, engine::Node* root) = 0;
};

class AddressableScreenFactory final : public IScreenFactory {
 public:
  explicit AddressableScreenFactory(std::string format) : _format(std::move(format)) {}

 protected:
  std::string Address(const std::string& id) const override;
  // Null (and an error naming the address) for an address that no template has.
  engine::Ref<engine::Node> Instantiate(const std::string& address, engine::Node* root) override;

 private:
  std::string _format;
};

}  // namespace Quarnel::Foundation::UI
