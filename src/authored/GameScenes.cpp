/*
 * Assembles the game's scenes in code. LoadGameSettings reads the content and lists the two
 * playgrounds; BuildLoadingScene then registers templates, level assets and playground scenes for
 * the run and builds the opening screen, whose AppLoader takes over the settings. The gameplay and
 * collection scenes are built later, through the callbacks registered here, and find their
 * templates by name. The loading animation addresses nodes by path, so the node names matter as
 * well.
 */
#include "authored/GameScenes.h"

#include "authored/BoardTemplates.h"
#include "authored/GameplayOverlayLayout.h"
#include "authored/MainMenuLayout.h"
#include "authored/StyleFollowing.h"
#include "authored/TutorialTemplates.h"
#include "authored/dioramas/Dioramas.h"
#include "authored/screens/ScreenTemplates.h"
#include "core/ApplicationStateTracker.h"
#include "data/ContentLoader.h"
#include "data/LevelPreset.h"
#include "data/puzzle/PuzzleTextures.h"
#include "data/styles/StylesSelectorWaker.h"
#include "data/styles/StylesSelectors.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/MaxWidthFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/kit/Kit.h"
#include "engine/ui/kit/Theme.h"
#include "flow/AppLoader.h"
#include "gameplay/camera/GameplayCameraAnimator.h"
#include "gameplay/camera/GameplayCameraController.h"
#include "gameplay/camera/UIPuzzleViewport.h"
#include "gameplay/controller/PuzzleController.h"
#include "gameplay/input/PuzzleInput.h"
#include "gameplay/view/PuzzleView.h"

#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Quarnel::Pellion::Authored {
namespace {

namespace kit = engine::ui::kit;
using engine::Node;
using engine::ui::RectTransform;

// The building colours are those of "default"; the selectors put on afterwards switch them with
// the style.
const kit::Theme& Look() { return kit::GetTheme("default"); }

// The object that lives from the end of the start-up to the exit and reports the application's state.
constexpr const char* kApplicationStateTemplate = "App/ApplicationState";

// The loading screen's constellation: three stars joined by two lines, in canvas units from the centre.
constexpr std::array<glm::vec2, 3> kStars{{{-150, 260}, {170, 360}, {40, 120}}};

// A node without a CanvasGroup is passed over, so a track on the wrong node shows no effect and
// raises nothing.
engine::PropertySetter GroupAlpha() {
  return [](Node& node, float value) {
    if (auto* group = node.GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(value);
  };
}

engine::PropertySetter UniformScale() {
  return [](Node& node, float value) { node.SetLocalScale({value, value, 1}); };
}

// Makes a child anchored to its parent's centre, so that `position` is an offset from there and
// `size` is the real size.
RectTransform& Box(Node& parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
  auto* node = Node::Create(name, &parent);
  auto* rect = node->AddComponent<RectTransform>();
  rect->SetAnchorMin({0.5F, 0.5F});
  rect->SetAnchorMax({0.5F, 0.5F});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return *rect;
}

void Star(Node& parent, const std::string& name, glm::vec2 at, float size) {
  auto& rect = Box(parent, name, at, {size, size});
  auto* halo = rect.GetNode().AddComponent<engine::ui::Image>();
  // A corner radius of half the side turns the square into a circle: size 44 gets radius 22.
  halo->SetSprite(kit::RoundedSprite(size / 2));
  halo->SetColor({0.96F, 0.96F, 1.0F, 1.0F});
}

// Draws a line as a thin box, centred between the two points, as long as their distance and turned
// to their direction. From (-150, 260) to (40, 120) the centre is (-55, 190), the length about 236
// and the angle about -36 degrees.
void Link(Node& parent, const std::string& name, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 d = b - a;
  auto& rect = Box(parent, name, (a + b) * 0.5F, {glm::length(d), Look().lineWidth * 2});
  rect.GetNode().SetLocalRotation(glm::quat(glm::vec3(0, 0, std::atan2(d.y, d.x))));
  auto* line = rect.GetNode().AddComponent<engine::ui::Image>();
  line->SetColor(Look().line);
}

// The intro takes 0.35 s. The game starts loading as soon as the sky has faded in, while the constellation
// settles, rather than after it: the first frames of the load are slow ones. Then the stars breathe slowly
// until the menu is ready.
std::shared_ptr<engine::AnimatorController> LoadingAnimation() {
  // The track paths start at the node that carries the animator, "Loading", so "Sky" and
  // "Constellation" must keep their names and nesting.
  auto intro = std::make_shared<engine::AnimationClip>("Intro", 0.35F);
  intro->AddTrack("Sky", GroupAlpha(), engine::Curve::EaseInOut(0, 0, 0.25F, 1));
  intro->AddTrack("Sky/Constellation", UniformScale(), engine::Curve::EaseInOut(0, 0.85F, 0.35F, 1));
  // Fires at the very moment the fade above ends; a change to one time needs the same change to
  // the other.
  intro->AddEvent(0.25F, "Animator_OnReadyToLoadApp");
  auto idle = std::make_shared<engine::AnimationClip>("Idle", 2.4F, true);
  // Starts and ends at scale 1, with the peak of 1.04 halfway, so the repeat shows no jump. It
  // also takes over smoothly from the intro, which ends at 1.
  idle->AddTrack("Sky/Constellation", UniformScale(),
                 engine::Curve({{0, 1, 0, 0}, {1.2F, 1.04F, 0, 0}, {2.4F, 1, 0, 0}}));
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState({.name = "Intro", .clip = intro});
  controller->AddState({.name = "Idle", .clip = idle});
  // Names no trigger: the idle clip follows the intro by itself.
  controller->AddTransition({.from = "Intro", .to = "Idle"});
  return controller;
}

void RegisterPlaygroundScenes() {
  auto& scenes = engine::SceneManager::Current();
  scenes.Register(kGameplayScene, [](engine::Scene& /*scene*/) { BuildGameplayScene(); });
  scenes.Register(kCollectionScene, [](engine::Scene& /*scene*/) { BuildCollectionScene(); });
}

}  // namespace

// Adds the playgrounds to what the content loader returns. Their scene names are the constants
// that RegisterPlaygroundScenes uses, so each playground leads to a registered scene.
std::shared_ptr<GlobalSettings> LoadGameSettings(const std::filesystem::path& shareDir) {
  auto settings = LoadGlobalSettings(shareDir);
  // The puzzle textures get the same folder as the settings, so both read from one share folder.
  PuzzleTextures::SetContentFolder(shareDir);
  auto& playgrounds = settings->playgroundsSettings.availablePlaygrounds;
  playgrounds.push_back(std::make_shared<PlaygroundSettings>("Gameplay", kGameplayScene));
  playgrounds.push_back(std::make_shared<PlaygroundSettings>("Collection", kCollectionScene));
  SetTutorialTemplates(settings->contentSettings);
  return settings;
}

void BuildLoadingScene(std::shared_ptr<const GlobalSettings> settings) {
  RegisterBoardTemplates();
  RegisterScreenTemplates();
  RegisterTutorialTemplates();
  RegisterPlaygroundScenes();
  Dioramas::RegisterDioramas();
  // Without settings the screen is still built, only with no level assets registered.
  if (settings) {
    auto& assets = engine::Assets::Current();
    RegisterLevelAssets(assets, settings->Content().AvailableLevels());
    RegisterLevelAssets(assets, settings->Content().TutorialLevels());
  }

  auto* root = Node::Create("Loading");
  root->AddComponent<engine::ui::Canvas>();
  root->AddComponent<RectTransform>();
  auto& sky = kit::Fill(*root, "Sky");
  // The same alpha as the intro's first key, so the sky does not flash up before the animation
  // sets it.
  sky.GetNode().AddComponent<engine::ui::CanvasGroup>()->SetAlpha(0);
  // The night sky that the window already shows, until the saves tell which style the player keeps.
  sky.GetNode().AddComponent<engine::ui::Image>()->SetColor(Look().background);
  // One box around stars and lines, so that the breathing scales the sizes and the distances
  // together.
  auto& constellation = Box(sky.GetNode(), "Constellation", {0, 0}, {1080, 1080});
  // The lines are made before the stars and so come before them among the siblings. The third star
  // is the joint: both lines meet there.
  Link(constellation.GetNode(), "LineA", kStars[0], kStars[2]);
  Link(constellation.GetNode(), "LineB", kStars[2], kStars[1]);
  Star(constellation.GetNode(), "StarA", kStars[0], 44);
  Star(constellation.GetNode(), "StarB", kStars[1], 36);
  Star(constellation.GetNode(), "StarC", kStars[2], 52);
  auto& title = kit::Text(sky.GetNode(), "Title", "Glintora", Look(), kit::TextRole::Title);
  auto* titleRect = title.GetNode().GetComponent<RectTransform>();
  // Anchored across the full width, so a size delta of 0 makes the title as wide as the sky,
  // whatever the screen.
  titleRect->SetAnchorMin({0, 0.5F});
  titleRect->SetAnchorMax({1, 0.5F});
  titleRect->SetSizeDelta({0, 160});
  titleRect->SetAnchoredPosition({0, -120});
  engine::TextStyle titleStyle = title.Style();
  titleStyle.size = 120;
  titleStyle.horizontal = engine::HorizontalAlign::Center;
  title.SetStyle(titleStyle);
  auto& message = kit::Text(sky.GetNode(), "Message", "", Look());
  auto* messageRect = message.GetNode().GetComponent<RectTransform>();
  messageRect->SetAnchorMin({0, 0.5F});
  messageRect->SetAnchorMax({1, 0.5F});
  // On a stretched axis the size is a difference: the message is the sky's width less one margin
  // on either side.
  messageRect->SetSizeDelta({-2 * Look().margin, 360});
  messageRect->SetAnchoredPosition({0, -420});
  engine::TextStyle messageStyle = message.Style();
  messageStyle.horizontal = engine::HorizontalAlign::Center;
  messageStyle.color = Look().textMuted;
  message.SetStyle(messageStyle);

  auto* loader = root->AddComponent<AppLoader>();
  // Moves the settings out, so the level registration above has to come first.
  loader->globalSettings = std::move(settings);
  // A plain pointer to a label under the same root as the loader.
  loader->messageLabel = &message;
  // Made once the host is up, so that the opening it reports is sent; it outlives the loading scene.
  engine::Templates::Register(kApplicationStateTemplate,
                              [](Node& tracker) { tracker.AddComponent<ApplicationStateTracker>(); });
  // The template is looked up right after its registration, since the loader takes the template
  // itself and not its name.
  loader->postinitInstantiations = {engine::Templates::Find(kApplicationStateTemplate)};
  root->AddComponent<engine::Animator>()->SetController(LoadingAnimation());

  // Runs once the whole tree stands, and before the selectors are gathered below; a graphic added
  // after this line would be left out of both steps.
  FollowStyle(*root);
  auto* waker = root->AddComponent<StylesSelectorWaker>();
  // The waker gets the selectors of the whole tree.
  for (auto* selector : root->GetComponentsInChildren<StylesGraphicColorSelector>(true))
    waker->selectors.emplace_back(selector);
}

// Makes the camera, the board, the input and the canvas as separate roots. The template lookups
// rely on the registrations that BuildLoadingScene made for the same run.
void BuildGameplayScene() {
  auto* cameraNode = Node::Create("Main Camera");
  cameraNode->SetLocalPosition({0, 0, 10});
  // The colour until the selector below applies a style.
  cameraNode->AddComponent<engine::Camera>()->SetBackground(Look().background);
  // The board's sky: the night of "default", or near black in "dark", switching with the style.
  auto* sky = cameraNode->AddComponent<StylesCameraBackgroundSelector>();
  sky->styles = {{"default", kit::GetTheme("default").background}, {"dark", kit::GetTheme("dark").background}};
  cameraNode->AddComponent<GameplayCameraController>();
  // Centres and zooms on each segment as it opens.
  cameraNode->AddComponent<GameplayCameraAnimator>();

  auto* board = Node::Create("Puzzle");
  auto* view = board->AddComponent<PuzzleView>();
  view->SetVertexViewTemplate(engine::Templates::Find(kVertexViewTemplate));
  view->SetLineViewTemplate(engine::Templates::Find(kLineViewTemplate));
  // The controller gets the view directly, so the view has to be made first.
  board->AddComponent<PuzzleController>()->SetView(view);

  Node::Create("Input")->AddComponent<PuzzleInput>();

  auto* canvas = Node::Create("Canvas");
  canvas->AddComponent<engine::ui::Canvas>();
  canvas->AddComponent<RectTransform>();
  // The board's area keeps to the viewport's widest width plus its sides, centred on a wide screen.
  auto* area = Node::Create("BoardArea", canvas);
  area->AddComponent<RectTransform>()->Stretch();
  // The limit includes both sides because the viewport inside takes kBoardSide off each again,
  // which leaves the board at most kBoardMaxWidth.
  area->AddComponent<engine::ui::MaxWidthFitter>()->SetMaxWidth(kBoardMaxWidth + 2 * kBoardSide);
  auto* viewport = Node::Create("Viewport", area);
  // The bands keep the board clear of the HUD's bars. BuildOffscreenArrow uses the same four
  // insets, so the two need to change together.
  viewport->AddComponent<RectTransform>()->Stretch(kBoardSide, kHudBottomBand, kBoardSide, kHudTopBand);
  viewport->AddComponent<UIPuzzleViewport>();
  BuildGameplayOverlay(*canvas);
}

// The registered callback drops its scene argument, so the menu gets its scene from the manager.
void BuildCollectionScene() { BuildMainMenu(engine::SceneManager::Current().CreationScene()); }

}  // namespace Quarnel::Pellion::Authored
