/*
 * Stores the player's settings and hint count as JSON and passes some changes on to the game. Each
 * setter updates its field and saves; a new hint count is also published on the event bus, and a
 * new style goes to the style manager. Both are looked up through Director at the time of the call
 * and skipped when absent. Populate sets the fields directly, so loading publishes nothing and
 * applies no style.
 */
#include "save/GeneralSaveData.h"

#include "core/Director.h"
#include "data/StylesManager.h"
#include "foundation/events/IEventBus.h"
#include "save/JsonFields.h"

namespace Quarnel::Pellion {

nlohmann::ordered_json GeneralSaveData::ToJson() const {
  nlohmann::ordered_json json;
  json["_hintsCount"] = _hintsCount;
  json["_isRateAppShown"] = _isRateAppShown;
  json["_isMusicEnabled"] = _isMusicEnabled;
  json["_isSoundsEnabled"] = _isSoundsEnabled;
  json["_isHapticEnabled"] = _isHapticEnabled;
  json["_isFirstLaunch"] = _isFirstLaunch;
  json["_style"] = _style;
  return json;
}

void GeneralSaveData::Populate(const nlohmann::ordered_json& object) {
  using JsonFields::Read;
  Read(object, "_hintsCount", _hintsCount);
  Read(object, "_isRateAppShown", _isRateAppShown);
  Read(object, "_isMusicEnabled", _isMusicEnabled);
  Read(object, "_isSoundsEnabled", _isSoundsEnabled);
  Read(object, "_isHapticEnabled", _isHapticEnabled);
  Read(object, "_isFirstLaunch", _isFirstLaunch);
  Read(object, "_style", _style);
}

void GeneralSaveData::SetHintsCount(std::int32_t count) {
  // Built before the assignment, while the old count is still there: going from 3 to 5 gives a
  // DeltaCount of 2.
  const HintsCountChangedEvent event{_hintsCount, count};
  _hintsCount = count;
  Save();
  // Comes last, so a listener that asks for HintsCount gets the new value.
  PublishHintsChanged(event);
}

void GeneralSaveData::SetIsRateAppShown(bool value) {
  _isRateAppShown = value;
  Save();
}

void GeneralSaveData::SetIsMusicEnabled(bool value) {
  _isMusicEnabled = value;
  Save();
}

void GeneralSaveData::SetIsSoundsEnabled(bool value) {
  _isSoundsEnabled = value;
  Save();
}

void GeneralSaveData::SetIsHapticEnabled(bool value) {
  _isHapticEnabled = value;
  Save();
}

void GeneralSaveData::TrackLaunch() {
  _isFirstLaunch = false;
  Save();
}

void GeneralSaveData::PublishHintsChanged(const HintsCountChangedEvent& event) {
  if (const auto bus = Director::EventBus()) bus->Publish(event);
}

void GeneralSaveData::ApplyStyle(const std::string& style) {
  if (const auto styles = Director::Styles()) styles->ApplyStyle(style);
}

void GeneralSaveData::SetStyle(const std::string& style) {
  if (style == _style) return;
  _style = style;
  ApplyStyle(_style);
  Save();
}

}  // namespace Quarnel::Pellion
