/*
 * Builds the announcement over the menu. Show puts the screen up, fills in the first diorama's
 * picture, then clones the bar button over the real one and sets a hand on the clone. Placement
 * reads finished screen rectangles, so the layouts are forced before the clone is made. A tap on
 * the clone reaches CopyClicked, which opens the tab through the menu's real bottom bar and hides
 * the screen. The clone is kept in a Ref, through which both Hide and OnDestroy drop the click
 * subscription.
 */
#include "scenes/ui/UISceneUnlockedScreen.h"

#include "authored/Clicking.h"
#include "authored/TutorialTemplates.h"
#include "core/Director.h"
#include "data/ContentManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/kit/Kit.h"
#include "engine/ui/kit/Theme.h"
#include "foundation/services/ServiceContainer.h"
#include "foundation/utils/EngineCancellationTokenSource.h"
#include "tutorial/TutorialHand.h"
#include "ui/menu/UIBottomBar.h"
#include "ui/menu/UIMainMenu.h"
#include "utils/async/TaskExtensions.h"
#include "utils/helpers/Helpers.h"

namespace Quarnel::Pellion::Scenes::UI {
namespace {

using Pellion::UI::UIBottomBarToggleButton;

// Puts `target` (a child of `root`) over the screen rectangle of `source`, at scale 1.
void PlaceOver(const engine::ui::RectTransform& source, engine::Node& target, const engine::ui::RectTransform& root,
               const engine::ui::Canvas& canvas) {
  // The rectangle is carried corner by corner from the screen into root's local space, so both
  // place and size follow the canvas scale. Local corners (-50, -20) and (150, 20), for example,
  // give the centre (50, 0) and the size (200, 40). When the source has no screen rectangle, the
  // target keeps the layout it had.
  const auto area = engine::ui::UiSystem::Current().ScreenRect(source);
  if (!area) return;
  const glm::vec2 lo = canvas.ScreenToLocal(root, area->min);
  const glm::vec2 hi = canvas.ScreenToLocal(root, area->Max());
  engine::ui::RectTransform::Of(target).SetLayout(
      {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, (lo + hi) * 0.5F, hi - lo});
  target.SetLocalScale(glm::vec3(1));
}

// A look-alike of the bar's button over the real one: a lit pill, its glyph and its label, taking taps.
UIBottomBarToggleButton* CopyToggle(const UIBottomBarToggleButton& source, const engine::ui::RectTransform& root,
                                    const engine::ui::Canvas& canvas) {
  engine::Node& parent = root.GetNode();
  // Gives null for a label the source lacks, so the copy's glyph and label may both be null; Show
  // checks the glyph before pointing at it.
  const auto clone = [&](const engine::ui::Label* label, const char* name) -> engine::ui::Label* {
    if (label == nullptr) return nullptr;
    engine::Node* child = engine::Node::Create(name, &parent);
    auto* text = child->AddComponent<engine::ui::Label>();
    text->SetStyle(label->Style());
    text->SetColor(label->Color());
    text->SetText(label->Text());
    text->SetRaycastTarget(false);
    PlaceOver(label->GetRectTransform(), *child, root, canvas);
    return text;
  };
  if (const auto* pill = source.image.TryGet()) {
    // The pill is created before the glyph and the label, so that as an earlier sibling it is
    // drawn beneath them.
    engine::Node* glow = engine::Node::Create("Pill", &parent);
    auto* image = glow->AddComponent<engine::ui::Image>();
    image->SetSprite(engine::ui::kit::RoundedSprite(44));
    image->SetType(engine::ui::Image::Type::Sliced);
    image->SetColor(engine::ui::kit::GetTheme("default").accent);
    image->SetRaycastTarget(false);
    PlaceOver(pill->GetRectTransform(), *glow, root, canvas);
  }
  auto* glyph = clone(source.glyph.TryGet(), "Glyph");
  auto* label = clone(source.label.TryGet(), "Label");
  engine::Node* node = engine::Node::Create(source.GetNode().Name(), &parent);
  // The node stays inactive while the toggle's tab, button and labels are filled in, and is
  // switched on only when they are all set.
  node->SetActive(false);
  auto* face = node->AddComponent<engine::ui::Image>();
  face->SetColor(glm::vec4(0));  // takes the tap
  auto* copy = node->AddComponent<UIBottomBarToggleButton>();
  copy->tab = source.Tab();
  copy->button = &Authored::Clicking(*node->AddComponent<engine::ui::Button>());
  copy->glyph = glyph;
  copy->label = label;
  node->SetActive(true);
  if (const auto* rect = source.RectTransform()) PlaceOver(*rect, *node, root, canvas);
  return copy;
}

}  // namespace

// Puts the spinner in the preview's place while there is no picture yet; Show swaps them back once
// the content has a diorama. A preview that already has its picture is left as it is.
void UISceneUnlockedScreen::Awake() {
  auto* preview = _preview.TryGet();
  if (preview != nullptr && !preview->HasPicture()) {
    if (auto* spinner = _spinner.TryGet()) spinner->SetActive(true);
    preview->GetNode().SetActive(false);
  }
}

void UISceneUnlockedScreen::Show(UIBottomBarToggleButton* toggleButton) {
  ShowInternal();
  const auto content = Director::Content();
  if (content && !content->DioramaDescriptors().empty()) {
    if (auto* preview = _preview.TryGet()) {
      preview->SetIcon(content->DioramaDescriptors().front()->Icon());
      preview->GetNode().SetActive(true);
    }
    if (auto* spinner = _spinner.TryGet()) spinner->SetActive(false);
  }
  auto* root = _root.TryGet();
  auto* canvas = Camera();
  // Without a button, a root or a canvas the screen stays up with its picture, but gets neither
  // copy nor hand.
  if (toggleButton == nullptr || root == nullptr || canvas == nullptr) return;
  // The screen was just made: its rectangles are worked out before anything is placed by them.
  // The menu may show this on its first frame, before its bar's row is laid out.
  engine::ui::UiSystem::Current().ForceLayout(*root);
  if (engine::Node* row = toggleButton->GetNode().Parent()) {
    engine::ui::UiSystem::Current().ForceLayout(engine::ui::RectTransform::Of(*row));
  }
  UIBottomBarToggleButton* copy = CopyToggle(*toggleButton, *root, *canvas);
  _toggleButton = copy;
  copy->OnClick.Connect(this, &UISceneUnlockedScreen::CopyClicked);
  const std::string named = content ? content->Settings().tutorialHandTemplate : std::string();
  // A template named in the content settings wins over the built-in address.
  const std::string hand = named.empty() ? Authored::TutorialTemplateAddresses::Hand : named;
  // With no such template the copy still stands and takes taps, only without a hand.
  if (!engine::Templates::Contains(hand)) return;
  engine::Node* handNode = engine::Templates::Instantiate(hand, &copy->GetNode());
  auto* pointer = handNode != nullptr ? handNode->GetComponent<TutorialHand>() : nullptr;
  if (pointer == nullptr) return;
  _hand = handNode;
  pointer->SetTargetsLayer(TutorialTargetsLayer::UI);
  // The hand points at the tab's glyph from its rim, leaving the glyph in sight.
  const engine::Node* icon = copy->glyph ? &copy->glyph->GetNode() : &copy->GetNode();
  pointer->PointAt(*icon, TutorialHand::GlyphReach);
  // Connected before Show, so that the shown event cannot be missed. The hand is both sender and
  // receiver, which leaves this screen nothing to disconnect.
  pointer->OnShown.Connect(pointer, &TutorialHand::Tap);
  pointer->Show();
}

// The copy does not open anything itself: its tab is handed to the real bottom bar. The opening
// runs detached under the global token, because this screen is hidden right after and must not
// hold it up. The screen hides even when the menu or its bar cannot be found.
void UISceneUnlockedScreen::CopyClicked(UIBottomBarToggleButton* copy) {
  const auto container = Director::Container();
  const auto menu = container ? container->GetService<Pellion::UI::UIMainMenu>() : nullptr;
  if (menu && menu->BottomBar() != nullptr && copy != nullptr) {
    Foundation::Utils::TaskExtensions::ApplyExceptionEngineLogger(
        menu->BottomBar()->OpenTab(copy->Tab(), Foundation::Utils::EngineCancellationTokenSource::GlobalToken()))
        .Detach();
  }
  Hide();
}

// Reached from both Hide and OnDestroy. The Ref yields null when no copy was made or it is already
// gone, and then there is nothing to disconnect.
void UISceneUnlockedScreen::Unsubscribe() {
  if (auto* copy = _toggleButton.TryGet()) copy->OnClick.Disconnect(this, &UISceneUnlockedScreen::CopyClicked);
}

void UISceneUnlockedScreen::Hide() {
  // Taps are cut off before the screen starts to close.
  Unsubscribe();
  HideInternal();
}

void UISceneUnlockedScreen::OnDestroy() { Unsubscribe(); }

}  // namespace Quarnel::Pellion::Scenes::UI
