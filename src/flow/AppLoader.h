#pragma once
// The one component of the loading scene. It starts configuring the game root as soon as it exists, and
// when the loading screen's animation says so it brings up the host and the root, applies the player's
// switches, sends the start-up analytics and enters the first playground; the loading scene is unloaded
// once that playground is in place.
#include "data/ContentSettings.h"
#include "engine/animation/Animator.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace engine::ui {
class Label;
}

class AppLoader final : public engine::Component, public engine::AnimationEventReceiver {
 public:
  // Editor fields.
  std::optional<std::vector<engine::Template>> preinitInstantiations;
  std::optional<std::vector<engine::Template>> postinitInstantiations;
  std::shared_ptr<const Quarnel::Pellion::GlobalSettings> globalSettings;
  // Where the player reads why the game could not start.
  engine::Ref<engine::ui::Label> messageLabel;

  // The loading screen's animation event.
  void Animator_OnReadyToLoadApp();

  engine::Task<> Load();

 protected:
  void Awake() override;

 private:
  void CreatePreinitInstantiations();
  void CreatePostinitInstantiations();
  static void HandleFirstLaunch();
  static void HandleStartupAnalytics();
  engine::Task<> LoadInitialPlayground();
  void StartConfiguration();
  // Logs why start-up stopped and tells the player.
  void ReportFailure(const std::exception_ptr& error);
};
