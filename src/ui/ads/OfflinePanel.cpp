/*
 * Builds a pop-up on a root that outlives scene loads, lets a derived panel fill its card, and
 * tears it down once its hide clip has played. The order is fixed: MakeRoot, then the component,
 * Build, the card's contents, and Wake last; the content helpers use popUp_, which is null before
 * Build. Dismiss starts the end, and OnClipEnded finishes it.
 */
#include "ui/ads/OfflinePanel.h"

#include "authored/StyleFollowing.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/kit/Kit.h"
#include "engine/ui/kit/PopUp.h"
#include "modules/movasi/LocalizationPickers.h"

namespace Quarnel::Pellion {
namespace {

namespace kit = engine::ui::kit;

// Above every screen and loader.
constexpr int kSortOrder = 1000;

// Built in the night sky's tones, which the style's selectors then turn into the active style's.
const kit::Theme& Night() { return kit::GetTheme("default"); }

engine::ui::Label& Localized(engine::ui::Label& label, const std::string& id, bool bold) {
  auto* picker = label.GetNode().AddComponent<Modules::MovasiSDK::MovasiLocalizationPicker>();
  picker->text = &label;
  picker->localizationId = id;
  picker->isBoldFont = bold;
  return label;
}

}  // namespace

engine::Node& OfflinePanel::MakeRoot(const std::string& name) {
  engine::Node* root = engine::Node::Create(name);
  root->SetActive(false);
  engine::Engine::Current().Scenes().DontDestroyOnLoad(root);
  root->AddComponent<engine::ui::Canvas>()->SetSortOrder(kSortOrder);
  return *root;
}

void OfflinePanel::Build() {
  popUp_ = &kit::PopUp::Make(GetNode(), "PopUp", Night());
  popUp_->ClipEnded.Connect(this, &OfflinePanel::OnClipEnded);
}

engine::ui::Label& OfflinePanel::Title(const std::string& id, const std::string& english) {
  return Localized(kit::Text(popUp_->Card(), "Title", english, Night(), kit::TextRole::Title), id, true);
}

engine::ui::Label& OfflinePanel::Text(const std::string& id, const std::string& english) {
  engine::ui::Label& label = kit::Text(popUp_->Card(), "Body", english, Night());
  engine::TextStyle style = label.Style();
  style.horizontal = engine::HorizontalAlign::Center;
  label.SetStyle(style);
  return Localized(label, id, false);
}

engine::ui::Label& OfflinePanel::Line(const std::string& name) {
  return kit::Text(popUp_->Card(), name, "", Night(), kit::TextRole::Title);
}

engine::ui::Button& OfflinePanel::CloseButton() {
  engine::ui::Button& button = kit::PushButton(popUp_->Card(), "Close", "Close", Night(), kit::ButtonKind::Secondary);
  // The caption is the button's child named "Label"; if it is not found, the button keeps the
  // plain English text.
  if (auto* label = button.GetNode().Find("Label")) {
    if (auto* text = label->GetComponent<engine::ui::Label>()) Localized(*text, "screens_close", true);
  }
  return button;
}

void OfflinePanel::Wake() {
  // Style comes first, while the root is still inactive, and Show last, on an active node.
  Authored::FollowStyle(GetNode());
  GetNode().SetActive(true);
  popUp_->Show();
}

void OfflinePanel::Dismiss() {
  // A second call would otherwise start the hide clip again.
  if (dismissed_) return;
  dismissed_ = true;
  if (popUp_ != nullptr) popUp_->Hide();
}

void OfflinePanel::OnClipEnded(const std::string& /*clip*/) {
  // The show clip can report its end here too. Destroying needs both a dismissal and a pop-up no
  // longer visible, so a show clip ending late does not remove the panel before it has hidden.
  if (dismissed_ && popUp_ != nullptr && !popUp_->Visible()) engine::Destroy(&GetNode());
}

}  // namespace Quarnel::Pellion
