#pragma once
// One month block of the current calendar: a header (month icon, localized name and year) above the day
// grid; and the list of month blocks, newest first, whose blocks and cells come from pools shared by
// every calendar of the run.
#include "challenge/cells/ChallengeDay.h"
#include "challenge/months/UIChallengeLevelsLayout.h"
#include "data/DailyChallenge.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/LayoutComponents.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Quarnel::Pellion {

class UIChallengeCellsHeader final : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> rectTransform;
  engine::Ref<engine::ui::Label> icon;
  // Filled with the month's name and its year.
  std::string labelFormat = "{0} {1}";
  engine::Ref<engine::ui::Label> label;
  bool isBoldFont = true;
  // The icon of each month of the year, for a month whose own icon is not set.
  std::array<ChallengeIcon, 12> monthIcons;

  void Initialize(const DailyChallenge& month);
};

class UIChallengeMonth final : public engine::Component {
 public:
  engine::Ref<UIChallengeCellsHeader> header;
  engine::Ref<UIChallengeLevelsLayout> levelsLayout;
  engine::Ref<engine::ui::RectTransform> rectTransform;
  engine::Ref<engine::ui::VerticalLayoutGroup> layoutGroup;

  const std::shared_ptr<const DailyChallenge>& Challenge() const { return challenge_; }
  void Initialize(std::shared_ptr<const DailyChallenge> month, CellsPool* cellsPool);
  // Gives the grid's cells back to the pool.
  void Dispose();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<const DailyChallenge> challenge_;
};

using MonthsPool = Foundation::Utils::IObjectsPool<UIChallengeMonth>;

class UIChallengeMonths final : public engine::Component {
 public:
  engine::Template cellTemplate;
  engine::Template monthTemplate;
  engine::Ref<engine::ui::RectTransform> rectTransform;

  // Months newest first.
  void Initialize(const std::vector<std::shared_ptr<const DailyChallenge>>& months);
  // Gives every block back and lists `months` instead.
  void Relist(const std::vector<std::shared_ptr<const DailyChallenge>>& months);
  std::vector<UIChallengeMonth*> Months() const;

  // The pools of the run, made by the first Initialize.
  static CellsPool* SharedCellsPool();
  static MonthsPool* SharedMonthsPool();

 protected:
  void OnDestroy() override;

 private:
  void ReturnAll();

  std::vector<engine::Ref<UIChallengeMonth>> createdMonths_;
  std::vector<std::unique_ptr<Foundation::Utils::PoolableObjectContainer<UIChallengeMonth>>> createdMonthsContainers_;
};

}  // namespace Quarnel::Pellion
