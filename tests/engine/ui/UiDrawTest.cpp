#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/kit/Kit.h"

#include <gtest/gtest.h>

namespace uitest {
namespace {

std::shared_ptr<Sprite> SpriteOf(glm::ivec2 size, glm::vec4 border = glm::vec4(0)) {
  return Sprite::Whole(std::make_shared<Texture>(size, TextureFormat::Rgba8), border);
}

TEST_F(UiTest, GraphicsShareBatchesUnlessOverlapForbidsIt) {
  auto icon = SpriteOf({32, 32});
  // A column of plain panels, each with an icon beside it: two materials, but nothing overlaps.
  for (int i = 0; i < 20; ++i) {
    float y = -900.0F + 90.0F * static_cast<float>(i);
    Picture("Panel", Root(), {-200, y}, {300, 80});
    Picture("Icon", Root(), {200, y}, {80, 80}).SetSprite(icon);
  }
  Frame();
  ASSERT_EQ(canvas->Batches().size(), 2U);
  EXPECT_EQ(canvas->Batches()[0].mesh->Indices().size(), 20U * 6);
  EXPECT_EQ(canvas->Batches()[1].material.mainTexture, icon->texture);
  // A panel laid over an icon must draw after it: a third batch.
  Picture("Cover", Root(), {200, -900}, {100, 100});
  Frame();
  EXPECT_EQ(canvas->Batches().size(), 3U);
  // Nothing changed: the batches (and their meshes' versions) stay as they were.
  auto version = canvas->Batches()[0].meshVersion;
  Frame();
  EXPECT_FALSE(canvas->Rebuilt());
  EXPECT_EQ(canvas->Batches()[0].meshVersion, version);
}

// Draws a square of `reach` around its rectangle's centre, whatever the rectangle's size: what it
// covers is not its rectangle.
class Overhang final : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
  float reach = 0;
  std::shared_ptr<Texture> MainTexture() const override { return texture; }

 protected:
  void PopulateMesh(UiMesh& mesh, const Rect& rect) override {
    const glm::vec2 c = rect.Center();
    mesh.AddQuad(c - reach, c + reach, {0, 0}, {1, 1}, Color());
  }
};

TEST_F(UiTest, ADrawJoinsAnEarlierBatchOnlyWhenNothingBetweenCoversIt) {
  auto first = SpriteOf({8, 8});
  auto second = SpriteOf({8, 8});
  const auto textures = [&] {
    std::vector<std::uint64_t> ids;
    for (const Batch& batch : canvas->Batches()) ids.push_back(batch.material.mainTexture->Id());
    return ids;
  };
  const std::vector<std::uint64_t> inOrder{first->texture->Id(), second->texture->Id(), first->texture->Id()};
  // A chain: b lies over a, c over b but clear of a. c must not go back to a's batch, under b; d, far
  // from everything, joins c's.
  Node& chain = Box("Chain", Root(), {0, 0}, {10, 10}).GetNode();
  Picture("A", chain, {0, 0}, {100, 100}).SetSprite(first);
  Picture("B", chain, {60, 0}, {100, 100}).SetSprite(second);
  Picture("C", chain, {120, 0}, {100, 100}).SetSprite(first);
  Picture("D", chain, {0, 600}, {100, 100}).SetSprite(first);
  Frame();
  EXPECT_EQ(textures(), inOrder);
  ASSERT_EQ(canvas->Batches().size(), 3U);
  EXPECT_EQ(canvas->Batches()[2].mesh->VertexCount(), 8U);

  // What a draw covers is its triangles: q lies over what p draws, though not over p's small rectangle.
  chain.SetActive(false);
  Node& overhang = Box("Overhang", Root(), {0, 0}, {10, 10}).GetNode();
  Picture("X", overhang, {-400, -800}, {100, 100}).SetSprite(first);
  auto& p = *Box("P", overhang, {0, 0}, {10, 10}).GetNode().AddComponent<Overhang>();
  p.texture = second->texture;
  p.reach = 150;
  Picture("Q", overhang, {100, 0}, {100, 100}).SetSprite(first);
  Frame();
  EXPECT_EQ(textures(), inOrder);
}

TEST_F(UiTest, RoundedCardsOfEveryRadiusAndPlainImagesShareOneDraw) {
  // Each card overlaps the one before, so only a shared texture lets them draw together.
  for (float radius : {4.0F, 12.0F, 40.0F, 98.0F}) {
    Image& card = Picture("Card", Root(), {radius, 0}, {300, 300});
    card.SetSprite(kit::RoundedSprite(radius));
    card.SetType(Image::Type::Sliced);
    Picture("Plain", Root(), {radius, 20}, {100, 100});
  }
  Frame();
  ASSERT_EQ(canvas->Batches().size(), 1U);
  const Batch& batch = canvas->Batches()[0];
  EXPECT_EQ(batch.material.mainTexture, SpriteAtlas::Current().WhitePage());
  // The plain images' corners sample the white patch (the last four vertices of each card's pair).
  const auto& uvs = batch.mesh->Uv0();
  ASSERT_EQ(uvs.size(), 4U * (36 + 4));
  for (std::size_t i = 36; i < 40; ++i) EXPECT_EQ(glm::vec2(uvs[i]), SpriteAtlas::Current().WhiteUv());
}

TEST_F(UiTest, GroupsFadeAndMasksClipDrawing) {
  RectTransform& panel = Box("Panel", Root(), {0, 0}, {400, 200});
  panel.GetNode().AddComponent<CanvasGroup>()->SetAlpha(0.5F);
  panel.GetNode().AddComponent<RectMask>()->SetPadding({0, 0, 100, 0});
  Image& inside = Picture("Inside", panel.GetNode(), {0, 0}, {100, 100});
  inside.SetColor({1, 0, 0, 0.8F});
  Picture("Outside", panel.GetNode(), {400, 0}, {100, 100});  // beyond the clip: not drawn
  Frame();
  ASSERT_EQ(canvas->Batches().size(), 1U);
  const Batch& batch = canvas->Batches()[0];
  EXPECT_EQ(batch.mesh->VertexCount(), 4U);
  EXPECT_FLOAT_EQ(batch.mesh->Colors()[0].a, 0.4F);
  ASSERT_TRUE(batch.clip.has_value());
  // The panel spans x 340..740 and y 980..1180 on screen; the padding takes 100 off the right.
  EXPECT_EQ(*batch.clip, (PixelRect{{340, 980}, {300, 200}}));
}

struct FillCase {
  const char* name;
  Image::Type type;
  Image::FillMethod method;
  int origin;
  float amount;
  std::size_t triangles;
  Rect covered;  // the bounds of what is drawn
};

TEST_F(UiTest, ImagesSliceAndFill) {
  const FillCase cases[] = {
      {"simple", Image::Type::Simple, Image::FillMethod::Horizontal, 0, 1, 2, {{-100, -50}, {200, 100}}},
      {"sliced", Image::Type::Sliced, Image::FillMethod::Horizontal, 0, 1, 18, {{-100, -50}, {200, 100}}},
      {"left half", Image::Type::Filled, Image::FillMethod::Horizontal, 0, 0.5F, 2, {{-100, -50}, {100, 100}}},
      {"top quarter", Image::Type::Filled, Image::FillMethod::Vertical, 1, 0.25F, 2, {{-100, 25}, {200, 25}}},
      {"radial quarter from the top",
       Image::Type::Filled,
       Image::FillMethod::Radial360,
       2,
       0.25F,
       2,
       {{0, 0}, {100, 50}}},
      {"radial three quarters",
       Image::Type::Filled,
       Image::FillMethod::Radial360,
       0,
       0.75F,
       4,
       {{-100, -50}, {200, 100}}},
      {"empty", Image::Type::Filled, Image::FillMethod::Radial360, 0, 0, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Image& image = Picture(c.name, Root(), {0, 0}, {200, 100});
    image.SetSprite(SpriteOf({64, 64}, {16, 16, 16, 16}));
    image.SetType(c.type);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillAmount(c.amount);
    const UiMesh& mesh = image.Mesh();
    EXPECT_EQ(mesh.indices.size(), c.triangles * 3);
    if (mesh.vertices.empty()) continue;
    glm::vec2 lo{1e9F};
    glm::vec2 hi{-1e9F};
    for (const auto& v : mesh.vertices) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    EXPECT_NEAR(lo.x, c.covered.min.x, 1e-3);
    EXPECT_NEAR(lo.y, c.covered.min.y, 1e-3);
    EXPECT_NEAR(hi.x, c.covered.Max().x, 1e-3);
    EXPECT_NEAR(hi.y, c.covered.Max().y, 1e-3);
  }
}

}  // namespace
}  // namespace uitest

#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Button.h"

namespace uitest {
namespace {

TEST_F(UiTest, CanvasesDrawAfterTheirCamerasAndTheTopOneTakesTheTap) {
  Picture("Menu", Root(), {0, 0}, {500, 500});
  auto* menuButton = Root().Find("Menu")->AddComponent<Button>();
  int menuClicks = 0;
  menuButton->OnClick.Add([&menuClicks] { ++menuClicks; });
  // A screen above the menu, with a camera of its own at a screen stack's depth.
  Node* screenCamera = Node::Create("ScreenCamera");
  auto* camera = screenCamera->AddComponent<Camera>();
  camera->SetDepth(50.1F);
  camera->SetBackground(std::nullopt);
  Node* screenRoot = Node::Create("Screen");
  auto* screen = screenRoot->AddComponent<Canvas>();
  screen->SetCamera(camera);
  Picture("Dialog", *screenRoot, {0, 0}, {300, 300});
  Node::Create("WorldCamera")->AddComponent<Camera>();  // depth 0
  Frame();
  DrawList list;
  SceneRenderer::Build(list);
  ASSERT_EQ(list.passes.size(), 4U);  // world camera, menu canvas, screen camera, screen canvas
  EXPECT_EQ(list.passes[1].batches, canvas->Batches());
  EXPECT_FALSE(list.passes[2].clearColor.has_value());
  EXPECT_EQ(list.passes[3].batches, screen->Batches());
  Tap({0, 0});
  EXPECT_EQ(menuClicks, 0);  // the dialog is on top
  Tap({200, 200});           // beside the dialog, still on the menu
  EXPECT_EQ(menuClicks, 1);
}

}  // namespace
}  // namespace uitest
