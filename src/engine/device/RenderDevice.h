#pragma once
// Draws draw lists. Submit skips a list equal to the last one drawn, so a still screen costs no GPU work.
#include "engine/render/DrawList.h"

#include <cstdint>
#include <optional>

namespace engine {

struct RenderStats {
  std::uint64_t framesDrawn = 0;    // lists actually drawn
  std::uint64_t framesSkipped = 0;  // lists equal to the last one
  std::uint32_t drawCalls = 0;      // of the last list drawn
};

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;
  // Draws the list unless it equals the last one drawn; true when it drew.
  bool Submit(const DrawList& list);
  // Forgets the last list, so that the next one is drawn (after a resize or a lost context).
  void Invalidate() { last_.reset(); }
  const RenderStats& Stats() const { return stats_; }

 protected:
  // Draws the list and answers the number of draw calls it took.
  virtual std::uint32_t Draw(const DrawList& list) = 0;

 private:
  std::optional<DrawList> last_;
  RenderStats stats_;
};

}  // namespace engine
