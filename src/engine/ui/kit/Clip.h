#pragma once
// The show and hide clips of a panel or pop-up: a fade of its canvas group with a small scale, eased,
// in real time (so that a pop-up that stops the game's clock still closes). Every clip sends its end
// event exactly once: when it completes, when another clip replaces it, or when the node is disabled or
// destroyed while it plays.
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

#include <memory>
#include <string>

namespace engine {
class Tween;
}

namespace engine::ui {
class CanvasGroup;
}

namespace engine::ui::kit {

class Clip : public Component {
 public:
  static constexpr const char* Show = "Show";
  static constexpr const char* Hide = "Hide";

  // Plays "Show" (from transparent and slightly small to rest) or "Hide" (the reverse).
  void Play(const std::string& name);
  bool Playing() const { return !playing_.empty(); }
  const std::string& Current() const { return playing_; }
  void SetDurations(float show, float hide);

  // The clip's name, once per clip played.
  Signal<const std::string&> Ended;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Finish();
  CanvasGroup* group_ = nullptr;
  std::shared_ptr<Tween> tween_;
  std::string playing_;
  float show_ = 0.3F;
  float hide_ = 0.2F;
};

}  // namespace engine::ui::kit
