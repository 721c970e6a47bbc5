#pragma once
// The first calendar's grid: one square cell per level of the shown month, in rows of `countInRow`, with
// thin separator lines between the rows and the columns.
#include "challenge/cells/UIChallengeCellOld.h"
#include "data/DailyChallenge.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutComponents.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec4.hpp>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Quarnel::Pellion {

class UIChallengeGridLine final : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> image;
  engine::Ref<engine::ui::RectTransform> rectTransform;

  engine::ui::RectTransform* RectTransform() const { return rectTransform.TryGet(); }
  void SetColor(glm::vec4 color);

 protected:
  void Awake() override;
};

class UIChallengeGridLines final : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> rectTransform;
  glm::vec4 color{1};
  float lineWidth = 2;
  engine::Template lineTemplate;
  std::vector<engine::Ref<UIChallengeGridLine>> outline;

  // `verticalCount` lines between the rows ("Vertical_1" up from the bottom), then `horizontalCount`
  // lines between the columns ("Horizontal_1" from the left); the lines of an earlier call go first.
  void SetUpLines(int verticalCount, int horizontalCount);
  void Clear();
  void ClearVertical();
  void ClearHorizontal();
  const std::vector<engine::Ref<UIChallengeGridLine>>& Vertical() const { return vertical_; }
  const std::vector<engine::Ref<UIChallengeGridLine>>& Horizontal() const { return horizontal_; }

 private:
  UIChallengeGridLine* MakeLine(const std::string& name);

  std::vector<engine::Ref<UIChallengeGridLine>> vertical_;
  std::vector<engine::Ref<UIChallengeGridLine>> horizontal_;
};

class UIChallengeGridOld final : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> rectTransform;
  engine::Ref<engine::ui::RectTransform> gridRectTransform;
  engine::Ref<engine::ui::GridLayoutGroup> grid;
  engine::Ref<UIChallengeGridLines> gridLinesController;
  engine::Template cellTemplate;
  int countInRow = 7;
  float gridOffset = 0;

  void Generate(std::shared_ptr<const DailyChallenge> challenge, bool isInteractableWhenCompleted,
                const std::function<void()>& onCompleted);
  void Clear();
  // Recomputes the state of day `index` and of every following day that exists.
  void UpdateCellAndNextCellLayout(int index);

  UIChallengeCellOld* GetCell(int day) const;
  void UpdateLayout(int day);
  void GenerateGridLines(int rows, int columns);
  float GetTopToCellDistance(int day) const;
  const std::shared_ptr<const DailyChallenge>& Challenge() const { return challenge_; }
  std::size_t CellsCount() const { return generatedCellsDictionary_.size(); }

 private:
  std::map<int, engine::Ref<UIChallengeCellOld>> generatedCellsDictionary_;
  std::shared_ptr<const DailyChallenge> challenge_;
};

}  // namespace Quarnel::Pellion
