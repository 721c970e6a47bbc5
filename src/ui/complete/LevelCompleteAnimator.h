#pragma once
// The win screen's show and hide clips. "Show" is the flourish: the sky fades in over the board, a glow
// swells behind the picture, the titles pop in one after another, sparkles burst out from the picture
// and the buttons rise into place; then everything rests. "Hide" fades the whole screen out. Every clip
// sends its end event exactly once: when it completes, when another replaces it, or when the node is
// disabled or destroyed while it plays.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/Signal.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sequence;
}

namespace Quarnel::Pellion {

class LevelCompleteAnimator final : public engine::Component {
 public:
  static constexpr const char* Show = "Show";
  static constexpr const char* Hide = "Hide";

  void Play(const std::string& trigger);
  const std::string& Current() const { return playing_; }
  // The clip's name, once per clip played.
  engine::Signal<const std::string&> Ended;

  engine::Ref<engine::ui::CanvasGroup> root;                  // the whole screen: faded out by "Hide"
  engine::Ref<engine::ui::CanvasGroup> backdrop;              // the sky over the board
  engine::Ref<engine::Node> glow;                             // behind the picture
  std::vector<engine::Ref<engine::Node>> pops;                // titles, in the order they appear
  engine::Ref<engine::Node> sparkles;                         // children burst out from the centre to where they rest
  std::vector<engine::Ref<engine::ui::RectTransform>> rises;  // buttons, rising into place
  float showSeconds = 0.3F;
  float hideSeconds = 0.25F;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Rest {
    engine::Ref<engine::Node> node;
    glm::vec3 position{0};
  };
  float ShowSeconds() const;
  void RenderShow(float t);
  void PlayShow();
  void PlayHide();
  void Stop();
  void Finish();
  void Settle();

  std::shared_ptr<engine::Sequence> sequence_;
  std::string playing_;
  std::vector<Rest> sparkleRests_;
  std::vector<glm::vec2> riseRests_;
};

}  // namespace Quarnel::Pellion
