/*
 * Fills the calendar with month blocks and takes them down again, using one pool for blocks and
 * one for cells, both kept for the run. UIChallengeMonths borrows a block per month, puts it under
 * the list and initializes it; the block passes the month to its header and, with the cell pool,
 * to its grid. Layout is forced for each block and once more for the whole list. On the way back
 * the grids release their cells before the blocks return to their own pool.
 */
#include "challenge/months/UIChallengeMonth.h"

#include "engine/scene/RunStatic.h"
#include "engine/ui/UiSystem.h"
#include "ui/screens/ScreenText.h"

#include <fmt/format.h>

namespace Quarnel::Pellion {

namespace {

// The pools live for the whole run, shared by every calendar.
struct ChallengePools {
  std::unique_ptr<Foundation::Utils::SimpleObjectsPool<UIChallengeCell>> cells;
  std::unique_ptr<Foundation::Utils::SimpleObjectsPool<UIChallengeMonth>> months;
};

void ForceLayout(engine::ui::RectTransform* rect) {
  auto* system = engine::ui::UiSystem::TryCurrent();
  if (system != nullptr && rect != nullptr) system->ForceLayout(*rect);
}

}  // namespace

void UIChallengeCellsHeader::Initialize(const DailyChallenge& month) {
  const DateTime begin = month.BeginDate();
  const int monthIndex = begin.Month() - 1;
  // Months count from 1 and the array from 0, so March reads entry 2.
  ChallengeIcon shown = monthIcons.at(monthIndex);
  // The month's own icon replaces the glyph alone; the other settings of the default icon stay.
  if (!month.MonthIcon().empty()) shown.glyph = month.MonthIcon();
  ApplyIcon(icon.TryGet(), shown);
  const UI::LocalizedText name = LocalizedMonthName(begin.Month(), isBoldFont);
  if (auto* text = label.TryGet()) {
    UI::ApplyFont(text, name.font);
    text->SetText(fmt::format(fmt::runtime(labelFormat), *name.text, begin.Year()));
    // Measured after the font and the text are set, since both decide the width the label needs.
    const float width = text->LayoutSizes(engine::ui::Axis::Horizontal).preferred;
    text->GetRectTransform().SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, width);
  }
}

void UIChallengeMonth::Awake() { ForceLayout(rectTransform.TryGet()); }

// A null month is stored and the rest is skipped. The block's layout is forced last, when the
// header's text and the grid's height are known.
void UIChallengeMonth::Initialize(std::shared_ptr<const DailyChallenge> month, CellsPool* cellsPool) {
  challenge_ = std::move(month);
  if (!challenge_) return;
  if (auto* block = header.TryGet()) block->Initialize(*challenge_);
  if (auto* grid = levelsLayout.TryGet()) grid->Initialize(challenge_, cellsPool);
  GetNode().SetName(fmt::format("UIChallengeMonth {0}", EnglishMonthName(challenge_->BeginDate().Month())));
  ForceLayout(rectTransform.TryGet());
}

// This releases the cells but not the block, which goes back through its container. A repeated
// call finds the slots empty and does nothing, so OnDestroy can call it again.
void UIChallengeMonth::Dispose() {
  if (auto* grid = levelsLayout.TryGet()) grid->ReturnToPool();
}

void UIChallengeMonth::OnDestroy() { Dispose(); }

// Null until the first Initialize has made the pools. The caller gets a plain pointer and doesn't
// own the pool.
CellsPool* UIChallengeMonths::SharedCellsPool() { return engine::RunStatic<ChallengePools>::Get().cells.get(); }

MonthsPool* UIChallengeMonths::SharedMonthsPool() { return engine::RunStatic<ChallengePools>::Get().months.get(); }

// Adds to the blocks already listed, so replacing a list goes through Relist, which gives the old
// ones back first.
void UIChallengeMonths::Initialize(const std::vector<std::shared_ptr<const DailyChallenge>>& months) {
  auto& pools = engine::RunStatic<ChallengePools>::Get();
  // The pools are made once, from the templates of the calendar that gets here first; later
  // calendars share them and their own templates aren't used.
  if (!pools.cells)
    pools.cells = std::make_unique<Foundation::Utils::SimpleObjectsPool<UIChallengeCell>>(cellTemplate, 20);
  if (!pools.months) {
    pools.months = std::make_unique<Foundation::Utils::SimpleObjectsPool<UIChallengeMonth>>(monthTemplate, 12);
  }
  for (const auto& month : months) {
    auto container = pools.months->GetObject();
    UIChallengeMonth* block = container ? container->Object() : nullptr;
    if (block == nullptr) continue;
    // Woken again under the list, so that its grid's calculator joins the viewport's and not the pool's.
    block->GetNode().SetActive(false);
    block->GetNode().SetParent(&GetNode(), false);
    block->GetNode().SetLocalScale(glm::vec3(1));
    block->GetNode().SetActive(true);
    block->Initialize(month, pools.cells.get());
    // The two lists grow together: one finds the blocks, the other holds the loans that give them
    // back.
    createdMonths_.emplace_back(block);
    createdMonthsContainers_.push_back(std::move(container));
  }
  ForceLayout(rectTransform.TryGet());
}

void UIChallengeMonths::Relist(const std::vector<std::shared_ptr<const DailyChallenge>>& months) {
  ReturnAll();
  Initialize(months);
}

// Blocks that no longer exist are skipped, so the result can be shorter than the list that was set
// up.
std::vector<UIChallengeMonth*> UIChallengeMonths::Months() const {
  std::vector<UIChallengeMonth*> result;
  result.reserve(createdMonths_.size());
  for (const auto& month : createdMonths_) {
    if (auto* block = month.TryGet()) result.push_back(block);
  }
  return result;
}

// The cells are released while the blocks can still be reached, then the containers are disposed.
// Both lists end up empty, so a second call has nothing to return.
void UIChallengeMonths::ReturnAll() {
  for (const auto& month : createdMonths_) {
    if (auto* block = month.TryGet()) block->Dispose();
  }
  for (auto& container : createdMonthsContainers_) container->Dispose();
  createdMonths_.clear();
  createdMonthsContainers_.clear();
}

void UIChallengeMonths::OnDestroy() { ReturnAll(); }

}  // namespace Quarnel::Pellion
