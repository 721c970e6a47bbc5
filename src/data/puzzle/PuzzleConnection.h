#pragma once
// One line between two vertices. Lines are compared by id everywhere: A-B and B-A are one line.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Quarnel::Pellion {

class PuzzleConnection {
 public:
  PuzzleConnection() = default;
  // indexA is the end the line was drawn from, where that matters (wrong-attempt tracking).
  PuzzleConnection(int indexA, int indexB) : indexA_(indexA), indexB_(indexB), id_(GetID(indexA, indexB)) {}

  // The larger index fills the upper 16 bits and the lowest 8 bits of the smaller one the lowest byte;
  // ids stay distinct only while every line's smaller end is below 256 (the loader checks presets).
  static constexpr int GetID(int indexA, int indexB) {
    const auto high = static_cast<std::uint32_t>(indexA > indexB ? indexA : indexB) & 0xFFFFU;
    const auto low = static_cast<std::uint32_t>(indexA > indexB ? indexB : indexA) & 0xFFU;
    return static_cast<int>((high << 16U) | low);
  }

  int IndexA() const { return indexA_; }
  int IndexB() const { return indexB_; }
  int ID() const { return id_; }

  bool IsSame(const PuzzleConnection& other) const { return id_ == other.id_; }
  bool IsSame(int indexA, int indexB) const { return id_ == GetID(indexA, indexB); }
  bool operator==(const PuzzleConnection& other) const { return id_ == other.id_; }

  bool ContainsVertex(int index) const { return index == indexA_ || index == indexB_; }
  // The other end, or -1 when index is neither end.
  int GetOther(int index) const {
    if (index == indexA_) return indexB_;
    if (index == indexB_) return indexA_;
    return -1;
  }

 private:
  int indexA_ = -1;
  int indexB_ = -1;
  int id_ = -1;
};

}  // namespace Quarnel::Pellion

template <>
struct std::hash<Quarnel::Pellion::PuzzleConnection> {
  std::size_t operator()(const Quarnel::Pellion::PuzzleConnection& c) const noexcept {
    return static_cast<std::size_t>(c.ID());
  }
};
