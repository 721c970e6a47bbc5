#pragma once
// A level's picture: the vertices the player joins, the lines each vertex needs in each segment, the
// coloured triangles those lines bound, the bounds of every segment and of the whole picture, and the
// level's maximum zoom. Positions are in level space, the square from -1 to 1. The game never changes a
// preset; the rules wrap its vertices and triangles in run-time objects.
#include "data/puzzle/ListIntWrapper.h"
#include "data/puzzle/PuzzleConnection.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Quarnel::Pellion {

enum class PuzzleImportType { Mesh = 0, SVG = 1 };

// A triangle corner: a vertex index.
struct PuzzleTriangleVertex {
  PuzzleTriangleVertex() = default;
  explicit PuzzleTriangleVertex(int index) : index(index) {}
  int index = 0;
};

class PuzzlePresetVertex {
 public:
  PuzzlePresetVertex() = default;
  PuzzlePresetVertex(glm::vec2 position, int index) : position(position), index(index) {}

  // The sum of the sizes of all entries.
  int TotalRequiredConnectionsCount() const;
  // The sum of the sizes of entries 0 to segmentsIndex that exist.
  int GetRequiredConnectionsCount(int segmentsIndex) const;
  bool ContainsRequiredConnection(int otherIndex) const;
  // Records a line in the earliest segment it is given: an earlier entry holding it wins, later entries
  // lose it. Missing entries up to segmentIndex are created empty.
  void TryAddConnection(int otherIndex, int segmentIndex);
  void RemoveRequiredConnection(int otherIndex);
  void ClearRequiredConnections() { requiredConnections.clear(); }

  // Entry s lists the partners this vertex needs lines to in segment s; a line is listed at both ends
  // in the same entry, and a partner in one entry only.
  std::vector<ListIntWrapper> requiredConnections;
  glm::vec2 position{0.0F, 0.0F};
  int index = -1;
};

class PuzzlePresetTriangle {
 public:
  PuzzlePresetTriangle() = default;
  PuzzlePresetTriangle(PuzzleTriangleVertex a, PuzzleTriangleVertex b, PuzzleTriangleVertex c, glm::vec4 color,
                       int segmentIndex)
      : A(a), B(b), C(c), color(color), segmentIndex(segmentIndex) {}

  void SetUVs(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    uvA = a;
    uvB = b;
    uvC = c;
  }
  bool ContainsVertex(int index) const { return A.index == index || B.index == index || C.index == index; }

  // Edges are A-B, B-C and C-A.
  PuzzleTriangleVertex A, B, C;
  glm::vec2 uvA{0.0F}, uvB{0.0F}, uvC{0.0F};
  glm::vec4 color{1.0F};
  int segmentIndex = 0;
  // Drawn by the game as soon as the segment is open.
  bool isOpensOnStart = false;
  // Completes by itself when a neighbour sharing an edge completes while its segment is open.
  bool isOpensAfterNeighbour = false;
};

class PuzzlePreset {
 public:
  const std::vector<PuzzlePresetVertex>& GetVertices() const { return vertices; }
  const std::vector<PuzzlePresetTriangle>& GetTriangles() const { return triangles; }

  struct Rect {
    glm::vec2 min{0.0F};
    glm::vec2 size{0.0F};
  };
  // The rectangle of totalBounds (centre, size) as minimum corner and size.
  Rect TotalRect() const;

  // Editor tools' counts per segment; each list is as long as the highest segment seen plus one.
  std::vector<int> GetVerticesCountInSegments() const;
  std::vector<int> GetTrianglesCountInSegments() const;

  int SegmentsCount() const { return static_cast<int>(segmentsBounds.size()); }

  // The position in the array is the index.
  std::vector<PuzzlePresetVertex> vertices;
  std::vector<PuzzlePresetTriangle> triangles;
  // Drawn by the game once both ends require each other in the open segments, and accepted whenever drawn.
  std::vector<PuzzleConnection> connectionsOnAvailable;
  // Per segment: centre x, centre y, width, height.
  std::vector<glm::vec4> segmentsBounds;
  glm::vec4 totalBounds{0.0F};
  float maxZoom = 4.0F;
  // The picture's texture (an asset name); used only when isRealistic.
  std::string texture;
  bool isRealistic = false;
  // Importer settings and references; the game does not read them.
  PuzzleImportType importType = PuzzleImportType::SVG;
  std::vector<std::string> meshesGuids;
  std::vector<std::int64_t> meshesLocalIDs;
  std::string textureGuid;
  std::string svgGuid;
  float accuracyMultiplier = 1.0F;
};

}  // namespace Quarnel::Pellion
