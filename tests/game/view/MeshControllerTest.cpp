/*
 * Checks the component that owns the puzzle's mesh and material on a scene node. CreateMesh has to
 * come first and only once; after it the mesh and material are also found on the node's renderer.
 * Fills then write into that mesh during a frame, and the mesh version shows how often the data
 * was passed on.
 */
#include "gameplay/view/PuzzleTriangleFills.h"
#include "gameplay/view/PuzzleTrianglesMeshController.h"

#include "engine/EngineFixture.h"
#include "engine/Errors.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Quarnel::Pellion;

class MeshController : public enginetest::EngineTest {
 protected:
  // Runs after the test body's locals are gone, so the fills, which refer to the controller's
  // mesh, go before the scene does.
  ~MeshController() override { EndRun(); }
};

// Many fills in one frame reach the device as one change of the one mesh, late in the frame.
TEST_F(MeshController, FillsOfAFrameGoToTheDeviceOnceLateInTheFrame) {
  auto* controller = engine::Node::Create("PuzzleMesh")->AddComponent<PuzzleTrianglesMeshController>();
  EXPECT_THROW(controller->Mesh(), engine::InvalidOperationError);
  const PuzzleTriangleViewVertex a{{0, 0}, {0, 0}, 0};
  const PuzzleTriangleViewVertex b{{1, 0}, {1, 0}, 1};
  const PuzzleTriangleViewVertex c{{0, 1}, {0, 1}, 2};
  const std::vector<PuzzleMeshTriangle> triangles(3, PuzzleMeshTriangle{{a, b, c}, {1, 1, 1, 1}});
  controller->CreateMesh(triangles, nullptr);
  EXPECT_THROW(controller->CreateMesh(triangles, nullptr), engine::InvalidOperationError);
  EXPECT_EQ(controller->Material()->shader, "Quarnel/Pellion/Puzzle/FillTriangle");
  EXPECT_EQ(controller->Material()->parameters.FloatOr("_GradientWidth", 0), 0.5F);
  const auto* renderer = controller->GetNode().GetComponent<engine::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->GetMesh(), controller->Mesh().Mesh());
  EXPECT_EQ(renderer->GetMaterial(), controller->Material());

  PuzzleTriangleFills fills(controller->Mesh());
  for (int id = 0; id < 3; ++id) fills.AddTriangle(id, a, b, c);
  // Lets any change left from creation go out first, so the version read next is a steady
  // baseline.
  Frame();
  const auto version = controller->Mesh().Mesh()->Version();
  fills.Step();
  Frame();
  // Three triangles were written in one step, yet the version rises by one, and the idle frame
  // after it adds nothing.
  EXPECT_EQ(controller->Mesh().Mesh()->Version(), version + 1);
  Frame();
  EXPECT_EQ(controller->Mesh().Mesh()->Version(), version + 1);
}

}  // namespace
