#pragma once
// A component on a persistent node of its own (it survives scene changes), made on first use within the
// run and made again if it was destroyed.
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "foundation/utils/RunScoped.h"

#include <string>

namespace Quarnel::Foundation::Utils {

template <class T>
T& PersistentInstance(const char* nodeName) {
  struct Slot {
    engine::Ref<T> instance;  // the run's _updateManager, instance, ...
  };
  auto& slot = RunScoped<Slot>();
  if (T* alive = slot.instance.TryGet()) return *alive;
  auto* node = engine::Node::Create(nodeName);
  engine::SceneManager::Current().DontDestroyOnLoad(node);
  T* made = node->AddComponent<T>();
  slot.instance = engine::Ref<T>(made);
  return *made;
}

}  // namespace Quarnel::Foundation::Utils
