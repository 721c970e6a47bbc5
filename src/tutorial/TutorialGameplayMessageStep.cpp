/*
 * Adds a localized text bubble to the basic step. TryShow creates the bubble under the gameplay
 * overlay, and TryHide only starts its hide animation; the bubble is destroyed when it signals
 * that it is hidden. The step's state and isMessageHidden therefore change at different moments,
 * and WaitForHide waits for both. The static helpers look up the puzzle, the overlay and the
 * content templates afresh at each call.
 */
#include "tutorial/TutorialGameplayMessageStep.h"

#include "core/Director.h"
#include "data/ContentSettings.h"
#include "gameplay/controller/PuzzleController.h"
#include "gameplay/hud/GameplayOverlay.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/TutorialMessage.h"

#include "engine/async/Scheduler.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/host/AppHost.h"
#include "foundation/localization/ILocalizationService.h"
#include "foundation/services/IServiceContainer.h"

namespace Quarnel::Pellion {

std::shared_ptr<PuzzleController> TutorialGameplayMessageStep::Puzzle() {
  const auto container = Director::Container();
  return container ? container->GetService<PuzzleController>() : nullptr;
}

std::shared_ptr<GameplayOverlay> TutorialGameplayMessageStep::GameplayOverlay() {
  const auto container = Director::Container();
  return container ? container->GetService<Pellion::GameplayOverlay>() : nullptr;
}

std::string TutorialGameplayMessageStep::Localize(const std::string& id, const std::string& fallback,
                                                  std::string* font) {
  // Checked before the localization service is asked for, so an unconfigured host gets the
  // fallback text.
  if (Foundation::AppHost::State() == Foundation::AppHostState::NotConfigured) return fallback;
  const auto localization = Foundation::AppHost::Localization();
  std::string text;
  std::optional<Foundation::FontAsset> found;
  if (!localization || !localization->TryGetValue(Foundation::CurrentCulture(), id, true, text, found)) return fallback;
  // Written only when the key brings a font of its own. Callers pass an empty string and leave the
  // bubble's font alone if it is still empty afterwards.
  if (font != nullptr && found) *font = *found;
  return text;
}

engine::Node* TutorialGameplayMessageStep::InstantiateOnOverlay(const std::string& address) {
  // Content without tutorial templates shows no tutorial.
  if (address.empty()) return nullptr;
  const auto overlay = GameplayOverlay();
  // The pointer can be set for an overlay that is no longer alive, so both are tested before a
  // node is put under it.
  if (!overlay || !overlay->IsAlive()) {
    engine::log::Warning("Tutorial: no gameplay overlay for {}", address);
    return nullptr;
  }
  return engine::Templates::Instantiate(address, &overlay->GetNode());
}

TutorialHand* TutorialGameplayMessageStep::CreateHand() {
  const auto settings = Director::GlobalSettings();
  if (!settings) return nullptr;
  engine::Node* node = InstantiateOnOverlay(settings->Content().tutorialHandTemplate);
  return node != nullptr ? node->GetComponent<TutorialHand>() : nullptr;
}

TutorialMessage* TutorialGameplayMessageStep::Message() const { return message_.TryGet(); }

bool TutorialGameplayMessageStep::TryShow() {
  if (!TutorialGameplayStep::TryShow()) return false;
  const auto settings = Director::GlobalSettings();
  engine::Node* node = settings ? InstantiateOnOverlay(settings->Content().tutorialGameplayMessageTemplate) : nullptr;
  auto* message = node != nullptr ? node->GetComponent<TutorialMessage>() : nullptr;
  message_ = message;
  // The step still counts as shown without a bubble: it listens for segment completion and can be
  // hidden as usual. Derived steps must therefore expect Message() to be null after a successful
  // TryShow.
  if (message == nullptr) return true;
  // Counted from now, not from the end of its show: a step hidden while its bubble still comes in waits
  // for that bubble too, so one step never has two.
  isMessageHidden = false;
  message->OnShown.Connect(this, &TutorialGameplayMessageStep::Message_OnShown);
  message->OnHidden.Connect(this, &TutorialGameplayMessageStep::Message_OnHidden);
  std::string font;
  message->Show(Localize(localizationID, defaultMessage, &font));
  if (!font.empty()) message->SetFont(font);
  return true;
}

bool TutorialGameplayMessageStep::TryHide() {
  if (!TutorialGameplayStep::TryHide()) return false;
  if (TutorialMessage* message = Message()) message->Hide();
  return true;
}

void TutorialGameplayMessageStep::Message_OnShown() { isMessageHidden = false; }

// The one place where a bubble that finished hiding is released. The signals are disconnected and
// the node destroyed before isMessageHidden is set, so a caller resumed by WaitForHide finds no
// bubble left in message_.
void TutorialGameplayMessageStep::Message_OnHidden() {
  TutorialMessage* message = Message();
  if (message == nullptr) return;
  message->OnShown.Disconnect(this, &TutorialGameplayMessageStep::Message_OnShown);
  message->OnHidden.Disconnect(this, &TutorialGameplayMessageStep::Message_OnHidden);
  engine::Destroy(&message->GetNode());
  message_ = nullptr;
  isMessageHidden = true;
}

engine::Task<> TutorialGameplayMessageStep::WaitForHide() {
  // Polled once a frame. If TryHide runs in frame 10 and the bubble signals its end in frame 25,
  // the state is Hidden from frame 10 but the wait goes on until it next looks after that signal.
  while (State() != TutorialStepState::Hidden || !isMessageHidden) {
    // A bubble that went with its scene before its hide animation ended counts as hidden.
    if (State() == TutorialStepState::Hidden && !message_) isMessageHidden = true;
    // The line above may just have met the condition; leaving here saves waiting one more frame.
    if (State() == TutorialStepState::Hidden && isMessageHidden) break;
    co_await engine::NextFrame();
  }
}

}  // namespace Quarnel::Pellion
