#pragma once
// The gameplay HUD as the editor would have saved it: a top bar with the way back, the level's
// progress and its text hint, and the undo, hint and zoom buttons along the bottom, all clear of the
// bands that the board's viewport leaves free.
namespace engine {
class Node;
}

namespace Quarnel::Pellion::Authored {

// Canvas units of the 2160-high canvas that the HUD takes at the top and at the bottom; the board's
// viewport keeps out of them.
inline constexpr float kHudTopBand = 280;
inline constexpr float kHudBottomBand = 320;
// Canvas units between the screen's sides and the board's viewport. The camera fits a segment to the
// viewport's shorter side with only a little room around its stars; this margin leaves at least a
// large star's radius of sky between a star at the segment's edge and the screen's side, also on a
// tablet, whose canvas is wider.
inline constexpr float kBoardSide = 80;
// The widest the board's viewport grows. The camera fits the level's square to the viewport's shorter
// side; at this width the square starts below the tutorial's bubble, which reaches 550 units down from
// the top, so that on a tablet as on a phone no bubble covers a star. The sky takes the room left over.
inline constexpr float kTutorialBubbleReach = 550;
inline constexpr float kBoardMaxWidth =
    (2160 - kHudTopBand - kHudBottomBand) - 2 * (kTutorialBubbleReach - kHudTopBand);

// Builds the overlay under the gameplay scene's canvas root and wakes it.
void BuildGameplayOverlay(engine::Node& canvasRoot);

}  // namespace Quarnel::Pellion::Authored
