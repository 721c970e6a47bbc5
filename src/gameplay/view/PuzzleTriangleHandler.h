#pragma once
// Drives the fill of one completed triangle in the picture's mesh. Without an animation the triangle
// shows full on its first step. An animated fill sweeps from the vertex where the completing line ended:
// that corner leads with fill f and the other two follow at f - 1, f rising by 0.05 a step until it
// reaches 2, so the sweep takes 41 steps, one a frame.
#include "gameplay/view/PuzzleTriangleViewVertex.h"

namespace Quarnel::Pellion {

class PuzzleTrianglesMesh;

class PuzzleTriangleHandler {
 public:
  // None: created, not yet stepped; Default: full, at rest; Animating: sweeping.
  enum class TriangleState { None = 0, Default = 1, Animating = 2 };

  static constexpr float kFillSpeed = 0.05F;
  // The softness of the fill front, a parameter of the mesh's material.
  static constexpr float kGradientWidth = 0.5F;

  explicit PuzzleTriangleHandler(PuzzleTrianglesMesh& mesh) : mesh_(&mesh) {}

  // The triangle's preset index; -1 until set.
  int ID() const { return id_; }
  void SetID(int id) { id_ = id; }
  const PuzzleTriangleViewVertex& A() const { return a_; }
  const PuzzleTriangleViewVertex& B() const { return b_; }
  const PuzzleTriangleViewVertex& C() const { return c_; }
  void SetCorners(const PuzzleTriangleViewVertex& a, const PuzzleTriangleViewVertex& b,
                  const PuzzleTriangleViewVertex& c);

  float FillAmount() const { return fill_; }
  // Writes the fill of the three corners: f at the lead vertex, f - 1 at the others.
  void SetFillAmount(float fill);
  TriangleState State() const { return state_; }
  int LastVertex() const { return lastVertex_; }

  // Starts the sweep from `lastVertex`: fill 0, Animating.
  void PlayFillAnimation(int lastVertex);
  // One fill step.
  void Update();

 private:
  PuzzleTrianglesMesh* mesh_;
  PuzzleTriangleViewVertex a_;
  PuzzleTriangleViewVertex b_;
  PuzzleTriangleViewVertex c_;
  TriangleState state_ = TriangleState::None;
  int lastVertex_ = -1;
  float fill_ = 0.0F;
  int id_ = -1;
};

}  // namespace Quarnel::Pellion
