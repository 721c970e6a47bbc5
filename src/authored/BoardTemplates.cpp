/*
 * Builds the board's two view templates in code and registers them by name. Both builders draw on
 * one per-run set of meshes and materials, made by Meshes() on first use. Colours go into each
 * renderer's own parameter block and not into the shared materials, and the sort orders stack the
 * board: lines at 5, star parts from 10 to 13, numerals at 14.
 */
#include "authored/BoardTemplates.h"

#include "gameplay/view/Highlights.h"
#include "gameplay/view/PuzzleLineView.h"
#include "gameplay/view/PuzzleVertexView.h"
#include "gameplay/view/PuzzleVertexViewParts.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/RunStatic.h"
#include "engine/scene/Template.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/kit/Theme.h"

#include <glm/trigonometric.hpp>

#include <cmath>
#include <numbers>

namespace Quarnel::Pellion::Authored {

namespace {

using engine::ui::kit::Hex;

// The look of the night sky.
constexpr glm::vec4 kStar = Hex(0xF4F1FF);
constexpr glm::vec4 kNumeral = Hex(0x1B1740);
constexpr glm::vec4 kHalo = Hex(0xF4F1FF, 0.22F);
// Alpha 0: the wave ring is built invisible, keeping only its tone.
constexpr glm::vec4 kWave = Hex(0xF4F1FF, 0.0F);
constexpr glm::vec4 kAccent = Hex(0xFF7526);
constexpr glm::vec4 kLine = Hex(0xD9D6F2, 0.85F);
constexpr float kLineWidth = 0.009F;
constexpr int kDiscSegments = 48;

// Shared by every star and line of a run. It lives in the run's state, so a new run starts with
// empty pointers and builds its own set.
struct BoardMeshes {
  std::shared_ptr<engine::Mesh> disc;
  std::shared_ptr<engine::Mesh> ring;
  std::shared_ptr<engine::Material> unlit;
  std::shared_ptr<engine::Material> line;
  std::shared_ptr<engine::Material> numeral;
};

// A disc of radius 0.5 (or a ring from `inner` to 0.5), its edge faded over the last few percent so it
// reads antialiased.
std::shared_ptr<engine::Mesh> MakeDisc(float inner) {
  // Vertices are white and differ only in alpha, so the tint comes from "_Color". The largest
  // shape, the ring, has 3 * 48 = 144 vertices, well inside 16-bit indices.
  auto mesh = std::make_shared<engine::Mesh>();
  std::vector<glm::vec3> positions;
  std::vector<glm::vec4> colors;
  std::vector<std::uint16_t> indices;
  // Full alpha reaches to radius 0.47 and falls to 0 at 0.5, so the fade takes the outer 6% of the
  // radius.
  const float soft = 0.47F;
  // Appends one circle of kDiscSegments vertices. The callers below rely on that count to work out
  // where each circle starts.
  const auto ringAt = [&](float radius, float alpha) {
    for (int i = 0; i < kDiscSegments; ++i) {
      const float a = 2.0F * std::numbers::pi_v<float> * static_cast<float>(i) / kDiscSegments;
      positions.emplace_back(radius * std::cos(a), radius * std::sin(a), 0.0F);
      colors.emplace_back(1.0F, 1.0F, 1.0F, alpha);
    }
  };
  // Joins two circles, given by their first vertex, with two triangles per segment.
  const auto band = [&](std::uint16_t from, std::uint16_t to) {
    for (std::uint16_t i = 0; i < kDiscSegments; ++i) {
      // The modulo closes the circle: segment 47 joins back to vertex 0 and not to the first
      // vertex of the next circle.
      const auto j = static_cast<std::uint16_t>((i + 1) % kDiscSegments);
      indices.insert(indices.end(), {static_cast<std::uint16_t>(from + i), static_cast<std::uint16_t>(to + i),
                                     static_cast<std::uint16_t>(to + j), static_cast<std::uint16_t>(from + i),
                                     static_cast<std::uint16_t>(to + j), static_cast<std::uint16_t>(from + j)});
    }
  };
  // Disc: vertex 0 is the centre, the solid circle starts at 1 and the transparent one at 49. A
  // fan fills the inside and a band makes the fading edge.
  if (inner <= 0.0F) {
    positions.emplace_back(0.0F, 0.0F, 0.0F);
    colors.emplace_back(1.0F);
    ringAt(soft, 1.0F);
    ringAt(0.5F, 0.0F);
    for (std::uint16_t i = 0; i < kDiscSegments; ++i) {
      indices.insert(indices.end(),
                     {0, static_cast<std::uint16_t>(1 + i), static_cast<std::uint16_t>(1 + ((i + 1) % kDiscSegments))});
    }
    band(1, 1 + kDiscSegments);
  } else {
    // Ring: alpha goes 0, 1, 0 across its width, so both edges are soft. With `inner` 0.42 the
    // opaque circle lies at (0.42 + 0.5) / 2 = 0.46.
    ringAt(inner, 0.0F);
    ringAt((inner + 0.5F) * 0.5F, 1.0F);
    ringAt(0.5F, 0.0F);
    band(0, kDiscSegments);
    band(kDiscSegments, 2 * kDiscSegments);
  }
  mesh->SetPositions(std::move(positions));
  mesh->SetColors(std::move(colors));
  mesh->SetIndices(std::move(indices));
  return mesh;
}

BoardMeshes& Meshes() {
  auto& meshes = engine::RunState::Current().Get<BoardMeshes>();
  // The disc stands for the whole set, since all the fields are filled together. A field added to
  // the set has to be filled in this block as well.
  if (!meshes.disc) {
    meshes.disc = MakeDisc(0.0F);
    meshes.ring = MakeDisc(0.42F);
    meshes.unlit = std::make_shared<engine::Material>();
    meshes.unlit->shader = std::string(engine::shaders::UnlitColor);
    // Each star's parts and each line differ only in these, so the whole board's stars, numerals
    // and lines take one draw each however many there are and however they are highlighted.
    meshes.unlit->perVertexParameters = {"_Color"};
    meshes.line = std::make_shared<engine::Material>();
    meshes.line->shader = "Quarnel/Pellion/Puzzle/Line";
    meshes.line->perVertexParameters = {"_Color", "_DotsScale", "_DotsOffset"};
    meshes.numeral = std::make_shared<engine::Material>();
    meshes.numeral->shader = std::string(engine::shaders::Text);
    meshes.numeral->perVertexParameters = {"_Color"};
  }
  return meshes;
}

// Makes one flat layer of a star: a scaled child with the shared unlit material, its own colour in
// the block and a sort order. The component it returns is the handle that the vertex view keeps
// for that layer.
PuzzleVertexViewBackground* Part(engine::Node& parent, const char* name, const std::shared_ptr<engine::Mesh>& mesh,
                                 glm::vec4 color, float scale, int order) {
  auto* node = engine::Node::Create(name, &parent);
  node->SetLocalScale({scale, scale, 1.0F});
  auto* renderer = node->AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(mesh);
  renderer->SetMaterial(Meshes().unlit);
  renderer->Block().Set("_Color", color);
  renderer->SetSortOrder(order);
  return node->AddComponent<PuzzleVertexViewBackground>();
}

void BuildVertexView(engine::Node& root) {
  auto& meshes = Meshes();
  auto* view = root.AddComponent<PuzzleVertexView>();
  // Drawn at StarDiscRadius: close neighbours stay apart on screen.
  auto* circle = engine::Node::Create("Root", &root);
  PuzzleVertexView::Parts parts;
  parts.root = circle;
  // The mesh has diameter 1 but counts as 2 units across, so a view radius of 0.3 gives a drawn
  // disc of radius 0.15.
  parts.worldSize = kStarArtworkSize;
  parts.wave = Part(*circle, "Wave", meshes.ring, kWave, 1.0F, 10);
  // At 1.35 times the disc's size the halo reaches 0.175 past its edge all round, and it is
  // ordered below the disc so that only this rim shows.
  parts.oreol = Part(*circle, "Oreol", meshes.disc, kHalo, 1.35F, 11);
  parts.mainBackground = Part(*circle, "MainBackground", meshes.disc, kStar, 1.0F, 12);
  // Lies over the main background with the same size, but starts at alpha 0, so the white star
  // shows through.
  parts.activeBackground = Part(*circle, "ActiveBackground", meshes.disc, Hex(0xFF7526, 0.0F), 1.0F, 13);
  auto* labelNode = engine::Node::Create("ConnectionsLabel", circle);
  auto* text = labelNode->AddComponent<engine::TextRenderer>();
  // The box just fits the disc: its half sides of 0.4 and 0.3 put the corners at distance 0.5 from
  // the centre.
  text->SetBox({0.8F, 0.6F});
  text->Style().font = "Bold";
  text->Style().size = 0.5F;
  text->Style().color = glm::vec4(1.0F);  // the ink is the block's "_Color", which highlights change
  text->SetMaterial(meshes.numeral);
  text->Style().horizontal = engine::HorizontalAlign::Center;
  text->Style().vertical = engine::VerticalAlign::Middle;
  text->Style().wrap = false;
  text->Style().richText = false;
  text->Block().Set("_Color", kNumeral);
  text->SetSortOrder(14);
  auto* label = labelNode->AddComponent<PuzzleVertexViewLabel>();
  label->SetRenderer(text);
  label->SetActiveColor(kAccent);
  parts.connectionsLabel = label;
  view->SetParts(parts);
  view->SetHighlights(AuthoredVertexHighlights());
}

void BuildLineView(engine::Node& root) {
  auto* renderer = root.AddComponent<engine::MeshRenderer>();
  renderer->SetMaterial(Meshes().line);
  // Below the stars' lowest order of 10, so the discs cover the ends of the lines.
  renderer->SetSortOrder(5);
  auto* line = root.AddComponent<PuzzleLineView>();
  line->SetBaseColor(kLine);
  line->SetWidth(kLineWidth);
  line->SetHighlights(AuthoredLineHighlights());
}

}  // namespace

// Has to run before BuildGameplayScene, which looks both templates up by these names.
void RegisterBoardTemplates() {
  engine::Templates::Register(kVertexViewTemplate, &BuildVertexView);
  engine::Templates::Register(kLineViewTemplate, &BuildLineView);
}

}  // namespace Quarnel::Pellion::Authored
