#pragma once
// A step that shows a text bubble on the gameplay overlay while it is shown. The bubble outlives the
// step's hiding by its hide animation; WaitForHide covers both.
#include "tutorial/TutorialGameplayStep.h"

#include "engine/scene/Object.h"

#include <memory>
#include <string>

namespace engine {
class Node;
}

namespace Quarnel::Pellion {

class GameplayOverlay;
class PuzzleController;
class TutorialMessage;
class TutorialHand;

class TutorialGameplayMessageStep : public TutorialGameplayStep {
 public:
  TutorialGameplayMessageStep(std::string localizationID, std::string defaultMessage)
      : localizationID(std::move(localizationID)), defaultMessage(std::move(defaultMessage)) {}

  bool TryShow() override;
  bool TryHide() override;
  engine::Task<> WaitForHide() override;

  TutorialMessage* Message() const;
  bool IsMessageHidden() const { return isMessageHidden; }
  const std::string& LocalizationID() const { return localizationID; }
  const std::string& DefaultMessage() const { return defaultMessage; }

  static std::shared_ptr<PuzzleController> Puzzle();
  static std::shared_ptr<Pellion::GameplayOverlay> GameplayOverlay();

  // The text of a localization key in the current language (bold), with its font when one is given;
  // `fallback` when the key has none.
  static std::string Localize(const std::string& id, const std::string& fallback, std::string* font);
  // A new object of a content template under the overlay; null when the content names none, and null
  // (logged) when the overlay or the named template is missing.
  static engine::Node* InstantiateOnOverlay(const std::string& address);
  // A new hand of the content's hand template under the overlay, or null.
  static TutorialHand* CreateHand();

 protected:
  std::string localizationID;
  std::string defaultMessage;
  bool isMessageHidden = true;

 private:
  void Message_OnShown();
  void Message_OnHidden();

  engine::Ref<TutorialMessage> message_;
};

}  // namespace Quarnel::Pellion
