/*
 * Builds the node trees of the level-complete screen, in two variants, and of the rate-game
 * pop-up, and registers them as templates by name. LevelComplete first puts the screen and its
 * animator on the root, then builds the parts from back to front and stores pointers to them in
 * those two components. RateGame fills its screen the same way around a pop-up card. The small
 * helpers above them each make one node or control and return a reference for further setup.
 * RegisterLevelCompleteTemplates has to run before a template is asked for by its name.
 */
#include "authored/screens/LevelCompleteTemplates.h"

#include "authored/Clicking.h"
#include "authored/StyleFollowing.h"
#include "data/styles/StylesSelectors.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Raycast.h"
#include "engine/scene/RunStatic.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/kit/Kit.h"
#include "engine/ui/kit/PopUp.h"
#include "modules/movasi/LocalizationPickers.h"
#include "ui/complete/LevelCompleteAnimator.h"
#include "ui/complete/UILevelCompleteScreen.h"
#include "ui/complete/UILevelCompleteScreenModel.h"
#include "ui/complete/UILevelCompleteScreenModelController.h"
#include "ui/complete/UIRateGameScreen.h"
#include "ui/widgets/UIPuzzleIconRenderer.h"
#include "utils/ui/UIScreensBase.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace Quarnel::Pellion::Authored {

namespace {

namespace kit = engine::ui::kit;
using engine::Node;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::RectTransform;

// Gives the default theme whatever style is active, so sizes and starting colours come from one
// place. Colours that must change with the style go through Styled.
const kit::Theme& Look() { return kit::GetTheme("default"); }

// Follows the active style, as the menu behind it does: the night sky, or near black in "dark".
void Styled(engine::ui::Graphic& graphic, glm::vec4 kit::Theme::* tone) {
  // `tone` points to a member of Theme, so one argument picks the same field from both themes. The
  // default colour is set at once and the selector gets the pair.
  graphic.SetColor(Look().*tone);
  auto* selector = graphic.GetNode().AddComponent<StylesGraphicColorSelector>();
  selector->styles = {{"default", kit::GetTheme("default").*tone}, {"dark", kit::GetTheme("dark").*tone}};
}

// Shared by the picture's frame and the model view. With the common lift below, this keeps the two
// on the same square.
constexpr float kPictureSide = 920;
constexpr float kPictureLift = 60;  // the picture sits a little above the middle

struct GlowSprites {
  std::shared_ptr<engine::ui::Sprite> glow;
};

// A soft round light: full in the middle, fading smoothly to nothing at the edge.
std::shared_ptr<engine::ui::Sprite> GlowSprite() {
  // This has to be a reference: the assignment at the end fills the shared slot through it. With a
  // copy, each call would draw the light again and add another sprite to the atlas.
  auto& cached = engine::RunStatic<GlowSprites>::Get().glow;
  if (cached) return cached;
  constexpr int kSide = 128;
  // All bytes start at 255, which is opaque white. The loop writes only the fourth byte of each
  // pixel, so the tint is left to the image that shows the sprite.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSide * kSide * 4), 255);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Maps pixel centres to the range -1 to 1. The half pixel keeps the light symmetrical: the
      // first centre is at about -0.992 and the last at 0.992.
      const float dx = (static_cast<float>(x) + 0.5F) / kSide * 2 - 1;
      const float dy = (static_cast<float>(y) + 0.5F) / kSide * 2 - 1;
      // The corners of the square are further than 1 from the middle, where the difference turns
      // negative; the clamp makes them fully clear.
      const float fall = std::clamp(1.0F - std::sqrt(dx * dx + dy * dy), 0.0F, 1.0F);
      // A smoothstep curve, level at both ends, so neither the middle nor the rim shows an edge. A
      // fall of 0.5 gives 0.25 * 2 = 0.5, stored as 128.
      const float alpha = fall * fall * (3 - 2 * fall);
      pixels[(static_cast<std::size_t>(y) * kSide + static_cast<std::size_t>(x)) * 4 + 3] =
          static_cast<std::uint8_t>(std::lround(alpha * 255));
    }
  }
  cached = engine::ui::SpriteAtlas::Current().Add(glm::ivec2(kSide), pixels);
  return cached;
}

Label& Localized(Label& label, const std::string& id, bool bold) {
  // The picker goes on the label's own node and points back at the label. The same label is
  // returned, so the call can wrap its creation.
  auto* picker = label.GetNode().AddComponent<Modules::MovasiSDK::MovasiLocalizationPicker>();
  picker->text = &label;
  picker->localizationId = id;
  picker->isBoldFont = bold;
  return label;
}

Label& Icon(Node& parent, const std::string& name, const std::string& icon, float size, glm::vec4 color) {
  return kit::Icon(parent, name, icon, Look(), size, color);
}

// The layout's five pairs read as lower anchor, upper anchor, pivot, offset and size. Where the
// two anchors differ on an axis, the size is added to the stretch between them.
RectTransform& Rect(Node& parent, const std::string& name, engine::ui::RectLayout layout) {
  RectTransform& rect = RectTransform::Of(*Node::Create(name, &parent));
  rect.SetLayout(layout);
  return rect;
}

Image& Glow(Node& parent, const std::string& name, float side, glm::vec4 color) {
  RectTransform& rect = Rect(parent, name, {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {side, side}});
  auto* image = rect.GetNode().AddComponent<Image>();
  image->SetSprite(GlowSprite());
  image->SetColor(color);
  // The light is far wider than the picture, so it must not catch touches meant for other parts.
  image->SetRaycastTarget(false);
  return *image;
}

// Sparkles resting around the picture; the show bursts them out from its middle.
Node& Sparkles(Node& parent) {
  const kit::Theme& theme = Look();
  // The node has no size of its own and sits on the picture's centre, so each spark's position is
  // an offset from the middle of the picture, with y upwards.
  RectTransform& rect = Rect(parent, "Sparkles", {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, kPictureLift}, {0, 0}});
  struct Spark {
    glm::vec2 at;
    float size;
    const char* icon;
    glm::vec4 color;
  };
  const glm::vec4 pale = kit::Hex(0xFFE2B8);
  const std::array sparks{
      Spark{{-430, 420}, 72, "auto_awesome", theme.accent}, Spark{{455, 330}, 56, "star", pale},
      Spark{{-480, -150}, 44, "star", theme.text},          Spark{{470, -380}, 80, "auto_awesome", pale},
      Spark{{-300, -500}, 52, "auto_awesome", theme.text},  Spark{{170, -560}, 40, "star", theme.accent},
  };
  int i = 0;
  for (const Spark& spark : sparks) {
    // The index only makes the names differ, from Spark0 to Spark5.
    Icon(rect.GetNode(), fmt::format("Spark{0}", i++), spark.icon, spark.size, spark.color)
        .GetRectTransform()
        .SetAnchoredPosition(spark.at);
  }
  StyledParticles(rect.GetNode());
  return rect.GetNode();
}

// The model view over the picture's frame: a camera of its own draws the model into it.
UILevelCompleteScreenModelController& ModelView(Node& parent, engine::ui::Canvas& canvas) {
  RectTransform& rect = Rect(
      parent, "ModelView", {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, kPictureLift}, {kPictureSide, kPictureSide}});
  auto* catcher = rect.GetNode().AddComponent<Image>();
  catcher->SetColor(glm::vec4(0));  // a drag target once the model has landed
  // It starts out deaf to touches. The controller gets the image below and can turn it into the
  // drag target.
  catcher->SetRaycastTarget(false);
  auto* controller = rect.GetNode().AddComponent<UILevelCompleteScreenModelController>();
  controller->image = catcher;
  controller->canvas = &canvas;

  // One layer ties the rig together: the camera's mask admits only this layer, and the whole rig
  // is moved onto it at the end. If the two differed, the camera would not draw the model.
  const int layer = UILevelCompleteScreenModelController::ModelLayer();
  Node* rig = Node::Create("ModelRig", &rect.GetNode());
  Node* model = Node::Create("Model", rig);
  controller->model = model->AddComponent<UILevelCompleteScreenModel>();
  Node* eye = Node::Create("ModelCamera", rig);
  // At a distance of 4.3, a 30 degree field of view spans 2 * 4.3 * tan(15), about 2.3 units at
  // the model. Distance and angle therefore have to be changed together to keep the model's size
  // on screen.
  eye->SetLocalPosition({0, 0, 4.3F});
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->Settings().projection = engine::Projection::Perspective;
  camera->Settings().fieldOfView = 30;
  camera->Settings().nearClip = 0.1F;
  camera->Settings().farClip = 50;
  // With no background colour, the screen behind stays visible around the model. Clearing the
  // depth keeps what was drawn before from hiding parts of it.
  camera->SetBackground(std::nullopt);
  camera->SetClearsDepth(true);
  camera->SetCullingMask(engine::LayerBit(layer));
  controller->viewCamera = camera;
  Node* light = Node::Create("ModelLight", rig);
  // The angles are given in degrees and turned into radians, as the quaternion constructor
  // expects.
  light->SetLocalRotation(glm::quat(glm::radians(glm::vec3(-35, 30, 0))));
  auto* sun = light->AddComponent<engine::Light>();
  sun->SetAmbient(glm::vec3(0.45F));
  controller->light = light;
  // Comes after the model, camera and light are made, since it can only reach nodes that already
  // exist. A node added to the rig later needs its layer set separately.
  rig->SetLayerRecursively(layer);
  return *controller;
}

Button& NextButton(Node& parent, bool nextPuzzle, UILevelCompleteScreen& screen) {
  const kit::Theme& theme = Look();
  Button& next = ClickingPushButton(parent, "Next", nextPuzzle ? "Next" : "Continue", theme);
  RectTransform& rect = RectTransform::Of(next.GetNode());
  rect.SetLayout({{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {680, 170}});
  // Half of the button's height of 170, so the ends are full half circles.
  next.GetNode().GetComponent<Image>()->SetSprite(kit::RoundedSprite(85));
  // Relies on the push button having a child called "Label" with a Label component; the result is
  // used without a check.
  Label& label = *next.GetNode().Find("Label")->GetComponent<Label>();
  engine::TextStyle style = label.Style();
  style.size = 60;
  style.maxSize = 60;
  // Style gave a copy, so the new sizes count only once it is set back.
  label.SetStyle(style);
  // Keeps the text off the icons. Each icon is 90 wide and centred 90 from its end, so it covers
  // 45 to 135, and the inset of 150 leaves 15 free.
  label.GetRectTransform().Stretch(150, 0, 150, 0);
  Localized(label, nextPuzzle ? "level_complete_next" : "level_complete_continue", true);
  Label& arrow = Icon(next.GetNode(), "Arrow", "arrow_forward", 64, theme.onAccent);
  arrow.GetRectTransform().SetLayout({{1, 0.5F}, {1, 0.5F}, {0.5F, 0.5F}, {-90, 0}, {90, 90}});
  Label& video = Icon(next.GetNode(), "AdIcon", "smart_display", 64, theme.onAccent);
  video.GetRectTransform().SetLayout({{0, 0.5F}, {0, 0.5F}, {0.5F, 0.5F}, {90, 0}, {90, 90}});
  // Hidden to begin with; the screen receives the node so that it can show the icon when needed.
  video.GetNode().SetActive(false);
  screen.nextLevelButtonAdIcon = &video.GetNode();
  return next;
}

Button& CloseButton(Node& parent) {
  const kit::Theme& theme = Look();
  // The centre lies 60 plus the margin from the top left corner. Half of the 120 size is 60, so
  // the button's edges keep exactly the margin.
  RectTransform& rect =
      Rect(parent, "Close", {{0, 1}, {0, 1}, {0.5F, 0.5F}, {theme.margin + 60, -(theme.margin + 60)}, {120, 120}});
  auto* face = rect.GetNode().AddComponent<Image>();
  // A radius of half the size makes the face a circle.
  face->SetSprite(kit::RoundedSprite(60));
  face->SetType(Image::Type::Sliced);
  Styled(*face, &kit::Theme::cardRaised);
  auto* button = rect.GetNode().AddComponent<Button>();
  engine::ui::SelectableLook look;
  look.pressed = glm::vec4(0.85F, 0.85F, 0.85F, 1);
  look.pressedScale = theme.pressedScale;
  look.releaseSeconds = theme.releaseSeconds;
  button->SetLook(look);
  Icon(rect.GetNode(), "Icon", "close", 64, theme.text);
  return Clicking(*button);
}

// Builds either variant. `nextPuzzle` reaches two places that must agree: the screen's flag for
// what the button does, and the button's caption.
void LevelComplete(Node& root, bool nextPuzzle) {
  const kit::Theme& theme = Look();
  auto* canvas = root.AddComponent<engine::ui::Canvas>();
  auto* screen = root.AddComponent<UILevelCompleteScreen>();
  screen->ownCamera = canvas;
  screen->nextButtonStartNextPuzzle = nextPuzzle;
  screen->canvasRoot = &RectTransform::Of(root);
  auto* clips = root.AddComponent<LevelCompleteAnimator>();
  clips->root = root.AddComponent<engine::ui::CanvasGroup>();
  screen->animator = clips;

  // The night sky rises over the board; it takes every touch from the first frame.
  RectTransform& sky = kit::Fill(root, "Backdrop");
  auto* skyImage = sky.GetNode().AddComponent<Image>();
  Styled(*skyImage, &kit::Theme::background);
  clips->backdrop = sky.GetNode().AddComponent<engine::ui::CanvasGroup>();

  // The backdrop hangs from the root and fills the whole canvas. Everything below goes under this
  // area instead, to stay clear of notches and rounded corners.
  RectTransform& safe = kit::Fill(root, "SafeArea");
  safe.GetNode().AddComponent<engine::ui::SafeAreaFitter>();
  Node& area = safe.GetNode();

  // The glow and the sparkles frame the picture; the picture is the loudest thing on the screen.
  RectTransform& halo = Rect(area, "Glow", {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, kPictureLift}, {0, 0}});
  // Both lights are larger than the 920 picture, so they show around it: the warm one by 390 on
  // each side, the bright one by 115. The shared parent lets the animator treat them as one.
  Glow(halo.GetNode(), "Warm", 1700, glm::vec4(glm::vec3(theme.accent), 0.42F));
  Glow(halo.GetNode(), "Bright", 1150, glm::vec4(1, 0.93F, 0.85F, 0.22F));
  clips->glow = &halo.GetNode();

  RectTransform& frame = Rect(
      area, "PuzzleRoot", {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, kPictureLift}, {kPictureSide, kPictureSide}});
  screen->puzzleRoot = &frame;
  RectTransform& pictureRect =
      Rect(frame.GetNode(), "Picture", {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {2, 2}});
  auto* picture = pictureRect.GetNode().AddComponent<UIPuzzleIconRenderer>();
  picture->SetRaycastTarget(false);
  screen->picture = picture;
  // Takes the same centre and side as PuzzleRoot, so the model appears on the very square that
  // holds the picture.
  screen->modelController = &ModelView(area, *canvas);

  Node& sparkles = Sparkles(area);
  clips->sparkles = &sparkles;
  screen->particles = {&sparkles};

  // Created empty; the screen fills it through levelLabel.
  Label& title = kit::Text(area, "LevelLabel", "", theme, kit::TextRole::Title);
  title.GetRectTransform().SetLayout({{0, 1}, {1, 1}, {0.5F, 1}, {0, -300}, {-2 * theme.margin, 300}});
  engine::TextStyle titleStyle = title.Style();
  titleStyle.size = 92;
  titleStyle.maxSize = 92;
  titleStyle.vertical = engine::VerticalAlign::Middle;
  titleStyle.lineSpacing = 0.95F;
  // Best fit works between the two limits, so a long title can shrink from 92 down to 56 before it
  // runs out of room.
  titleStyle.bestFit = true;
  titleStyle.minSize = 56;
  title.SetStyle(titleStyle);
  screen->levelLabel = &title;
  auto* titleGroup = title.GetNode().AddComponent<engine::ui::CanvasGroup>();
  // This assignment replaces the whole list, so it has to stay ahead of the line that appends the
  // close button.
  clips->pops = {&title.GetNode()};

  RectTransform& buttons = Rect(area, "Buttons", {{0, 0}, {1, 0}, {0.5F, 0}, {0, 200}, {0, 220}});
  screen->nextLevelButton = &NextButton(buttons.GetNode(), nextPuzzle, *screen);
  clips->rises = {&buttons};
  auto* buttonsGroup = buttons.GetNode().AddComponent<engine::ui::CanvasGroup>();

  Button& close = CloseButton(area);
  screen->closeButton = &close;
  auto* closeGroup = close.GetNode().AddComponent<engine::ui::CanvasGroup>();
  clips->pops.emplace_back(&close.GetNode());
  // Comes last because it needs all three groups. A new main control needs its own group in this
  // list to be handled along with the others.
  screen->canvasGroupsMainElements = {titleGroup, buttonsGroup, closeGroup};
}

// The first win screen is always the first variant, and after the first level the menu shows where to
// tap next: so the first variant returns to the collection, and the third opens the next puzzle.
void LevelCompleteV1(Node& root) { LevelComplete(root, false); }
// Templates are registered as functions of the root alone, so each variant gets a small wrapper
// that fixes the flag.
void LevelCompleteV3(Node& root) { LevelComplete(root, true); }

// Builds one star of the row and returns its component. `i` counts from 0, while the node names
// run from Star1 to Star5.
UIRateGameScreenStar& Star(Node& row, int i) {
  const kit::Theme& theme = Look();
  RectTransform& rect = RectTransform::Of(*Node::Create(fmt::format("Star{0}", i + 1), &row));
  kit::Width(rect.GetNode(), 140);
  kit::Height(rect.GetNode(), 140);
  auto* target = rect.GetNode().AddComponent<Image>();
  target->SetColor(glm::vec4(0));  // the star's whole square takes the tap
  auto* button = rect.GetNode().AddComponent<Button>();
  engine::ui::SelectableLook look;
  look.pressedScale = 0.9F;
  look.releaseSeconds = theme.releaseSeconds;
  button->SetLook(look);
  Clicking(*button);
  // The dim and the lit star are the same icon at the same size, stretched over the same square.
  // The lit one covers the other exactly when it is switched on.
  Label& dim = Icon(rect.GetNode(), "Dim", "star", 110, glm::vec4(glm::vec3(theme.textMuted), 0.45F));
  dim.GetRectTransform().Stretch();
  Label& lit = Icon(rect.GetNode(), "Lit", "star", 110, theme.accent);
  lit.GetRectTransform().Stretch();
  // Starts unlit; activeImage gives the star component the label to light.
  lit.GetNode().SetActive(false);
  auto* star = rect.GetNode().AddComponent<UIRateGameScreenStar>();
  star->activeImage = &lit;
  star->button = button;
  return *star;
}

void RateGame(Node& root) {
  const kit::Theme& theme = Look();
  auto* canvas = root.AddComponent<engine::ui::Canvas>();
  auto* screen = root.AddComponent<UIRateGameScreen>();
  screen->ownCamera = canvas;
  kit::PopUp& popUp = kit::PopUp::Make(root, "PopUp", theme);
  screen->animator = &popUp;
  Node& card = popUp.Card();
  Localized(kit::Text(card, "Title", "Enjoying the pictures?", theme, kit::TextRole::Title), "rate_title", true);
  Label& body = kit::Text(card, "Text", "Tap the stars to tell us how you like the game.", theme);
  engine::TextStyle style = body.Style();
  style.horizontal = engine::HorizontalAlign::Center;
  body.SetStyle(style);
  Localized(body, "rate_text", false);
  Node* row = Node::Create("Stars", &card);
  RectTransform::Of(*row);
  kit::Height(*row, 150);
  auto& rowGroup = kit::Row(*row, theme);
  // Settings are copied, changed and handed back; without SetSettings at the end the changes would
  // be lost.
  engine::ui::LinearLayout settings = rowGroup.Settings();
  settings.alignment = engine::ui::Alignment::MiddleCenter;
  // Without stretching, each star keeps its 140 square. Five of them with four gaps of 8 take 732,
  // centred in the row.
  settings.expandWidth = false;
  settings.expandHeight = false;
  settings.spacing = 8;
  rowGroup.SetSettings(settings);
  // The list keeps the order of the row, so an entry's index plus one is its number of stars.
  for (int i = 0; i < 5; ++i) screen->stars.emplace_back(&Star(*row, i));
  Button& store = ClickingPushButton(card, "Store", "Rate", theme);
  Localized(*store.GetNode().Find("Label")->GetComponent<Label>(), "rate_store", true);
  screen->storeButton = &store;
  Button& later = ClickingPushButton(card, "Close", "Not now", theme, kit::ButtonKind::Secondary);
  Localized(*later.GetNode().Find("Label")->GetComponent<Label>(), "rate_later", true);
  screen->closeButton = &later;
  screen->androidLink = "https://play.google.com/store/apps/details?id=com.quarnel.glintora";
  screen->iosLink = "https://apps.apple.com/app/glintora";
}

}  // namespace

void RegisterLevelCompleteTemplates() {
  using Foundation::UI::UIKeys;
  // Puts the common prefix in front of a screen's id. A template is found under this exact text,
  // so the prefix and the variant suffixes below must match what the callers ask for.
  const auto screen = [](const std::string& id) { return fmt::format("UI/Screens/{0}", id); };
  engine::Templates::Register(screen(std::string(UIKeys::Screens::LevelComplete) + "_V1"), LevelCompleteV1);
  engine::Templates::Register(screen(std::string(UIKeys::Screens::LevelComplete) + "_V3"), LevelCompleteV3);
  engine::Templates::Register(screen(UIKeys::Screens::RateGame), Dressed(RateGame));
}

}  // namespace Quarnel::Pellion::Authored
