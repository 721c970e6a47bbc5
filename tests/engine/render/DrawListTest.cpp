/*
 * Checks that a render device skips a draw list equal to the last one, and that meshes keep their
 * indices valid and can be split for flat shading. Submit tells by its result whether it drew, and
 * the statistics must agree with those results.
 */
#include "engine/Errors.h"
#include "engine/device/RenderDevice.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

// Draws nothing and reports the batch count, leaving the comparison of lists in the base class as
// the thing under test.
class CountingDevice : public RenderDevice {
 protected:
  std::uint32_t Draw(const DrawList& list) override { return static_cast<std::uint32_t>(list.BatchCount()); }
};

std::shared_ptr<Mesh> Triangle() {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetPositions({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  mesh->SetIndices({0, 1, 2});
  return mesh;
}

// Builds a new list at every call, so two lists can match only by content and not by being the
// same object.
DrawList ListOf(const std::shared_ptr<Mesh>& mesh, const Material& material) {
  DrawList list;
  list.size = {100, 200};
  list.passes.emplace_back().batches.push_back(Batch::Of(mesh, material, glm::mat4(1)));
  return list;
}

TEST(DrawList, AnEqualListIsNotDrawnAgainButAnyChangeIs) {
  CountingDevice device;
  auto mesh = Triangle();
  Material material{.shader = std::string(shaders::UnlitColor)};
  EXPECT_TRUE(device.Submit(ListOf(mesh, material)));
  EXPECT_FALSE(device.Submit(ListOf(mesh, material)));

  mesh->EditUv0().assign(3, glm::vec4(0, 0, 1, 0));
  // The mesh pointer is the same as before, so the edit has to be announced for the lists to
  // differ.
  mesh->MarkChanged();
  EXPECT_TRUE(device.Submit(ListOf(mesh, material))) << "a mesh edited in place";
  EXPECT_FALSE(device.Submit(ListOf(mesh, material)));

  material.parameters.Set("_GradientWidth", 0.5F);
  EXPECT_TRUE(device.Submit(ListOf(mesh, material))) << "a material parameter";

  auto list = ListOf(mesh, material);
  list.passes[0].batches[0].block.Set("_Color", glm::vec4(1, 0, 0, 1));
  EXPECT_TRUE(device.Submit(list)) << "a per-renderer parameter";

  // The list itself is unchanged and would be skipped without this.
  device.Invalidate();
  EXPECT_TRUE(device.Submit(list)) << "after invalidation";
  // The first submit, three changes and the invalidation make five; the two repeats were skipped.
  EXPECT_EQ(device.Stats().framesDrawn, 5U);
  EXPECT_EQ(device.Stats().framesSkipped, 2U);
}

TEST(Mesh, RejectsIndicesPastItsCornersAndFlatShadingSplitsCorners) {
  auto mesh = Triangle();
  EXPECT_THROW(mesh->SetIndices({0, 1, 3}), InvalidOperationError);
  // Two corners leave 1 as the highest valid index, so the old triangle 0, 1, 2 cannot stay.
  mesh->SetPositions({{0, 0, 0}, {1, 0, 0}});
  EXPECT_TRUE(mesh->Indices().empty()) << "indices past the corners are dropped";

  Mesh quad;
  quad.SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}});
  quad.SetIndices({0, 1, 2, 0, 2, 3});
  quad.MakeFlatShaded();
  // Two triangles with three corners of their own each: the shared corners 0 and 2 are doubled.
  // Corners 3 to 5 are the second face.
  ASSERT_EQ(quad.VertexCount(), 6U);
  EXPECT_EQ(quad.Normals()[0], glm::vec3(0, 0, 1));
  EXPECT_EQ(quad.Normals()[3], quad.Normals()[5]);
  EXPECT_NE(quad.Normals()[3], quad.Normals()[0]) << "the second face is tilted";
  // The depth of 1 comes from the raised fourth corner, so it must survive the split.
  EXPECT_EQ(quad.MeshBounds().max, glm::vec3(1, 1, 1));
}

}  // namespace
}  // namespace engine
