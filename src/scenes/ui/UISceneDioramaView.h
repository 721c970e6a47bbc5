#pragma once
// The area of the scenes tab where the diorama is seen. A horizontal drag orbits the diorama's camera, a
// tap on the element of the level to play now raises OnLevelClick. The camera draws into this area
// only, so the menu around it stays on top.
#include "data/LevelPreset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "scenes/SceneDiorama.h"

#include <memory>

class UISceneDioramaView : public engine::Component, public engine::ui::PointerReceiver {
 public:
  enum class ViewState { Loader = 0, Diorama = 1 };
  using Diorama = Quarnel::Pellion::Scenes::SceneDiorama;

  engine::Signal<const std::shared_ptr<const Quarnel::Pellion::LevelPreset>&> OnLevelClick;

  // Shows the spinner and hides the current diorama (the reference stays).
  void SetLoader();
  // Hides the spinner, keeps the diorama and shows it.
  void SetDiorama(Diorama* value);
  // Drops the diorama, which its scene's unload is about to destroy.
  void ForgetDiorama(const Diorama* value);
  Diorama* GetDiorama() const { return diorama.TryGet(); }
  // The shown diorama's descriptor; null without a diorama.
  std::shared_ptr<const Quarnel::Pellion::SceneDioramaDescriptor> DioramaDescriptor() const;
  bool IsInteractable = true;

  std::uint8_t PointerKinds() const override;
  void OnDrag(const engine::ui::PointerEvent& e) override;
  void OnPointerClick(const engine::ui::PointerEvent& e) override;

  // Set in the editor.
  engine::Ref<engine::Node> spinner;
  float rotationSensitivity = 1;
  engine::Ref<engine::ui::RectTransform> rectTransform;
  engine::Ref<engine::ui::Canvas> canvas;
  ViewState State = ViewState::Loader;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void ShowDiorama(bool visible) const;

  engine::Ref<Diorama> diorama;
};
