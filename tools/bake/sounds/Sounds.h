#pragma once
// The game's sounds, all in D major and built on its pentatonic scale (D E F# A B), so that any of them
// may sound over the music without a clash.
#include "Synth.h"

#include <string>
#include <vector>

namespace soundbake {

struct BakedSound {
  std::string key;
  Samples samples;
};

// Every sound the game plays, by the key it is played with; each ready to write (peak set, ends at zero).
std::vector<BakedSound> BakeAll();

Samples Click();
Samples Correct();
Samples Incorrect();
Samples HintUsed();
Samples LevelComplete();
// A seamless loop: its last sample leads into its first as if the file went on.
Samples BackgroundMusic();

}  // namespace soundbake
