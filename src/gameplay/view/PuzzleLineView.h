#pragma once
// One drawn line on the board: the shared unit quad stretched between two points, its colour and dot
// pattern handed to its shader through its own parameter block, so every line shares one mesh and one
// material. The finger's drag line is id 0; the others carry their line's id.
#include "gameplay/view/HighlightClock.h"
#include "gameplay/view/Highlights.h"

#include "engine/async/Task.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Quarnel::Pellion {

class PuzzleLineView final : public engine::Component {
 public:
  static constexpr const char* kDotsScaleProperty = "_DotsScale";
  static constexpr const char* kDotsOffsetProperty = "_DotsOffset";
  static constexpr const char* kColorProperty = "_Color";

  // The quad every line view draws: u along the line from start to end, v across it.
  static std::shared_ptr<engine::Mesh> SharedQuad();

  void SetHighlights(std::vector<LineHighlight> highlights) { highlights_ = std::move(highlights); }
  void SetBaseColor(glm::vec4 color) { baseColor_ = color; }
  glm::vec4 BaseColor() const { return baseColor_.value_or(glm::vec4(1.0F)); }

  int ID() const { return id_; }
  void SetID(int id) { id_ = id; }
  glm::vec2 StartPosition() const { return start_; }
  glm::vec2 EndPosition() const { return end_; }
  void SetStartPosition(glm::vec2 position);
  void SetEndPosition(glm::vec2 position);
  float Length() const { return length_; }
  float Width() const { return width_; }
  void SetWidth(float width);
  float ScaleMultiplier() const { return scaleMultiplier_; }
  void SetScaleMultiplier(float m);
  glm::vec4 Color() const { return color_; }
  void SetColor(glm::vec4 color);
  float DotsScale() const { return dotsScale_; }
  void SetDotsScale(float scale);
  float DotsOffset() const { return dotsOffset_; }
  // Kept within (-2, 2), its sign kept.
  void SetDotsOffset(float offset);

  void HighlightDefault();
  void HighlightDots() { PlayOnTop("dots"); }
  void HighlightIncorrect() { PlayOnTop("incorrect"); }
  // Plays "incorrect_disappear" and destroys the line when it completes (or at once without it).
  void HighlightIncorrectAndDisappear();
  bool IsPlaying(std::string_view id) const;
  // Whether an end of one line lies on an end of the other, or `point` on an end of this one.
  bool IsSharingVertex(const PuzzleLineView& other) const;
  bool ContainsVertex(glm::vec2 point) const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct Running {
    const LineHighlight* highlight;
    HighlightClock clock;
  };
  void PlayOnTop(std::string_view id);
  void Recompute(bool moved);
  void ApplyColorAndDots();
  engine::Task<> DisappearAsync();

  engine::Renderer* renderer_ = nullptr;
  std::vector<LineHighlight> highlights_;
  std::vector<Running> running_;
  std::optional<glm::vec4> baseColor_;
  glm::vec2 start_{0.0F};
  glm::vec2 end_{0.0F};
  glm::vec4 color_{1.0F};
  float width_ = 1.0F;
  float scaleMultiplier_ = 1.0F;
  float dotsScale_ = 0.0F;
  float dotsOffset_ = 0.0F;
  float length_ = 0.0F;
  int id_ = -1;
};

}  // namespace Quarnel::Pellion
