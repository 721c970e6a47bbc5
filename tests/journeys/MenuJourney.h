#pragma once
// The menu as a player meets it: saves that say how far the player got, the collection scrolled by a
// finger until a level shows, and the way back from a level.
#include "GameJourney.h"

#include <string>
#include <vector>

namespace journey {

struct Progress {
  std::vector<std::string> completed;
  std::vector<std::string> inProgress;
  bool collectionTutorialDone = true;
  // The daily puzzles opened once and a scene level started: the menu has nothing left to announce.
  bool announcementsFollowed = true;
};

class MenuJourney : public GameJourney {
 protected:
  // Writes saves with the onboarding done and `progress` into the data folder; call before Start.
  void Prepare(const Progress& progress);
  // A configuration file of these game-config members for the next Start.
  void Configure(const std::string& json);
  // Starts the game and waits until the menu shows and the loading scene is gone.
  void OpenMenu(const std::string& size = "540x1080");
  // Drags the list until the object shows whole between the header and the bar; false when it never does.
  bool ScrollTo(const std::string& suffix);
  // The first active object whose path ends with `suffix`, or null.
  Json Find(const std::string& suffix);
  // Whether that object shows and takes a tap now.
  bool Pressable(const std::string& suffix) {
    const Json found = Find(suffix);
    return found.is_object() && found.value("pressable", false);
  }
  // Back to the collection, as the level's own way back does.
  void ReturnToMenu();
};

}  // namespace journey
