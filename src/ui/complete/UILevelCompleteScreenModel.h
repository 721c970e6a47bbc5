#pragma once
// The level's model on the win screen: one copy of the model under this object, on its layer, with a
// short intro (it turns and grows into place) whose end calls StopAnimation.
#include "data/LevelPreset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/Signal.h"

#include <memory>

namespace engine {
class Tween;
}

namespace Quarnel::Pellion {

class UILevelCompleteScreenModel final : public engine::Component {
 public:
  // Replaces the copy; a model that cannot be read is logged and leaves none.
  void Setup(const std::shared_ptr<const LevelModel>& modelTemplate);
  // The end of the intro: the intro stops and OnAnimationCompleted is raised.
  void StopAnimation();

  engine::Node* ModelInstance() const { return modelInstance.TryGet(); }
  bool IsAnimating() const { return animating_; }

  engine::Signal<> OnAnimationCompleted;
  engine::Ref<engine::Node> modelInstance;
  float introSeconds = 0.6F;

 protected:
  void OnDestroy() override;

 private:
  void PlayIntro();
  std::shared_ptr<engine::Tween> intro_;
  bool animating_ = false;
};

}  // namespace Quarnel::Pellion
