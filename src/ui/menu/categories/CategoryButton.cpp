/*
 * Fills one category's button with its name, count line, progress bar and preview picture, and
 * passes clicks on. Initialize puts the button back to its spinner, stores the bucket and writes
 * the texts at once, then waits for the picture, so the words do not depend on the asset. The
 * asset handle stays in previewHandle until the next Initialize or OnDestroy releases it. Clicks
 * are connected while the component is enabled, and each one emits the stored bucket.
 */
#include "ui/menu/categories/CategoryButton.h"

#include "core/Director.h"
#include "data/ContentManager.h"
#include "engine/async/Scheduler.h"
#include "modules/movasi/LocalizationPickers.h"
#include "utils/async/TaskExtensions.h"

#include <fmt/args.h>
#include <fmt/format.h>

namespace Quarnel::Pellion::UI {

namespace {

// The text of `id` with the font that comes with it; the SDK answers an unknown id with the id itself.
bool Localize(const std::string& id, bool bold, std::string& text, std::optional<Foundation::FontAsset>& font) {
  // A label set up without an id counts as untranslated, so the caller falls back to its English
  // text without asking the SDK.
  if (id.empty()) return false;
  return Modules::MovasiSDK::TryLocalize(id, bold, text, font) && text != id;
}

// A translated format with its numbers; the authored one when the translation is broken.
template <class... A>
std::string FormatOr(const std::string& format, const char* fallback, A... values) {
  try {
    // The format is known only at run time, so a bad one throws here instead of failing to
    // compile. A translation "{1} levels" given the single value 12 throws, and the fallback "{0}
    // levels" yields "12 levels".
    return fmt::format(fmt::runtime(format), values...);
  } catch (const fmt::format_error&) {
    return fmt::format(fmt::runtime(fallback), values...);
  }
}

// "SeaLife" as "Sea Life": the title when no translation answers.
std::string Spaced(const std::string& name) {
  std::string spaced;
  for (const char c : name) {
    // The first letter gets no space because `spaced` is still empty then; each later capital gets
    // one, so "ABTest" becomes "A B Test".
    if (!spaced.empty() && c >= 'A' && c <= 'Z') spaced += ' ';
    spaced += c;
  }
  return spaced;
}

void SetActive(const engine::Ref<engine::Node>& node, bool active) {
  if (auto* target = node.TryGet()) target->SetActive(active);
}

}  // namespace

engine::Task<> CategoryButton::Initialize(LevelCategory bucket) {
  // The old handle has to be released before LoadPreviewData overwrites the member, or nothing
  // could release it afterwards.
  ReleasePreview();
  if (auto* renderer = iconRenderer.TryGet()) renderer->GetNode().SetActive(false);
  SetActive(spinner, true);
  category = std::move(bucket);
  if (!animator) animator = GetComponent<engine::Animator>();
  ShowTexts();
  previewHandle = category->LoadPreviewData();
  if (!previewHandle.IsValid()) co_return;  // no asset: the spinner stays
  const engine::Ref<CategoryButton> self = this;
  // The wait runs on a local copy because ReleasePreview can reset the member while the coroutine
  // is suspended.
  const engine::AssetHandle<PuzzlePreset> handle = previewHandle;
  co_await handle.Wait();
  // The button may be destroyed during the wait, so `self` is tested before any member is read. A
  // later Initialize may also have replaced previewHandle; when the Completed() values differ, the
  // picture is left to that later run.
  if (!self || previewHandle.Completed() != handle.Completed()) co_return;
  const auto preset = previewHandle.Result();
  auto* renderer = iconRenderer.TryGet();
  if (!preset || renderer == nullptr) co_return;
  renderer->SetPuzzlePreset(preset);
  renderer->GetNode().SetActive(true);
  SetActive(spinner, false);
}

// Reads `category` without a test, so the bucket must be stored before this is called.
void CategoryButton::ShowTexts() {
  const auto content = Director::Content();
  std::string text;
  std::optional<Foundation::FontAsset> font;
  if (auto* label = title.TryGet(); label != nullptr && content) {
    const std::string key = content->CategoryKey(category->category);
    if (Localize(key, true, text, font)) {
      label->SetText(text);
      if (font) {
        engine::TextStyle style = label->Style();
        style.font = *font;
        label->SetStyle(style);
      }
    } else {
      label->SetText(Spaced(kLevelCategoryNames.at(static_cast<std::size_t>(category->category))));
    }
  }
  const int count = category->CountOfLevels();
  const int done = category->countOfCompletedLevels;
  std::string line;
  // The title's font must not carry over to the progress line when that line has no translation.
  font.reset();
  glm::vec4 bar = regularSlider;
  // Zero is tested first, so an empty bucket (0 of 0) reads "0 levels" and not "0 levels
  // completed". With 12 levels, 0 done gives "12 levels", 5 gives "5/12 levels", and 12 gives "12
  // levels completed" with the other bar colour.
  if (done == 0) {
    line = Localize(localizationIdLevelsCountLabel, false, text, font) ? FormatOr(text, "{0} levels", count)
                                                                       : fmt::format("{0} levels", count);
  } else if (done == count) {
    line = Localize(localizationIdLevelsCompletedAllLabel, false, text, font)
               ? FormatOr(text, "{0} levels completed", count)
               : fmt::format("{0} levels completed", count);
    bar = completeSlider;
  } else {
    line = Localize(localizationIdLevelsCompletedCountLabel, false, text, font)
               ? FormatOr(text, "{0}/{1} levels", done, count)
               : fmt::format("{0}/{1} levels", done, count);
  }
  if (auto* label = progression.TryGet()) {
    label->SetText(line);
    if (font) {
      engine::TextStyle style = label->Style();
      style.font = *font;
      label->SetStyle(style);
    }
  }
  if (auto* meter = progress.TryGet()) {
    if (auto* filler = meter->Filler()) filler->SetColor(bar);
    // 5 of 12 fills about 0.42 of the bar; the test for zero avoids 0/0, which would be NaN.
    meter->SetFillAmount(count > 0 ? static_cast<float>(done) / static_cast<float>(count) : 0);
  }
}

void CategoryButton::OnEnable() {
  if (!button) button = GetComponent<engine::ui::Button>();
  if (auto* clickable = button.TryGet()) clickable->OnClick.Connect(this, &CategoryButton::OnButtonClick);
}

void CategoryButton::OnDisable() {
  if (auto* clickable = button.TryGet()) clickable->OnClick.Disconnect(this, &CategoryButton::OnButtonClick);
}

void CategoryButton::OnButtonClick() {
  // Runs detached, so the click is emitted without waiting for the animation's delay.
  Foundation::Utils::TaskExtensions::ApplyExceptionEngineLogger(PlayPress()).Detach();
  if (category) OnClick.Emit(*category);
}

engine::Task<> CategoryButton::PlayPress() {
  auto* pressed = animator.TryGet();
  if (pressed == nullptr) co_return;
  pressed->SetTrigger("Pressed");
  co_await engine::DelayMilliseconds(100, DestroyToken());
  // The animator is looked up again because it may have gone during the delay.
  if (auto* normal = animator.TryGet()) normal->SetTrigger("Normal");
}

void CategoryButton::ReleasePreview() {
  if (previewHandle.IsValid()) engine::Assets::Current().Release(previewHandle);
  // Clearing the member makes a repeated call do nothing.
  previewHandle = {};
}

void CategoryButton::OnDestroy() { ReleasePreview(); }

}  // namespace Quarnel::Pellion::UI
