/*
 * Keeps cancellation sources in sets under their operation names, so that one call can cancel or
 * dispose all operations of a name. The tracker and its callers share ownership of a source, and
 * the source points back to the tracker so that its own Dispose can remove it from the set. Paths
 * that empty the tracker take the entries out first and then work on the local copy.
 */
#include "utils/async/AsyncTracker.h"

#include "foundation/utils/EngineCancellationTokenSource.h"

namespace Quarnel::Foundation::Utils {

TrackedCancellationTokenSource::TrackedCancellationTokenSource(AsyncTracker* tracker, std::string operationName,
                                                               const std::vector<engine::CancellationToken>& tokens)
    : _tracker(tracker),
      _operationName(std::move(operationName)),
      _tokenSource(tokens.empty() ? EngineCancellationTokenSource{}
                                  : engine::CancellationTokenSource::CreateLinked(tokens)) {}

void TrackedCancellationTokenSource::Dispose() {
  if (_tracker != nullptr) _tracker->Forget(this);
  // With the pointer cleared, a second Dispose no longer reaches the tracker.
  _tracker = nullptr;
  _tokenSource.Dispose();
}

AsyncTracker::~AsyncTracker() { Dispose(); }

AsyncTracker::Source AsyncTracker::TrackOperation(const std::string& name,
                                                  const std::vector<engine::CancellationToken>& tokens) {
  auto source = std::make_shared<TrackedCancellationTokenSource>(this, name, tokens);
  _sources[name].insert(source);
  return source;
}

AsyncTracker::Source AsyncTracker::TrackUniqueOperation(const std::string& name,
                                                        const std::vector<engine::CancellationToken>& tokens) {
  // The order matters: tracking first would cancel the new operation together with the old ones.
  CancelAndDispose(name);
  return TrackOperation(name, tokens);
}

void AsyncTracker::CancelAndDispose(const std::string& name) {
  const auto found = _sources.find(name);
  if (found == _sources.end()) return;
  // The set is taken out and its entry erased before any cancelling, so code that reacts by
  // tracking the same name gets a fresh entry and the loop's set stays unchanged.
  const auto sources = std::move(found->second);
  _sources.erase(found);
  for (const auto& source : sources) {
    // Callers may still hold the source; without its link, a later Dispose on it leaves the
    // tracker alone, even if the tracker is gone by then.
    source->_tracker = nullptr;
    source->CancelAndDispose();
  }
}

void AsyncTracker::Cancel(const std::string& name) {
  const auto found = _sources.find(name);
  if (found == _sources.end()) return;
  // Iterates over a copy, because a source disposed in reaction to the cancel removes itself from
  // the original set. The sources stay tracked afterwards.
  const auto sources = found->second;
  for (const auto& source : sources) source->Cancel();
}

void AsyncTracker::Dispose(const std::string& name) {
  const auto found = _sources.find(name);
  if (found == _sources.end()) return;
  const auto sources = std::move(found->second);
  _sources.erase(found);
  for (const auto& source : sources) source->Dispose();
}

void AsyncTracker::Dispose() {
  auto all = std::move(_sources);
  _sources.clear();
  for (const auto& [name, sources] : all) {
    for (const auto& source : sources) {
      source->_tracker = nullptr;
      source->CancelAndDispose();
    }
  }
}

// Returns a copy of the set, empty for an unknown name; changing it does not affect the tracker.
std::set<AsyncTracker::Source> AsyncTracker::GetToken(const std::string& name) const {
  const auto found = _sources.find(name);
  return found != _sources.end() ? found->second : std::set<Source>{};
}

void AsyncTracker::Forget(TrackedCancellationTokenSource* source) {
  const auto found = _sources.find(source->_operationName);
  if (found == _sources.end()) return;
  std::erase_if(found->second, [source](const Source& entry) { return entry.get() == source; });
  // Dropping the empty set keeps finished names from piling up in the map.
  if (found->second.empty()) _sources.erase(found);
}

}  // namespace Quarnel::Foundation::Utils
