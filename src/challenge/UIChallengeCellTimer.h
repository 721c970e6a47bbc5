#pragma once
// The countdown on tomorrow's calendar cell: to the next time the clock shows the switch hour. The time
// left is read from the device's wall clock whenever it is shown or updated, not counted down by frames:
// time spent on another tab, in the background, in a stopped process or skipped by a clock change counts.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Label.h"
#include "save/DateTime.h"

#include <string>

namespace Quarnel::Pellion {

class UIChallengeCellTimer : public engine::Component {
 public:
  static constexpr int SecondsInMinute = 60;
  static constexpr int SecondsInHour = 3600;

  // Filled with two-digit hours, minutes and seconds; the default shows hours and minutes.
  std::string timerLabelFormat = "{0}:{1}";
  engine::Ref<engine::ui::Label> timerLabel;

  // Raised once when the countdown reaches zero.
  engine::Signal<> OnTimerFinished;

  // Towards the next hour:00:00 after the device's local now (or `localNow`); a second call restarts it.
  void InitializeTimer(int hour);
  void InitializeTimer(int hour, const DateTime& localNow);
  // Stops the countdown and raises OnTimerFinished.
  void TimerEnded();
  // Stops the countdown without raising OnTimerFinished: the cell shows another day.
  void Stop() { isTimerAvaliable = false; }

  // Seconds left at the last reading of the clock.
  double Timer() const { return timer_; }
  bool IsTimerAvailable() const { return isTimerAvaliable; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Read(const DateTime& localNow);
  void RefreshLabel();

  DateTime target_;
  double timer_ = 0;
  bool isTimerAvaliable = false;
};

}  // namespace Quarnel::Pellion
