#pragma once
// The puzzle's messages on the game's event bus. Each is a type of its own; handlers run inside the
// publishing call. Two levels live side by side while one replaces the other, so the puzzle's own
// messages name their sender: a level's listeners take only those of its own puzzle.
#include "data/puzzle/PuzzleConnection.h"

#include <glm/vec3.hpp>

namespace Quarnel::Pellion {

class Puzzle;
class PuzzleController;
class PuzzleTriangle;
class PuzzleVertex;

struct PuzzleStartedEvent {
  PuzzleController* puzzle = nullptr;
};

struct PuzzleDestroyedEvent {
  PuzzleController* puzzle = nullptr;
};

struct PuzzleCompleteEvent {
  PuzzleController* puzzle = nullptr;
};

// Every accepted line and every wrong line left on the board.
struct PuzzleConnectionAddedEvent {
  PuzzleConnection connection;
  const Puzzle* sender = nullptr;
};

struct PuzzleConnectionRemovedEvent {
  PuzzleConnection connection;
  const Puzzle* sender = nullptr;
};

// A line drawn by the player was refused.
struct PuzzleConnectionFailedEvent {
  const Puzzle* sender = nullptr;
};

// `lastConnection` is the edge drawn last; the fill starts from it.
struct PuzzleTriangleCompleteEvent {
  const PuzzleTriangle* triangle = nullptr;
  PuzzleConnection lastConnection;
  const Puzzle* sender = nullptr;
};

struct PuzzleSegmentCompleteEvent {
  int segmentIndex = 0;
  const Puzzle* sender = nullptr;
};

struct PuzzleSegmentBounds {
  glm::vec3 center{0.0F};
  glm::vec3 size{0.0F};
};

struct PuzzleSegmentOpenedEvent {
  int index = 0;
  PuzzleSegmentBounds bounds;
  const Puzzle* sender = nullptr;
};

struct PuzzleHintAppliedEvent {
  const Puzzle* sender = nullptr;
};

// One press of undo that removed lines.
struct PuzzleUndoPerformedEvent {
  const Puzzle* sender = nullptr;
};

struct PuzzleZoomAppliedEvent {
  float delta = 0.0F;
};

// Declared for completeness of the message set; nothing publishes it.
struct PuzzleVertexActiveConnectionsRemovedEvent {
  const PuzzleVertex* vertex = nullptr;
};

}  // namespace Quarnel::Pellion
