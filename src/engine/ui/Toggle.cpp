/*
 * Holds an on/off state, shows it by enabling a check graphic, and has a group switch its other
 * members off when one turns on. Set stores the state before it tells the group, and the group
 * calls SetIsOn on the others; those calls pass false, so they do not come back to the group.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine::ui {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::SetCheck(Graphic* check) {
  check_ = Ref<Graphic>(check);
  if (check != nullptr) check->SetEnabled(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_ != nullptr) group_->Remove(this);
  group_ = group;
  if (group_ != nullptr) {
    group_->Add(this);
    if (isOn_) group_->TurnedOn(this);
  }
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  if (Graphic* check = check_.TryGet()) check->SetEnabled(on);
  // The others switch off and notify before this toggle does, even when this one changes without
  // notifying.
  if (on && group_ != nullptr) group_->TurnedOn(this);
  if (notify) OnValueChanged.Emit(on);
}

void Toggle::OnPointerClick(const PointerEvent& /*e*/) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  // The limit is on clicks; SetIsOn(false) still switches the toggle off.
  if (isOn_ && group_ != nullptr && !group_->AllowSwitchOff()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
  SetGroup(nullptr);
  Selectable::OnDestroy();
}

bool ToggleGroup::AnyOn() const {
  return std::ranges::any_of(toggles_, [](const Toggle* t) { return t->IsOn(); });
}

void ToggleGroup::Add(Toggle* toggle) {
  if (std::ranges::find(toggles_, toggle) == toggles_.end()) toggles_.push_back(toggle);
}
void ToggleGroup::Remove(Toggle* toggle) { std::erase(toggles_, toggle); }

void ToggleGroup::TurnedOn(Toggle* toggle) {
  // A copy, since listeners called on the way may change the group's members.
  auto others = toggles_;
  for (Toggle* other : others) {
    if (other != toggle && other->IsOn()) other->SetIsOn(false);
  }
}

void ToggleGroup::OnDestroy() {
  auto toggles = toggles_;
  for (Toggle* toggle : toggles) toggle->SetGroup(nullptr);
}

}  // namespace engine::ui
