#include "tutorial/TutorialController.h"

#include "core/Director.h"
#include "data/ContentManager.h"
#include "data/LevelConfig.h"
#include "data/LevelPreset.h"
#include "save/InventoryManager.h"
#include "save/TutorialSaveData.h"

namespace Quarnel::Pellion {
namespace {

int CompleteCount(TutorialType type) {
  const auto inventory = Director::Inventory();
  return inventory ? inventory->Tutorial().GetCompleteCount(type) : 0;
}

}  // namespace

bool TutorialController::IsMainTutorialComplete() const {
  return CompleteCount(TutorialType::Onboarding) > 0 && CompleteCount(TutorialType::Collection) > 0;
}

bool TutorialController::IsOnboardingRequired() const { return CompleteCount(TutorialType::Onboarding) <= 0; }

bool TutorialController::IsTextHintAvailable() const { return CompleteCount(TutorialType::Onboarding) > 0; }

std::shared_ptr<const LevelPreset> TutorialController::GetOnboardingLevelPreset() const {
  const auto content = Director::Content();
  const auto first = content ? content->GetLevelConfig(0) : nullptr;
  return first ? GetTutorialLevelPreset(first->ID()) : nullptr;
}

std::shared_ptr<const LevelPreset> TutorialController::GetTutorialLevelPreset(const std::string& id) const {
  const auto content = Director::Content();
  if (!content) return nullptr;
  for (const auto& preset : content->TutorialLevels()) {
    if (preset && preset->id == id) return preset;
  }
  return content->GetLevelPreset(id);
}

int TutorialController::GetTutorialLevelIndex(const std::string& id) const {
  const auto content = Director::Content();
  return content ? content->GetLevelNumber(id) - 1 : -1;
}

bool TutorialController::IsTutorialLevelAvailable(const std::string& id) const {
  return GetTutorialLevelIndex(id) == 0 && CompleteCount(TutorialType::Onboarding) <= 0;
}

}  // namespace Quarnel::Pellion
