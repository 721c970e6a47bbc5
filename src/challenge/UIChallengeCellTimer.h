#pragma once
// The countdown on tomorrow's calendar cell: to the next time the clock shows the switch hour.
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

  // From the device's clock; a second call restarts the countdown.
  void InitializeTimer(int hour);
  void InitializeTimer(int hour, const DateTime& localNow);
  // Stops the countdown and raises OnTimerFinished.
  void TimerEnded();
  // Stops the countdown without raising OnTimerFinished: the cell shows another day.
  void Stop() { isTimerAvaliable = false; }

  double Timer() const { return timer_; }
  bool IsTimerAvailable() const { return isTimerAvaliable; }

 protected:
  void Update() override;

 private:
  void RefreshLabel();

  double timer_ = 0;
  bool isTimerAvaliable = false;
};

}  // namespace Quarnel::Pellion
