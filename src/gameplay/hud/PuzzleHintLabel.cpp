/*
 * Shows a level's hint text when tutorial and remote settings allow it. Initialize makes that
 * choice once, by setting the text or deactivating the label's node; Show and Hide then only
 * switch the group's alpha. The component is registered in the director's container from Awake to
 * OnDestroy.
 */
#include "gameplay/hud/PuzzleHintLabel.h"

#include "core/Director.h"
#include "tutorial/TutorialController.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "foundation/host/AppHost.h"
#include "foundation/remoteconfig/IRemoteConfig.h"
#include "foundation/services/IServiceContainer.h"
#include "foundation/services/ServiceDescriptor.h"

namespace Quarnel::Pellion {

void PuzzleHintLabel::Awake() {
  if (const auto container = Director::Container()) {
    auto self = std::static_pointer_cast<PuzzleHintLabel>(shared_from_this());
    Foundation::ServiceContainerExtension::CreateServiceDescriptor(*container, std::move(self))
        .BindTo<PuzzleHintLabel>()
        .Add();
  }
}

void PuzzleHintLabel::OnDestroy() {
  if (const auto container = Director::Container()) container->RemoveService(this);
}

// Falls back to the label on this node, and looks again on later calls while none is found.
engine::ui::Label* PuzzleHintLabel::Label() {
  if (label.TryGet() == nullptr) label = GetNode().GetComponent<engine::ui::Label>();
  return label.TryGet();
}

engine::ui::CanvasGroup* PuzzleHintLabel::Group() {
  if (canvasGroup.TryGet() == nullptr) canvasGroup = GetNode().GetComponent<engine::ui::CanvasGroup>();
  return canvasGroup.TryGet();
}

bool PuzzleHintLabel::IsAvailable() {
  const auto tutorial = Director::Tutorial();
  if (!tutorial || !tutorial->IsTextHintAvailable()) return false;
  if (Foundation::AppHost::State() == Foundation::AppHostState::NotConfigured) return true;
  const auto config = Foundation::AppHost::RemoteConfig();
  if (!config) return true;
  bool value = false;
  // The same key that governs the progress bar works in reverse here: an explicit true hides the
  // hint, while no answer leaves it allowed.
  if (config->TryGetValue("is_progress_bar_available", value) && value) return false;
  value = true;
  return !(config->TryGetValue("is_text_hints_available", value) && !value);
}

void PuzzleHintLabel::Initialize(const std::string& hint) {
  auto* label = Label();
  if (IsAvailable()) {
    if (label != nullptr) label->SetText(hint);
  } else if (label != nullptr) {
    // Show() cannot undo this, as it changes only the alpha and not the active state.
    label->GetNode().SetActive(false);
  }
}

void PuzzleHintLabel::Show() {
  if (auto* group = Group()) group->SetAlpha(1.0F);
}

void PuzzleHintLabel::Hide() {
  if (auto* group = Group()) group->SetAlpha(0.0F);
}

}  // namespace Quarnel::Pellion
