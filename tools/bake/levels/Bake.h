#pragma once
// One level from one glyph: fit, mirror, tidy, colour, shade, segment and check; retried with
// another seed when the result breaks a playability rule.
#include "levels/Glyph.h"
#include "levels/Level.h"
#include "levels/Model.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct BakeRequest {
  std::string id;
  Glyph glyph;
  int target = 80;  // painted triangles
  int sweeps = 500;
  bool realistic = false;  // textured with the glyph
  bool mechanics = false;  // uses automatic lines and self-opening triangles
  std::uint64_t seed = 1;
  int attempts = 4;
};

struct BakeResult {
  Level level;
  Model model;
  double iou = 0;          // silhouette overlap with the glyph
  double colourError = 0;  // mean Lab difference before shading
  int attempts = 0;
  bool mirrored = false;
  std::vector<std::string> problems;  // of the last attempt; empty when the level is good
};

BakeResult BakeLevel(const BakeRequest& request);

// Shading relief and the 3D model both come from this field: the silhouette inflated by solving a
// Poisson equation, normalised to 0 to 1.
class HeightField {
 public:
  explicit HeightField(const Level& level);
  double At(double x, double y) const;  // level units

 private:
  static constexpr int kSize = 128;
  static constexpr double kExtent = 0.8;  // the field covers -kExtent to kExtent on both axes
  std::vector<double> h_;
};

}  // namespace bake
