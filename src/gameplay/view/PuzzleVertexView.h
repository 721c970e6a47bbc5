#pragma once
// One vertex of the open segment on the board: a circle sized by the lines it still needs, with its
// count, a halo, a wave ring and two backgrounds. It follows its vertex and redraws itself whenever the
// rules change it; the board places, pools and releases it. Highlights play one at a time, by name.
#include "gameplay/view/HighlightClock.h"
#include "gameplay/view/Highlights.h"
#include "gameplay/view/PuzzleVertexViewParts.h"

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace Quarnel::Pellion {

class PuzzleVertex;

class PuzzleVertexView final : public engine::Component {
 public:
  static constexpr float kDefaultRadius = 0.15F;
  static constexpr float kMaxRadius = 0.234F;
  static constexpr float kTriggerOffset = 0.06F;
  static constexpr float kOffsetPerScore = 0.006F;

  // Authored parts; any may be missing.
  struct Parts {
    engine::Node* root = nullptr;
    PuzzleVertexViewBackground* oreol = nullptr;
    PuzzleVertexViewLabel* connectionsLabel = nullptr;
    PuzzleVertexViewBackground* wave = nullptr;
    PuzzleVertexViewBackground* mainBackground = nullptr;
    PuzzleVertexViewBackground* activeBackground = nullptr;
    float worldSize = 1.0F;  // the root's artwork at scale 1, in board units
  };
  void SetParts(Parts parts) { parts_ = parts; }
  void SetHighlights(std::vector<VertexHighlight> highlights) { highlights_ = std::move(highlights); }
  PuzzleVertexViewBackground* Oreol() const { return parts_.oreol; }
  PuzzleVertexViewLabel* ConnectionsLabel() const { return parts_.connectionsLabel; }
  PuzzleVertexViewBackground* Wave() const { return parts_.wave; }
  PuzzleVertexViewBackground* MainBackground() const { return parts_.mainBackground; }
  PuzzleVertexViewBackground* ActiveBackground() const { return parts_.activeBackground; }

  void Initialize(PuzzleVertex& vertex);
  void ClearData();
  PuzzleVertex* Data() const { return data_; }

  // Touched when the point (in the vertices' root space) lies within the scaled touch radius of an open
  // vertex that still needs lines or holds a wrong line.
  bool IsTouched(glm::vec2 point, float& distance) const;
  float CurrentRadius() const { return currentRadius_; }
  float ScaleMultiplier() const { return scaleMultiplier_; }
  void SetScaleMultiplier(float m);

  bool IsSelected() const { return isSelected_; }
  void SetIsSelected(bool selected) { isSelected_ = selected; }
  void TrySelect();
  void TryDeselect();

  void HighlightDefault() { Play("default"); }
  // "incorrect" while its lines leave it no count (a wrong line took a slot), else "default".
  void ShowOwnLook();
  void HighlightSelected() { Play("select"); }
  void HighlightIncorrect() { Play("incorrect"); }
  void HighlightIncorrectConnection() { Play("incorrect_connection"); }
  void HighlightCorrectConnection() { Play("correct_connection"); }
  void HighlightWave() { Play("wave"); }
  void HighlightWaveLoop() { Play("wave_loop"); }
  // The playing highlight's name, or empty.
  const std::string& CurrentHighlight() const { return current_; }
  // After each highlight starts, with its name.
  engine::Signal<const std::string&> OnAnimationChanged;

  void UpdateState();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Play(const std::string& id);
  void PauseAll();
  void UpdateSize();
  void Apply(const VertexLook& look);
  VertexBaseColors BaseColors() const;

  Parts parts_;
  std::vector<VertexHighlight> highlights_;
  const VertexHighlight* playing_ = nullptr;
  std::optional<HighlightClock> clock_;
  std::string current_;
  PuzzleVertex* data_ = nullptr;
  float currentRadius_ = kDefaultRadius;
  float scaleMultiplier_ = 1.0F;
  bool isSelected_ = false;
};

}  // namespace Quarnel::Pellion
