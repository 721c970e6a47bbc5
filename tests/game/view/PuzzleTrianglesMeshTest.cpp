/*
 * Checks the mesh behind a puzzle picture and the fills that reveal its triangles. A preset is
 * turned into triangles, the mesh lays them out in streams, and each fill step writes progress
 * into the z of the texture coordinates, where -1 is hidden and 1 is full. Writes only mark the
 * mesh as dirty; Upload passes them on and raises its version.
 */
#include "gameplay/view/PuzzleTriangleFills.h"
#include "gameplay/view/PuzzleTrianglesMesh.h"

#include "data/puzzle/PuzzlePreset.h"
#include "engine/Errors.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Quarnel::Pellion;
using TS = PuzzleTriangleHandler::TriangleState;

// The uv scales differ per axis, so a uv mixed up with a position or a swapped axis shows: (1, -1)
// gives (0.5, -0.25).
PuzzleTriangleViewVertex Corner(float x, float y, int index) { return {{x, y}, {x * 0.5F, y * 0.25F}, index}; }

// Two triangles sharing the edge 3-7, as a line from 7 to 3 completes both.
std::vector<PuzzleMeshTriangle> Pair() {
  // The shared edge runs the opposite way in the second triangle, so vertex 3 is corner 0 in one
  // and corner 1 in the other.
  return {{{Corner(0, 0, 3), Corner(1, 0, 7), Corner(0, 1, 5)}, {1, 0.5F, 0, 1}},
          {{Corner(1, 0, 7), Corner(0, 0, 3), Corner(1, -1, 9)}, {0, 0, 1, 1}}};
}

TEST(PuzzleTrianglesMesh, EveryTriangleOwnsThreeCornersInSeparateStreams) {
  const auto triangles = Pair();
  const PuzzleTrianglesMesh mesh(triangles);
  const auto& m = *mesh.Mesh();
  ASSERT_EQ(m.VertexCount(), 6U);
  // Vertex 4 is corner 1 of the second triangle. Shared corners are stored twice, since each
  // triangle needs its own colour and progress: two triangles take 6 vertices, not 4.
  EXPECT_EQ(m.Positions()[4], glm::vec3(0, 0, 0));
  EXPECT_EQ(m.Positions()[5], glm::vec3(1, -1, 0));
  EXPECT_EQ(m.Uv0()[5], glm::vec4(0.5F, -0.25F, -1, 0));
  EXPECT_EQ(m.Colors()[2], glm::vec4(1, 0.5F, 0, 1));
  EXPECT_EQ(m.Colors()[3], glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(m.Indices(), (std::vector<std::uint16_t>{0, 1, 2, 3, 4, 5}));
  // The box reaches x = -1 although no corner lies left of 0, so it is not fitted to the corners.
  EXPECT_EQ(m.MeshBounds(), (engine::Bounds{{-1, -1, 0}, {1, 1, 0}}));
  for (const auto& uv : m.Uv0()) EXPECT_EQ(uv.z, -1);  // a fresh level shows nothing
}

TEST(PuzzleTrianglesMesh, APictureHoldsAtMost21845Triangles) {
  std::vector<PuzzleMeshTriangle> triangles(PuzzleTrianglesMesh::kMaxTriangles, Pair()[0]);
  const PuzzleTrianglesMesh largest(triangles);
  // 21845 * 3 = 65535 vertices, so the last index is 65534. One more triangle would need index
  // 65537, beyond the 65535 a 16-bit index can hold.
  EXPECT_EQ(largest.Mesh()->Indices().back(), 65534);
  triangles.push_back(Pair()[0]);
  try {
    const PuzzleTrianglesMesh tooLarge(triangles);
    FAIL();
  } catch (const engine::InvalidOperationError& error) {
    EXPECT_STREQ(error.what(), "A picture holds at most 21845 triangles; this one has 21846");
  }
}

TEST(PuzzleTrianglesMesh, PresetTrianglesTakeTheirVerticesPositionsAndCornerUvs) {
  PuzzlePreset preset;
  preset.vertices = {{{0.1F, 0.2F}, 0}, {{0.3F, 0.4F}, 1}, {{-0.5F, 0.6F}, 2}};
  PuzzlePresetTriangle triangle(PuzzleTriangleVertex(2), PuzzleTriangleVertex(0), PuzzleTriangleVertex(1), {1, 1, 0, 1},
                                0);
  // The uvs go by corner, not by vertex number: the first belongs to corner A, which is vertex 2
  // here.
  triangle.SetUVs({0.9F, 0.9F}, {0.1F, 0.1F}, {0.5F, 0.5F});
  preset.triangles = {triangle};
  const auto triangles = PuzzleTrianglesMesh::TrianglesOf(preset);
  ASSERT_EQ(triangles.size(), 1U);
  EXPECT_EQ(triangles[0].corners[0].position, glm::vec2(-0.5F, 0.6F));
  EXPECT_EQ(triangles[0].corners[0].uvCoord, glm::vec2(0.9F, 0.9F));
  EXPECT_EQ(triangles[0].corners[2].index, 1);

  // The preset has vertices 0 to 2, so 3 is the first index out of range.
  preset.triangles[0].C = PuzzleTriangleVertex(3);
  EXPECT_THROW(PuzzleTrianglesMesh::TrianglesOf(preset), engine::InvalidOperationError);
}

struct Fills : testing::Test {
  // Order matters: the mesh is built from the triangles and the fills work on the mesh, so each
  // member needs the ones above it.
  std::vector<PuzzleMeshTriangle> triangles = Pair();
  PuzzleTrianglesMesh mesh{triangles};
  PuzzleTriangleFills fills{mesh};

  PuzzleTriangleHandler& Add(int id) {
    const auto& c = triangles[static_cast<std::size_t>(id)].corners;
    return fills.AddTriangle(id, c[0], c[1], c[2]);
  }
  float Z(int triangle, int corner) const {
    return mesh.TexCoord(static_cast<std::size_t>(triangle), static_cast<std::size_t>(corner)).z;
  }
};

TEST_F(Fills, WithoutTheAnimationATriangleShowsFullAfterOneStep) {
  auto& handler = Add(1);
  EXPECT_FALSE(fills.AnyAnimating());  // completed this frame, not yet stepped: holds nothing up
  fills.Step();
  EXPECT_EQ(handler.State(), TS::Default);
  for (int corner = 0; corner < 3; ++corner) EXPECT_EQ(Z(1, corner), 1);
  EXPECT_EQ(Z(0, 0), -1);
}

TEST_F(Fills, TheSweepLeadsFromTheVertexWhereTheLineEndedAndTakes41Steps) {
  auto& first = Add(0);
  auto& second = Add(1);
  // The line from 7 to 3 completes both triangles.
  ASSERT_TRUE(fills.FillTriangle(0, 3));
  ASSERT_TRUE(fills.FillTriangle(1, 3));
  EXPECT_FALSE(fills.FillTriangle(5, 3));
  EXPECT_EQ(Z(0, 0), -1);  // fill 0 before the first step: no lead corner yet

  fills.Step();
  // Each step adds 0.05. The corner where the line ended shows the fill itself, the others trail
  // it by 1: 0.05 - 1 = -0.95.
  EXPECT_FLOAT_EQ(Z(0, 0), 0.05F);  // vertex 3
  EXPECT_FLOAT_EQ(Z(0, 1), -0.95F);
  EXPECT_FLOAT_EQ(Z(1, 1), 0.05F);  // vertex 3 is the second corner of the other one
  EXPECT_FLOAT_EQ(Z(1, 0), -0.95F);
  for (int step = 2; step <= 41; ++step) fills.Step();
  // 41 * 0.05 = 2.05 at the lead corner and 1.05 at the others, so by now every corner is past 1.
  // The tolerance covers the rounding of repeated additions.
  EXPECT_NEAR(Z(0, 0), 2.05F, 1e-4F);
  EXPECT_NEAR(Z(0, 2), 1.05F, 1e-4F);
  EXPECT_EQ(first.State(), TS::Animating);
  EXPECT_TRUE(fills.AnyAnimating());
  // The sweep is complete, and this further step brings both triangles to rest.
  fills.Step();
  EXPECT_EQ(first.State(), TS::Default);
  EXPECT_EQ(second.State(), TS::Default);
  EXPECT_FALSE(fills.AnyAnimating());
}

TEST_F(Fills, TheStreamGoesToTheDeviceOnlyWhenItChanged) {
  const auto version = mesh.Mesh()->Version();
  mesh.Upload();
  EXPECT_EQ(mesh.Mesh()->Version(), version);
  Add(0);
  fills.Step();
  fills.Step();  // at rest: writes nothing
  // The idle step does not clear the mark; the first step's change still waits for Upload.
  EXPECT_TRUE(mesh.IsDirty());
  mesh.Upload();
  mesh.Upload();
  // The second Upload finds nothing new, so the version rises once.
  EXPECT_EQ(mesh.Mesh()->Version(), version + 1);
  fills.Step();
  EXPECT_FALSE(mesh.IsDirty());
}

}  // namespace
