#include "challenge/UIChallengeCellTimer.h"

#include "challenge/ChallengeRules.h"
#include "engine/time/Time.h"

namespace Quarnel::Pellion {

void UIChallengeCellTimer::InitializeTimer(int hour) { InitializeTimer(hour, DateTime::LocalNow()); }

void UIChallengeCellTimer::InitializeTimer(int hour, const DateTime& localNow) {
  timer_ = ChallengeRules::SecondsUntilHour(localNow, hour);
  isTimerAvaliable = true;
  RefreshLabel();
}

void UIChallengeCellTimer::TimerEnded() {
  isTimerAvaliable = false;
  OnTimerFinished.Emit();
}

void UIChallengeCellTimer::Update() {
  if (!isTimerAvaliable) return;
  timer_ -= engine::Time::Current().Delta();
  RefreshLabel();
  if (timer_ <= 0) TimerEnded();
}

void UIChallengeCellTimer::RefreshLabel() {
  if (auto* label = timerLabel.TryGet()) label->SetText(ChallengeRules::FormatCountdown(timerLabelFormat, timer_));
}

}  // namespace Quarnel::Pellion
