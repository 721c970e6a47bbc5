/*
 * Sends an opening event on Awake, then follows the engine's pause signal until destroyed, logging
 * each change.
 */
#include "core/ApplicationStateTracker.h"

#include "core/AnalyticsHelper.h"
#include "engine/Engine.h"

namespace Quarnel::Pellion {

void ApplicationStateTracker::Awake() {
  AnalyticsHelper::LogApplicationState(false);
  if (auto* engine = engine::Engine::TryCurrent()) {
    engine->ApplicationPaused.Connect(this, &ApplicationStateTracker::OnApplicationPaused);
  }
}

// Mirrors the Connect in Awake, so that the signal keeps no pointer to a destroyed component; the
// engine may already be gone.
void ApplicationStateTracker::OnDestroy() {
  if (auto* engine = engine::Engine::TryCurrent()) {
    engine->ApplicationPaused.Disconnect(this, &ApplicationStateTracker::OnApplicationPaused);
  }
}

void ApplicationStateTracker::OnApplicationPaused(bool paused) { AnalyticsHelper::LogApplicationState(paused); }

}  // namespace Quarnel::Pellion
