#pragma once
// A switch that a click turns on or off, showing its check graphic while on. In a group, turning one
// on turns the others off; a group that does not allow switching off keeps one on.
#include "engine/scene/Signal.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

#include <vector>

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable {
 public:
  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Graphic* Check() const { return check_.TryGet(); }
  void SetCheck(Graphic* check);
  ToggleGroup* Group() const { return group_; }
  void SetGroup(ToggleGroup* group);
  Signal<bool> OnValueChanged;

  void OnPointerClick(const PointerEvent& e) override;

 protected:
  std::uint8_t ExtraKinds() const override { return kPointerClick; }
  void OnDestroy() override;

 private:
  void Set(bool on, bool notify);
  Ref<Graphic> check_;
  ToggleGroup* group_ = nullptr;
  bool isOn_ = false;
};

class ToggleGroup : public Component {
 public:
  bool AllowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }
  bool AnyOn() const;

 protected:
  void OnDestroy() override;

 private:
  friend class Toggle;
  void Add(Toggle* toggle);
  void Remove(Toggle* toggle);
  void TurnedOn(Toggle* toggle);
  std::vector<Toggle*> toggles_;
  bool allowSwitchOff_ = false;
};

}  // namespace engine::ui
