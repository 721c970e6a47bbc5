/*
 * Keeps a copy of the last list drawn, stored only after Draw returns, so a list whose Draw throws
 * is not taken as drawn.
 */
#include "engine/device/RenderDevice.h"

namespace engine {

bool RenderDevice::Submit(const DrawList& list) {
  if (last_ && *last_ == list) {
    ++stats_.framesSkipped;
    return false;
  }
  stats_.drawCalls = Draw(list);
  ++stats_.framesDrawn;
  last_ = list;
  return true;
}

}  // namespace engine
