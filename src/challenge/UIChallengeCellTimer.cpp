#include "challenge/UIChallengeCellTimer.h"

#include "challenge/ChallengeRules.h"

namespace Quarnel::Pellion {

void UIChallengeCellTimer::InitializeTimer(int hour) { InitializeTimer(hour, DateTime::LocalNow()); }

void UIChallengeCellTimer::InitializeTimer(int hour, const DateTime& localNow) {
  target_ = ChallengeRules::NextTimeAtHour(localNow, hour);
  isTimerAvaliable = true;
  Read(localNow);
}

void UIChallengeCellTimer::Read(const DateTime& localNow) {
  timer_ = static_cast<double>(target_.Ticks() - localNow.Ticks()) / DateTime::kTicksPerSecond;
  RefreshLabel();
}

void UIChallengeCellTimer::TimerEnded() {
  isTimerAvaliable = false;
  OnTimerFinished.Emit();
}

// Shown again: the label tells the time left now from its first frame; Update ends a countdown whose
// time ran out meanwhile.
void UIChallengeCellTimer::OnEnable() {
  if (isTimerAvaliable) Read(DateTime::LocalNow());
}

void UIChallengeCellTimer::Update() {
  if (!isTimerAvaliable) return;
  Read(DateTime::LocalNow());
  if (timer_ <= 0) TimerEnded();
}

void UIChallengeCellTimer::RefreshLabel() {
  if (auto* label = timerLabel.TryGet()) label->SetText(ChallengeRules::FormatCountdown(timerLabelFormat, timer_));
}

}  // namespace Quarnel::Pellion
