/*
 * Holds the tutorial texts as compile-time constants, so they need no setup and are read without
 * an instance. A step hands both halves of an entry to its base constructor, the key as
 * localizationID and the English as the default message.
 */
#pragma once
// The bubbles' localization keys with the English text shown when a language has none. Highlighted
// words carry the accent colour.
namespace Quarnel::Pellion {

// Both pointers refer to string literals, which live as long as the program, so an entry can be
// copied freely.
struct TutorialText {
  const char* id;
  const char* english;
};

struct TutorialTexts {
  // The texts below spell this colour out in their own tags, because a pointer constant cannot be
  // joined into a literal; a new colour has to be changed in each tag too.
  static constexpr const char* HighlightColor = "#FF7526";

  static constexpr TutorialText VerticesConnection{"Gameplay_TutorialMessage1_Label",
                                                   "<color=#FF7526>Draw</color> a line\nto connect two stars"};
  static constexpr TutorialText Triangle{"Gameplay_TutorialMessage2_Label",
                                         "<color=#FF7526>Connect 3 stars</color>\nto make a triangle"};
  static constexpr TutorialText RemainingConnections{"Gameplay_TutorialMessage3_Label",
                                                     "Each star shows the number\nof remaining connections"};
  static constexpr TutorialText TrianglesFill{"Gameplay_TutorialMessage4_Label", "Correct triangles paint up"};
  static constexpr TutorialText Undo{"Gameplay_TutorialMessage5_Label",
                                     "To remove a wrong connection\nuse <color=#FF7526>Undo</color> button\n"};
  static constexpr TutorialText Zoom{"Gameplay_TutorialMessage6_Label",
                                     "You can <color=#FF7526>adjust zoom</color> of a picture"};
  // Used by the plain and the hard hint step alike, as the hard one inherits the constructor.
  static constexpr TutorialText Hint{"Gameplay_TutorialMessage7_Label",
                                     "Activate a <color=#FF7526>Hint</color>\nto connect the biggest star"};
  static constexpr TutorialText DoubleTap{
      "Gameplay_TutorialMessage8_Label",
      "If you make a mistake,\nyou can <color=#FF7526>double tap</color> a star\nto clear connections"};
  static constexpr TutorialText DoubleTapSmall{"Gameplay_TutorialMessage9_Label", "DOUBLE TAP"};
  static constexpr TutorialText DynamicUndo{"Gameplay_TutorialMessage10_Label",
                                            "If you make a mistake,\nyou can use <color=#FF7526>Undo</color> button"};
};

}  // namespace Quarnel::Pellion
