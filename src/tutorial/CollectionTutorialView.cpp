/*
 * Spreads the tutorial overlay over the canvas and stands a copy of the target button at the given
 * screen point, in the target's size, with a hand on it. The two Initialize overloads each switch
 * on their own kind of copy and switch off the other, then share Cover for the placing. The hand
 * taps once it reports itself shown, and the first click on the copy is logged as a completed
 * tutorial step.
 */
#include "tutorial/CollectionTutorialView.h"

#include "core/AnalyticsHelper.h"
#include "core/Director.h"
#include "data/ContentSettings.h"
#include "tutorial/TutorialHand.h"
#include "ui/menu/blocks/LevelButton.h"
#include "ui/menu/categories/RandomLevelButton.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Quarnel::Pellion {

// The search result is kept in the field, so a button set beforehand wins and a found one is not
// searched for again.
UI::LevelButton* CollectionTutorialView::Button() {
  if (button == nullptr) button = GetNode().GetComponentInChildren<UI::LevelButton>(true);
  return button;
}

UI::RandomLevelButton* CollectionTutorialView::RandomButton() {
  if (randomButton == nullptr) randomButton = GetNode().GetComponentInChildren<UI::RandomLevelButton>(true);
  return randomButton;
}

engine::ui::Canvas* CollectionTutorialView::Canvas() {
  if (canvas_ == nullptr) canvas_ = GetNode().GetComponentInParent<engine::ui::Canvas>();
  return canvas_;
}

void CollectionTutorialView::CoverScreen() {
  engine::ui::Canvas* canvas = Canvas();
  // A view already directly under the canvas is left alone, sibling order included.
  if (canvas == nullptr || GetNode().Parent() == &canvas->GetNode()) return;
  // Wherever the collection made it, the overlay darkens the whole screen and draws over the menu.
  GetNode().SetParent(&canvas->GetNode(), false);
  // Stretching is relative to the parent, so it has to follow the move to the canvas.
  engine::ui::RectTransform::Of(GetNode()).Stretch();
  GetNode().SetAsLastSibling();
}

void CollectionTutorialView::Initialize(UI::LevelButton* target, glm::vec2 screenPoint) {
  UI::LevelButton* copy = Button();
  if (target == nullptr || copy == nullptr) return;
  // The view moves first: the copy is its child, and a later move would shift the copy from the
  // place Cover gives it.
  CoverScreen();
  copy->GetNode().SetActive(true);
  if (UI::RandomLevelButton* other = RandomButton()) other->GetNode().SetActive(false);
  copy->Initialize(*target);
  Cover(copy->GetNode(), *target->RectTransform(), screenPoint, buttonFingertip);
  copy->AddOnClickListener(engine::Listener<>(this, &CollectionTutorialView::Copy_OnClick));
}

// Unlike the level button's copy, this one takes only the size from its target.
void CollectionTutorialView::Initialize(UI::RandomLevelButton* target, glm::vec2 screenPoint) {
  UI::RandomLevelButton* copy = RandomButton();
  if (target == nullptr || copy == nullptr) return;
  CoverScreen();
  copy->GetNode().SetActive(true);
  if (UI::LevelButton* other = Button()) other->GetNode().SetActive(false);
  Cover(copy->GetNode(), *target->RectTransform(), screenPoint, randomButtonFingertip);
  copy->OnClick.Connect(this, &CollectionTutorialView::RandomCopy_OnClick);
}

void CollectionTutorialView::Cover(engine::Node& copy, const engine::ui::RectTransform& target, glm::vec2 screenPoint,
                                   glm::vec2 fingertip) {
  engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(copy);
  const glm::vec2 size = target.Size();
  rect.SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, size.x);
  rect.SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, size.y);
  engine::ui::Canvas* canvas = Canvas();
  // Without a canvas the copy gets its size, but no place and no hand.
  if (canvas == nullptr) return;
  const glm::vec2 local = canvas->ScreenToLocal(canvas->GetRectTransform(), screenPoint);
  const glm::vec3 world = canvas->GetNode().TransformPoint(glm::vec3(local, 0));
  // Sets the world position, then flattens the local depth: a node that lands at local (10, 20, 3)
  // ends at (10, 20, 0), in its parent's plane.
  const auto place = [](engine::Node& node, glm::vec3 point) {
    node.SetPosition(point);
    const glm::vec3 at = node.LocalPosition();
    node.SetLocalPosition({at.x, at.y, 0});
  };
  place(copy, world);
  const auto settings = Director::GlobalSettings();
  // From here on only the hand is at stake; the copy is already in place and works without it.
  if (!settings) return;
  engine::Node* made = engine::Templates::Instantiate(settings->Content().tutorialHandTemplate, &canvas->GetNode());
  auto* hand = made != nullptr ? made->GetComponent<TutorialHand>() : nullptr;
  hand_ = hand;
  if (hand == nullptr) return;
  hand->OnShown.Connect(this, &CollectionTutorialView::Hand_OnShown);
  const auto corners = rect.WorldCorners();
  // Corner 0 is the bottom left and corner 2 the top right, read after the copy was sized and
  // placed. With corners (100, 50) and (300, 110), a fingertip of (0.5, 0.25) lands at (200, 65).
  place(hand->GetNode(), corners[0] + ((corners[2] - corners[0]) * glm::vec3(fingertip, 0)));
  hand->Show();
}

void CollectionTutorialView::Start() {
  engine::ui::CanvasGroup* group = background;
  if (group == nullptr) return;
  // Cleared at once, so that the background does not show at full strength before the fade begins.
  group->SetAlpha(0);
  engine::tween::FromTo<float>(0.0F, 1.0F, fadeInDuration, [group](const float& alpha) { group->SetAlpha(alpha); })
      ->SetEase(engine::Ease::Linear)
      .SetTarget(*group);
}

void CollectionTutorialView::Hand_OnShown() {
  if (TutorialHand* hand = Hand()) hand->Tap();
}

// Both kinds of copy report through here, and the flag lets one report through for the life of the
// view.
void CollectionTutorialView::ReportTap() {
  if (reported_) return;
  reported_ = true;
  AnalyticsHelper::LogTutorialStepComplete(FunnelSteps::TechFunnel, FunnelSteps::SecondLevelTap);
}

void CollectionTutorialView::Copy_OnClick() {
  ReportTap();
  // The listener is dropped after the first click, since it has nothing more to report.
  if (UI::LevelButton* copy = Button())
    copy->RemoveOnClickListener(engine::Listener<>(this, &CollectionTutorialView::Copy_OnClick));
}

void CollectionTutorialView::RandomCopy_OnClick(const LevelConfig& /*config*/) {
  ReportTap();
  if (UI::RandomLevelButton* copy = RandomButton())
    copy->OnClick.Disconnect(this, &CollectionTutorialView::RandomCopy_OnClick);
}

void CollectionTutorialView::OnDestroy() {
  if (TutorialHand* hand = Hand()) {
    hand->OnShown.Disconnect(this, &CollectionTutorialView::Hand_OnShown);
    // The hand stands on the canvas, beside the view: it goes with it.
    engine::Destroy(&hand->GetNode());
  }
}

}  // namespace Quarnel::Pellion
