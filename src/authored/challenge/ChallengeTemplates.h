#pragma once
// The daily challenge's authored pieces: both calendars ("UI/Challenges/ChallengeV1" and
// "UI/Challenges/ChallengeV2"), their day cells and month blocks, the locked pop-up
// ("UI/LockedChallengePopUp") and the unlock announcement screen. Templates belong to one run: register
// them once it has started.

namespace Quarnel::Pellion::Authored {

void RegisterChallengeTemplates();

}  // namespace Quarnel::Pellion::Authored
