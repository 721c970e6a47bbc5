/*
 * Chooses one level when the button wakes and enters that same level on a tap. Awake stores the
 * choice, disables the button if there is none and adjusts its words. A tap emits the level,
 * covers the screen with a loader where one can be made, and starts EnterRandomLevel as a detached
 * task. That task saves the entry point and the level's id, which CategoryView reads when it is
 * next built.
 */
#include "ui/menu/categories/RandomLevelButton.h"

#include "core/Director.h"
#include "data/ContentManager.h"
#include "data/LevelPreset.h"
#include "foundation/utils/EngineCancellationTokenSource.h"
#include "save/InventoryManager.h"
#include "ui/menu/MenuRules.h"
#include "ui/screens/Loaders.h"
#include "utils/async/TaskExtensions.h"
#include "utils/helpers/Helpers.h"
#include "utils/ui/UIScreensBase.h"

namespace Quarnel::Pellion::UI {

namespace {

using Foundation::Utils::ListExtensions;
using Foundation::Utils::TaskExtensions;

// A level without a preset counts as not completed.
bool IsComplete(const LevelConfig& level) {
  const auto preset = level.Preset();
  return preset && preset->IsComplete();
}

// Outlives the button: the switch unloads its scene. The loader goes however the switch ends.
engine::Task<> EnterRandomLevel(LevelConfig config, engine::Ref<UIBackgroundLoader> loader) {
  try {
    if (const auto inventory = Director::Inventory()) {
      inventory->General().SetLastGameplayEntryPoint(GameplayEntryPoint::RandomLevel);
      // Saved before the switch, while `config` still holds its value: the call below moves it
      // away.
      inventory->Progress().SetLastStartedCollectionLevelId(config.ID());
    }
    co_await EnterLevel(std::move(config));
  } catch (...) {
    if (loader) loader->Hide(0);
    // Rethrown so that the logger wrapped around the task still gets the failure.
    throw;
  }
  if (loader) loader->Hide(0);
}

}  // namespace

std::optional<LevelConfig> RandomLevelButton::ChooseLevel() {
  const auto content = Director::Content();
  const auto inventory = Director::Inventory();
  if (!content || !inventory) return std::nullopt;
  std::optional<LevelConfig> chosen;
  const auto& progress = inventory->Progress();
  for (const auto& level : content->OnboardingLevels()) {
    // The list is taken in its own order, and a level already in progress is passed over like a
    // completed one.
    if (level && !IsComplete(*level) && !progress.IsLevelInProgress(level->ID())) {
      chosen = *level;
      break;
    }
  }
  if (!chosen) {
    std::vector<std::shared_ptr<LevelConfig>> ordinary;
    for (const auto& block : content->GetLevelsProgression().Blocks()) {
      for (const auto& level : block.Levels()) {
        if (level && level->Type() == LevelType::Default) ordinary.push_back(level);
      }
    }
    // After the shuffle, the first uncompleted level is a random pick among all uncompleted ones.
    ListExtensions::Shuffle(ordinary);
    for (const auto& level : ordinary) {
      if (!IsComplete(*level)) {
        chosen = *level;
        break;
      }
    }
    if (!chosen) {
      // Reached when no ordinary level is left to complete: a finished one is drawn, and
      // SayWhatItOpens then changes the words.
      if (const auto any = ListExtensions::RandomObject(ordinary)) chosen = *any;
    }
  }
  // This replaces whatever was chosen above. With fewer than two levels the choice becomes empty
  // even if one was found, so Awake disables the button and the tutorial does not start on it.
  if (!inventory->Tutorial().IsComplete(TutorialType::Collection)) {
    const auto second = content->LevelsCount() >= 2 ? content->GetLevelConfig(1) : nullptr;
    chosen = second ? std::optional<LevelConfig>(*second) : std::nullopt;
  }
  return chosen;
}

void RandomLevelButton::Awake() {
  if (!button) button = GetComponent<engine::ui::Button>();
  config_ = ChooseLevel();
  if (auto* clickable = button.TryGet()) clickable->SetInteractable(config_.has_value());
  SayWhatItOpens();
}

void RandomLevelButton::SayWhatItOpens() {
  auto* picker = textPicker.TryGet();
  if (picker == nullptr || !config_ || !IsComplete(*config_)) return;
  // The English text goes in first, so the label already says the right thing before the picker is
  // asked for a translation.
  if (auto* label = picker->text.TryGet()) label->SetText(kReplayText);
  picker->localizationId = kReplayTextId;
  picker->UpdateLocalization();
}

void RandomLevelButton::OnEnable() {
  if (!button) button = GetComponent<engine::ui::Button>();
  if (auto* clickable = button.TryGet()) clickable->OnClick.Connect(this, &RandomLevelButton::OnButtonClick);
}

void RandomLevelButton::OnDisable() {
  if (auto* clickable = button.TryGet()) clickable->OnClick.Disconnect(this, &RandomLevelButton::OnButtonClick);
}

void RandomLevelButton::OnButtonClick() {
  if (!config_) return;
  // The callback and the task work on copies, because they can still run after the button is gone.
  const LevelConfig config = *config_;
  OnClick.Emit(config);
  SendTapGame(config);
  const auto ui = Director::UI();
  auto* loader =
      ui ? ui->Loaders.CreateScreen<UIBackgroundLoader>(Foundation::UI::UIKeys::Loaders::Background) : nullptr;
  // Without a loader the level is entered at once; the empty reference makes the later Hide calls
  // drop out.
  if (loader == nullptr) {
    TaskExtensions::ApplyExceptionEngineLogger(EnterRandomLevel(config, nullptr)).Detach();
    return;
  }
  // The loader may be gone by the time the switch ends, so a checked reference is passed on and
  // not the bare pointer.
  const engine::Ref<UIBackgroundLoader> cover = loader;
  loader->Show(
      [config, cover] { TaskExtensions::ApplyExceptionEngineLogger(EnterRandomLevel(config, cover)).Detach(); });
}

}  // namespace Quarnel::Pellion::UI
