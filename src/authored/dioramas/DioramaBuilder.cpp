/*
 * Creates the node tree of one diorama from its model and wires the components on it to one
 * another. Camera and light hang straight off the root, while ground, decor and elements sit under
 * a World node that the stage's animator moves as a whole. An element carries three look nodes,
 * each with its own animator. The animators drive child nodes by name, so the track names in the
 * clips must agree with the node names given in the building code. Meshes share three materials,
 * and tints go to the single renderer. CompleteLook stands apart: it flattens the same model into
 * one mesh.
 */
#include "authored/dioramas/DioramaBuilder.h"

#include "authored/dioramas/Framing.h"
#include "core/Director.h"
#include "data/ContentManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Raycast.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "scenes/DioramaActionHandler.h"
#include "scenes/DioramaFraming.h"
#include "scenes/SceneDiorama.h"
#include "scenes/SceneDioramaCameraController.h"
#include "scenes/SceneDioramaElement.h"
#include "scenes/SimpleElementStateHandler.h"
#include "ui/widgets/ParticleEffects.h"
#include "utils/helpers/Helpers.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace Quarnel::Pellion::Authored::Dioramas {
namespace {

// The share of its view's height or width (whichever it reaches first) that a world takes, turned any
// way: seen from the front it takes a little less.
constexpr float kWorldFill = 0.84F;

using engine::AnimationClip;
using engine::AnimatorController;
using engine::Curve;
using engine::CurveKey;
using engine::Node;
using Foundation::Utils::AnimationEventNotifier;
using Foundation::Utils::EventNotifier;
using Scenes::SceneDioramaElementState;

constexpr glm::vec4 kGhost{0.78F, 0.84F, 1.0F, 1};
constexpr glm::vec4 kGlow{1.0F, 0.62F, 0.34F, 1};  // the accent, warmed up for light
constexpr glm::vec4 kAccent{1.0F, 0.459F, 0.149F, 1};
constexpr float kGhostAlpha = 0.26F;
constexpr float kGlowAlpha = 0.5F;

// A curve through (time, value) keys, flat at every key: each stretch eases in and out.
Curve Keys(std::initializer_list<std::pair<float, float>> points) {
  std::vector<CurveKey> keys;
  for (const auto& [time, value] : points) keys.push_back({time, value, 0, 0});
  return Curve(std::move(keys));
}

// Two equal keys hold the value for 0.05 seconds, the length of the Rest clips that use it.
Curve Constant(float value) { return Keys({{0, value}, {0.05F, value}}); }

// The tint of the renderer on the node, at an alpha.
engine::PropertySetter Alpha(glm::vec4 color) {
  // The colour is captured by value because the setter lives on in the clip after this call
  // returns. It writes to the renderer's own block, so the shared material keeps its colour, and a
  // node without a renderer is passed over.
  return [color](Node& node, float value) {
    if (auto* renderer = node.GetComponent<engine::Renderer>()) {
      renderer->Block().Set("_Color", glm::vec4(glm::vec3(color), color.a * value));
    }
  };
}

// The clip's closing event, relayed by the animation-event notifier on the animator's node.
void Closing(AnimationClip& clip, const char* event) { clip.AddEvent(clip.Length(), "Animator_OnEvent", event); }

// Rest, Show, Idle and Hide states entered by the triggers of the same names.
std::shared_ptr<AnimatorController> Looks(std::shared_ptr<AnimationClip> rest, std::shared_ptr<AnimationClip> show,
                                          std::shared_ptr<AnimationClip> idle, std::shared_ptr<AnimationClip> hide) {
  // Rest gets no trigger of its own here, unlike the other states. A null idle clip is allowed and
  // leaves out the Idle state together with its trigger and its offset parameter.
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState({"Rest", std::move(rest)});
  controller->AddState({"Show", std::move(show)});
  if (idle) controller->AddState({"Idle", std::move(idle), 1, "IdleOffset"});
  controller->AddState({"Hide", std::move(hide)});
  controller->AddTrigger("Show").AddTrigger("Hide");
  controller->AddTransition({"", "Show", "Show"}).AddTransition({"", "Hide", "Hide"});
  // By now idle has been moved into its state and the pointer is null, so the controller is asked
  // instead of the argument. Testing idle here would leave the Idle state without a trigger.
  if (controller->FindState("Idle") >= 0) {
    controller->AddTrigger("Idle").AddFloat("IdleOffset");
    controller->AddTransition({"", "Idle", "Idle"});
  }
  return controller;
}

// kGhost has an alpha of 1, so the curve values here are the opacities themselves. Show and Hide
// mirror each other between 0 and 0.26, and Rest holds the value at which Show ends.
std::shared_ptr<AnimatorController> GhostLook() {
  auto rest = std::make_shared<AnimationClip>("Rest", 0.05F);
  rest->AddTrack("Ghost", Alpha(kGhost), Constant(kGhostAlpha));
  auto show = std::make_shared<AnimationClip>("Show", 0.3F);
  show->AddTrack("Ghost", Alpha(kGhost), Keys({{0, 0}, {0.3F, kGhostAlpha}}));
  Closing(*show, "shown");
  auto hide = std::make_shared<AnimationClip>("Hide", 0.3F);
  hide->AddTrack("Ghost", Alpha(kGhost), Keys({{0, kGhostAlpha}, {0.3F, 0}}));
  Closing(*hide, "hidden");
  return Looks(rest, show, nullptr, hide);
}

// The clips set the marker's height as an absolute position, so the controller is built for one
// element's markerHeight and can't be shared between elements of different heights.
std::shared_ptr<AnimatorController> GlowLook(float markerHeight) {
  // The alpha of 0.5 is folded into the colour, which makes the curve values below multipliers: 1
  // means the normal glow, not full opacity.
  const auto glow = Alpha(glm::vec4(glm::vec3(kGlow), kGlowAlpha));
  auto rest = std::make_shared<AnimationClip>("Rest", 0.05F);
  rest->AddTrack("Ghost", glow, Constant(1));
  rest->AddTrack("Ring", engine::property::Scale(), Constant(1));
  rest->AddTrack("Marker", engine::property::PositionY(), Constant(markerHeight));
  rest->AddTrack("Marker", engine::property::Scale(), Constant(1));
  auto show = std::make_shared<AnimationClip>("Show", 0.4F);
  // Starts at 0.26 / 0.5 = 0.52, which times the glow's 0.5 gives 0.26 again: the glow picks up at
  // the opacity where the Incomplete ghost rests, so only the colour changes at the switch.
  show->AddTrack("Ghost", glow, Keys({{0, kGhostAlpha / kGlowAlpha}, {0.4F, 1}}));
  show->AddTrack("Ring", engine::property::Scale(), Keys({{0, 0}, {0.3F, 1.12F}, {0.4F, 1}}));
  show->AddTrack("Marker", engine::property::Scale(), Keys({{0, 0}, {0.3F, 1.2F}, {0.4F, 1}}));
  // The marker drops in from 0.4 above its place while it grows: with a markerHeight of 1.4 it
  // falls from 1.8 to 1.4.
  show->AddTrack("Marker", engine::property::PositionY(), Keys({{0, markerHeight + 0.4F}, {0.4F, markerHeight}}));
  Closing(*show, "shown");
  // A slow breath of light and a bobbing marker: the one thing that moves, and it points at the tap.
  auto idle = std::make_shared<AnimationClip>("Idle", 1.6F, true);
  idle->AddTrack("Ghost", glow, Keys({{0, 0.7F}, {0.8F, 1.25F}, {1.6F, 0.7F}}));
  idle->AddTrack("Ring", engine::property::Scale(), Keys({{0, 1}, {0.8F, 1.14F}, {1.6F, 1}}));
  idle->AddTrack("Marker", engine::property::PositionY(),
                 Keys({{0, markerHeight}, {0.8F, markerHeight + 0.16F}, {1.6F, markerHeight}}));
  // Half a turn is enough for the loop: the arrowhead has four sides, so it looks the same at 180
  // degrees as at 0 and the jump back doesn't show on it.
  idle->AddTrack("Marker", engine::property::Rotation(1), Keys({{0, 0}, {1.6F, 180}}));
  auto hide = std::make_shared<AnimationClip>("Hide", 0.3F);
  hide->AddTrack("Ghost", glow, Keys({{0, 1}, {0.3F, 0}}));
  hide->AddTrack("Ring", engine::property::Scale(), Keys({{0, 1}, {0.3F, 0}}));
  hide->AddTrack("Marker", engine::property::Scale(), Keys({{0, 1}, {0.3F, 0}}));
  Closing(*hide, "hidden");
  return Looks(rest, show, idle, hide);
}

// Rest holds the four properties that the other clips move. Show ends at scale 1, height 0 and no
// turn, the values from which Idle starts, so the change from one to the other has no jump.
std::shared_ptr<AnimatorController> RestoredLook() {
  auto rest = std::make_shared<AnimationClip>("Rest", 0.05F);
  rest->AddTrack("Model", engine::property::Scale(), Constant(1));
  rest->AddTrack("Model", engine::property::PositionY(), Constant(0));
  rest->AddTrack("Model", engine::property::Rotation(1), Constant(0));
  rest->AddTrack("Model", engine::property::Rotation(2), Constant(0));
  // It grows out of the ground with a hop and half a turn, overshoots and settles.
  auto show = std::make_shared<AnimationClip>("Show", 0.8F);
  show->AddTrack("Model", engine::property::Scale(), Keys({{0, 0}, {0.4F, 1.16F}, {0.6F, 0.95F}, {0.8F, 1}}));
  // The hop peaks at 0.3 seconds and lands at 0.55, the moment when the turn below is at its 8
  // degree overshoot. The dip to a scale of 0.95 follows at 0.6 and reads as the weight of the
  // landing, so these three tracks should be retimed together.
  show->AddTrack("Model", engine::property::PositionY(), Keys({{0, 0}, {0.3F, 0.45F}, {0.55F, 0}, {0.8F, 0}}));
  show->AddTrack("Model", engine::property::Rotation(1), Keys({{0, -180}, {0.55F, 8}, {0.8F, 0}}));
  Closing(*show, "shown");
  auto idle = std::make_shared<AnimationClip>("Idle", 3.2F, true);
  idle->AddTrack("Model", engine::property::ScaleY(), Keys({{0, 1}, {1.6F, 1.03F}, {3.2F, 1}}));
  idle->AddTrack("Model", engine::property::Rotation(2), Keys({{0, 0}, {0.8F, 1.5F}, {2.4F, -1.5F}, {3.2F, 0}}));
  auto hide = std::make_shared<AnimationClip>("Hide", 0.25F);
  hide->AddTrack("Model", engine::property::Scale(), Keys({{0, 1}, {0.25F, 0}}));
  Closing(*hide, "hidden");
  return Looks(rest, show, idle, hide);
}

// The stage's opening (the world rises and turns into place) and its completion (a hop and a full turn
// under confetti).
std::shared_ptr<AnimatorController> StageActions() {
  auto rest = std::make_shared<AnimationClip>("Rest", 0.05F);
  rest->AddTrack("World", engine::property::Scale(), Constant(1));
  rest->AddTrack("World", engine::property::PositionY(), Constant(0));
  rest->AddTrack("World", engine::property::Rotation(1), Constant(0));
  auto open = std::make_shared<AnimationClip>("Open", 1.2F);
  open->AddTrack("World", engine::property::Scale(), Keys({{0, 0.3F}, {0.8F, 1.05F}, {1.2F, 1}}));
  open->AddTrack("World", engine::property::PositionY(), Keys({{0, -1.5F}, {0.8F, 0.1F}, {1.2F, 0}}));
  open->AddTrack("World", engine::property::Rotation(1), Keys({{0, -75}, {1.0F, 3}, {1.2F, 0}}));
  Closing(*open, "open");
  auto complete = std::make_shared<AnimationClip>("Complete", 2.2F);
  // Two hops, the second half as high as the first (0.25 after 0.5). Both are over by 1.3 seconds.
  complete->AddTrack("World", engine::property::PositionY(),
                     Keys({{0, 0}, {0.35F, 0.5F}, {0.7F, 0}, {1.0F, 0.25F}, {1.3F, 0}, {2.2F, 0}}));
  // The turn is done at 1.9 seconds and held to the end, so the world already stands still when
  // the closing event fires at 2.2.
  complete->AddTrack("World", engine::property::Rotation(1), Keys({{0, 0}, {1.9F, 360}, {2.2F, 360}}));
  complete->AddTrack("World", engine::property::Scale(), Keys({{0, 1}, {0.35F, 1.06F}, {0.9F, 1}, {2.2F, 1}}));
  Closing(*complete, "complete");
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState({"Rest", rest});
  controller->AddState({"Open", open});
  controller->AddState({"Complete", complete});
  controller->AddTrigger("Open").AddTrigger("Complete");
  controller->AddTransition({"", "Open", "Open"}).AddTransition({"", "Complete", "Complete"});
  // A full turn ends where it began; rest there rather than jump back.
  controller->AddTransition({"Complete", "Rest", ""});
  return controller;
}

// The transparent variant tests depth but doesn't write it: solid pieces in front still cover a
// ghost, while a ghost can't blot out what is drawn behind it later. Back faces are drawn in both
// variants.
std::shared_ptr<engine::Material> LitMaterial(bool transparent) {
  auto material = std::make_shared<engine::Material>();
  material->shader = std::string(engine::shaders::Lit);
  material->parameters.Set("_Color", glm::vec4(1));
  material->state = {.blend = transparent ? engine::BlendMode::Alpha : engine::BlendMode::Opaque,
                     .depthTest = true,
                     .depthWrite = !transparent,
                     .cullBack = false};
  return material;
}

// Unlit, so the flat ring on the ground keeps its accent colour whatever the sun and ambient light
// of the model are.
std::shared_ptr<engine::Material> GlowMaterial() {
  auto material = std::make_shared<engine::Material>();
  material->shader = std::string(engine::shaders::UnlitColor);
  material->parameters.Set("_Color", glm::vec4(1));
  material->state = {.blend = engine::BlendMode::Alpha, .depthTest = true, .depthWrite = false, .cullBack = false};
  return material;
}

// One set is made for each BuildDiorama call and shared by its renderers. A colour meant for one
// object belongs in that renderer's block, since changing a parameter here would recolour
// everything that uses the material.
struct Materials {
  std::shared_ptr<engine::Material> solid = LitMaterial(false);
  std::shared_ptr<engine::Material> ghost = LitMaterial(true);
  std::shared_ptr<engine::Material> glow = GlowMaterial();
};

// Returns the renderer so that a caller can tint it through its block. Solid meshes keep order 0,
// ghosts and rings take 1 and particles 2.
engine::MeshRenderer& Draw(Node& node, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                           int order = 0) {
  auto* renderer = node.AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(std::move(mesh));
  renderer->SetMaterial(std::move(material));
  renderer->SetSortOrder(order);
  return *renderer;
}

// A flat ring on the ground, lying in the xz plane.
Shapes Ring(float radius, float width) {
  Shapes ring;
  constexpr int kSides = 28;
  // The width is taken inwards, so the radius is the outer edge and must be larger than the width:
  // a radius of 0.35 with a width of 0.07 leaves an inner edge of 0.28.
  const float inner = radius - width;
  for (int i = 0; i < kSides; ++i) {
    const float a0 = glm::two_pi<float>() * static_cast<float>(i) / kSides;
    const float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / kSides;
    // The minus on the sine makes the corners run counterclockwise seen from above, so the
    // triangles face up.
    const glm::vec3 d0(std::cos(a0), 0, -std::sin(a0));
    const glm::vec3 d1(std::cos(a1), 0, -std::sin(a1));
    // Two triangles fill the quad between the inner and outer edge. They are white, which leaves
    // the colour to the renderer's tint.
    ring.Triangle(d0 * inner, d0 * radius, d1 * radius, glm::vec4(1));
    ring.Triangle(d0 * inner, d1 * radius, d1 * inner, glm::vec4(1));
  }
  return ring;
}

// A downward arrowhead with a small star above it.
Shapes Marker() {
  Shapes marker;
  {
    // Turned over and lifted by its own height of 0.28, the cone has its tip at the marker's
    // origin and its base at 0.28, so markerHeight is the height of the tip. The transform lasts
    // as long as the guard, and the block ends it before the star is placed.
    auto flip = marker.Push(Translate({0, 0.28F, 0}) * RotateX(180));
    marker.Cone({0, 0, 0}, 0.16F, 0.28F, 4, glm::vec4(1));
  }
  marker.Star({0, 0.48F, 0}, 0.14F, 0.06F, 5, 0.05F, glm::vec4(1));
  return marker;
}

// What Look hands back: the node, for the caller to hang the drawn children on, and the handler,
// to be listed with the element.
struct Handler {
  Node* node;
  Scenes::SimpleElementStateHandler* handler;
};

// A look of an element: its own node with the handler, its animator and the relay of the clip events.
Handler Look(Node& element, const char* name, SceneDioramaElementState state,
             std::shared_ptr<const AnimatorController> controller) {
  // The animator, the relay and the notifier share this node, and the handler receives pointers to
  // them. The caller then adds the children that the controller's tracks name, such as Ghost or
  // Model.
  Node* node = Node::Create(name, &element);
  auto* animator = node->AddComponent<engine::Animator>();
  animator->SetController(std::move(controller));
  auto* relay = node->AddComponent<AnimationEventNotifier>();
  auto* notices = node->AddComponent<EventNotifier>();
  auto* handler = node->AddComponent<Scenes::SimpleElementStateHandler>();
  handler->state = state;
  handler->animator = animator;
  handler->animationEvents = relay;
  handler->selfNotifier = notices;
  // A look starts switched off, so an element shows none of its three looks until one is
  // activated.
  node->SetActive(false);
  return {node, handler};
}

engine::ParticleSystem& Burst(Node& parent, const char* name, glm::vec3 at, engine::ParticleSettings settings) {
  Node* node = Node::Create(name, &parent);
  node->SetLocalPosition(at);
  auto* particles = node->AddComponent<engine::ParticleSystem>();
  // The system must not start with the scene: it waits for the notice that PlayOn connects it to.
  particles->SetPlayOnStart(false);
  particles->SetSortOrder(2);
  particles->Simulation().SetSettings(settings);
  return *particles;
}

// Adds a listener to the node that starts the particles when the notifier raises the given notice.
// The notice is matched by its text, so it has to be one that the handler owning the notifier
// sends.
void PlayOn(Node& node, engine::ParticleSystem& particles, EventNotifier& notifier, const char* notice) {
  node.AddComponent<EventParticleHandler>()->Configure(&particles, &notifier, notice,
                                                       EventParticleHandler::Action::Play);
}

// The level may be null, in which case the caller turns the result into decor. The index names the
// node and seeds the sparkles.
Scenes::SceneDioramaElement& Element(Node& world, const ElementModel& model, int index,
                                     std::shared_ptr<const LevelPreset> level, const Materials& materials,
                                     const glm::vec4& confetti) {
  Node* node = Node::Create(fmt::format("Element {}", index + 1), &world);
  node->SetLocalPosition(model.position);
  node->SetLocalEulerAngles({0, model.yaw, 0});
  node->SetLayer(engine::LayerNamed(Scenes::SceneDioramaCameraController::SceneLayer));
  auto* element = node->AddComponent<Scenes::SceneDioramaElement>();
  element->elementType = Scenes::SceneDioramaElementType::Interactive;
  element->level = std::move(level);

  // Taps hit the solid in every state, and the marker above it only while it shows: a restored piece's
  // empty air must not catch the taps meant for the lit one behind it.
  node->AddComponent<engine::MeshCollider>()->SetMesh(model.shapes.Build());

  // One white mesh serves both the Incomplete and the Next ghost. The model's own colours would
  // mix with the tint, so they are kept for the Complete look, which builds the coloured mesh.
  const auto white = model.shapes.BuildWhite();
  const Handler ghost = Look(*node, "Incomplete", SceneDioramaElementState::Incomplete, GhostLook());
  Draw(*Node::Create("Ghost", ghost.node), white, materials.ghost, 1);
  element->incompleteStateHandlers.push_back(ghost.handler->AsHandler());

  const Handler next = Look(*node, "Next", SceneDioramaElementState::Next, GlowLook(model.markerHeight));
  Draw(*Node::Create("Ghost", next.node), white, materials.ghost, 1);
  Draw(*Node::Create("Ring", next.node), Ring(model.ringRadius, 0.07F).Build(), materials.glow, 1)
      .Block()
      .Set("_Color", kAccent);
  Node* marker = Node::Create("Marker", next.node);
  marker->SetLocalPosition({0, model.markerHeight, 0});
  Draw(*marker, Marker().Build(), materials.solid).Block().Set("_Color", kAccent);
  // The box hangs from the look's node and not from the marker, so it goes on and off with the
  // look but doesn't bob, spin or shrink with the animation. It reaches from 0.05 below the
  // marker's tip to 0.55 above: for a markerHeight of 1.4, from 1.35 to 1.95.
  Node* markerHit = Node::Create("MarkerHit", next.node);
  markerHit->SetLayer(node->Layer());
  Shapes around;
  around.Box({0, model.markerHeight + 0.25F, 0}, {0.5F, 0.6F, 0.5F}, glm::vec4(1));
  markerHit->AddComponent<engine::MeshCollider>()->SetMesh(around.Build());
  element->nextStateHandlers.push_back(next.handler->AsHandler());

  const Handler restored = Look(*node, "Complete", SceneDioramaElementState::Complete, RestoredLook());
  Draw(*Node::Create("Model", restored.node), model.shapes.Build(), materials.solid);
  engine::ParticleSettings sparkle;
  sparkle.loop = false;
  sparkle.duration = 0.3F;
  // With no steady rate, the sparkles come as a single burst of 26, which stays under the limit of
  // 40.
  sparkle.rate = 0;
  sparkle.burst = 26;
  sparkle.maxParticles = 40;
  sparkle.lifetime = 0.9F;
  sparkle.speed = 1.6F;
  sparkle.spread = 70;
  sparkle.shapeRadius = model.ringRadius * 0.6F;
  sparkle.gravity = {0, -1.2F, 0};
  sparkle.startSize = 0.12F;
  sparkle.endSize = 0.02F;
  sparkle.startColor = confetti;
  sparkle.endColor = glm::vec4(glm::vec3(confetti), 0);
  // A seed of its own for each element, 7 for the first and 12 for the sixth, keeps the bursts
  // from being copies of one another.
  sparkle.seed = static_cast<std::uint32_t>(index + 7);
  auto& particles = Burst(*restored.node, "Sparkles", {0, 0.2F, 0}, sparkle);
  PlayOn(*restored.node, particles, *restored.handler->selfNotifier.Get(), "showing");
  element->completeStateHandlers.push_back(restored.handler->AsHandler());
  return *element;
}

// Null when there is no content manager or the catalogue doesn't know the scene. BuildDiorama
// accepts that and still builds the whole world.
std::shared_ptr<const SceneDioramaDescriptor> FindDescriptor(const std::string& sceneID) {
  const auto content = Director::Content();
  std::shared_ptr<SceneDioramaDescriptor> descriptor;
  if (!content || !content->TryGetDioramaDescriptorBySceneID(sceneID, descriptor)) return nullptr;
  return descriptor;
}

}  // namespace

// The camera, the stage and its handler come first, then ground and decor, then the elements in
// model order, paired with the catalogue's levels by position.
void BuildDiorama(engine::Scene& /*scene*/, const DioramaModel& model) {
  const Materials materials;
  Node* root = Node::Create("Diorama");
  auto* diorama = root->AddComponent<Scenes::SceneDiorama>();

  const float yaw = glm::radians(model.cameraYaw);
  // cameraDistance is measured along the ground and the height is added to it. With the defaults
  // (20 degrees, 14.5 and 8, target at 0.6) the eye is at about (4.96, 8.6, 13.63), some 16.6 from
  // the target. A yaw of 0 looks from straight ahead on the z axis.
  const glm::vec3 eye = model.target + glm::vec3(std::sin(yaw) * model.cameraDistance, model.cameraHeight,
                                                 std::cos(yaw) * model.cameraDistance);
  const WorldFraming framing = FrameWorld(model, eye);
  // The camera aims at the point that the framing chose, which need not be model.target. The
  // controller is given the same point as a node, so both turn about one centre.
  Node* target = Node::Create("Target", root);
  target->SetLocalPosition(framing.lookAt);
  Node* cameraNode = Node::Create("Camera", root);
  cameraNode->SetLocalPosition(eye);
  cameraNode->LookAt(framing.lookAt);
  auto* camera = cameraNode->AddComponent<engine::Camera>();
  camera->Settings().projection = engine::Projection::Perspective;
  camera->Settings().fieldOfView = 32;
  camera->Settings().nearClip = 0.5F;
  camera->Settings().farClip = 100;
  auto* controller = cameraNode->AddComponent<Scenes::SceneDioramaCameraController>();
  controller->targetCamera = camera;
  controller->lookAtTarget = target;
  diorama->cameraController = controller;
  // The world as large as the view allows, on a phone's narrow view and a tablet's wide one alike.
  auto* fit = cameraNode->AddComponent<Scenes::DioramaFraming>();
  fit->camera = camera;
  fit->halfTanAcross = framing.halfTanAcross;
  fit->halfTanUp = framing.halfTanUp;
  fit->fill = kWorldFill;

  Node* sun = Node::Create("Sun", root);
  // lightFrom points towards the light, so it is negated to give the way the light travels. It
  // must not be zero, as it is normalized.
  sun->LookAt(-glm::normalize(model.lightFrom));
  auto* light = sun->AddComponent<engine::Light>();
  light->SetColor(model.lightColor);
  light->SetIntensity(0.78F);
  light->SetAmbient(model.ambient);

  Node* stage = Node::Create("Stage", root);
  // World is a child of the animated stage and the name is the one that the StageActions tracks
  // use. What should rise, hop and turn belongs under it. The confetti hangs from the stage itself
  // and so stays upright while the world spins.
  Node* world = Node::Create("World", stage);
  auto* stageAnimator = stage->AddComponent<engine::Animator>();
  stageAnimator->SetController(StageActions());
  auto* stageRelay = stage->AddComponent<AnimationEventNotifier>();
  auto* stageNotices = stage->AddComponent<EventNotifier>();
  auto* actions = stage->AddComponent<Scenes::DioramaActionHandler>();
  actions->actions = Scenes::DioramaAction::Open | Scenes::DioramaAction::Complete;
  actions->animator = stageAnimator;
  actions->animationEvents = stageRelay;
  actions->selfNotifier = stageNotices;
  diorama->actionHandlers.push_back(actions->AsHandler());

  engine::ParticleSettings confetti;
  confetti.loop = false;
  confetti.duration = 1.2F;
  confetti.rate = 60;
  confetti.burst = 90;
  confetti.maxParticles = 200;
  confetti.lifetime = 2.2F;
  confetti.speed = 3.2F;
  confetti.spread = 40;
  confetti.gravity = {0, -2.2F, 0};
  confetti.shapeRadius = 0.6F;
  confetti.startSize = 0.16F;
  confetti.endSize = 0.05F;
  confetti.startColor = model.confetti;
  confetti.endColor = glm::vec4(1, 1, 1, 0);
  PlayOn(*stage, Burst(*stage, "Confetti", {0, 1.2F, 0}, confetti), *stageNotices, "completing");

  for (const auto& [name, shapes] : {std::pair{"Ground", &model.ground}, std::pair{"Decor", &model.decor}}) {
    // An empty part gets no node, mesh or collider.
    if (shapes->Empty()) continue;
    Node* node = Node::Create(name, world);
    const auto mesh = shapes->Build();
    Draw(*node, mesh, materials.solid);
    // Ground and decor stop a tap as the pieces do: a roof in front of a lit piece hides it from the finger.
    node->SetLayer(engine::LayerNamed(Scenes::SceneDioramaCameraController::SceneLayer));
    node->AddComponent<engine::MeshCollider>()->SetMesh(mesh);
    auto* decor = node->AddComponent<Scenes::SceneDioramaElement>();
    diorama->environmentElements.emplace_back(decor);
  }

  const auto descriptor = FindDescriptor(model.sceneID);
  if (descriptor) diorama->sequence = descriptor->Sequence();
  for (std::size_t i = 0; i < model.elements.size(); ++i) {
    // The i-th element takes the i-th level, so the order of both lists matters. If the catalogue
    // listed four levels for six elements, the last two would get null and become decor below.
    const auto level = descriptor && i < descriptor->Sequence().size() ? descriptor->Sequence()[i] : nullptr;
    auto& element = Element(*world, model.elements[i], static_cast<int>(i), level, materials, model.confetti);
    // Without its level (a scene no catalogue lists) an element is only decor, shown restored.
    if (level) {
      diorama->interactiveElements.emplace_back(&element);
    } else {
      element.elementType = Scenes::SceneDioramaElementType::Environment;
      // The name must be the one that Element gives its Complete look. That node starts inactive,
      // so it is switched on by hand here.
      element.GetNode().Find("Complete")->SetActive(true);
    }
  }
}

// Shows the finished state at rest, without ghosts, markers or particles. No nodes are created, so
// it can be called apart from any scene.
std::shared_ptr<engine::Mesh> CompleteLook(const DioramaModel& model) {
  Shapes all;
  all.Append(model.ground);
  all.Append(model.decor);
  for (const auto& element : model.elements) {
    // Turned first and then moved, which matches the position and yaw that Element sets on its
    // node. The guard ends with each pass, so one element's transform doesn't carry over to the
    // next.
    auto at = all.Push(Translate(element.position) * RotateY(element.yaw));
    // Appending ignores the transform: add the element's triangles one by one through it.
    const auto mesh = element.shapes.Build();
    const auto& p = mesh->Positions();
    const auto& c = mesh->Colors();
    // Takes the positions three at a time as triangles and uses the first corner's colour for the
    // whole triangle. Comparing i + 2 with the size, rather than i with the size less 2, keeps an
    // empty mesh from wrapping round below zero.
    for (std::size_t i = 0; i + 2 < p.size(); i += 3) all.Triangle(p[i], p[i + 1], p[i + 2], c[i]);
  }
  return all.Build();
}

}  // namespace Quarnel::Pellion::Authored::Dioramas
