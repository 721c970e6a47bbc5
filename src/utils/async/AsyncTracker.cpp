#include "utils/async/AsyncTracker.h"

#include "foundation/utils/EngineCancellationTokenSource.h"

namespace Quarnel::Foundation::Utils {

TrackedCancellationTokenSource::TrackedCancellationTokenSource(AsyncTracker* tracker, std::string operationName,
                                                               const std::vector<engine::CancellationToken>& tokens)
    : tracker_(tracker),
      operationName_(std::move(operationName)),
      tokenSource_(tokens.empty() ? EngineCancellationTokenSource{}
                                  : engine::CancellationTokenSource::CreateLinked(tokens)) {}

void TrackedCancellationTokenSource::Dispose() {
  if (tracker_ != nullptr) tracker_->Forget(this);
  tracker_ = nullptr;
  tokenSource_.Dispose();
}

AsyncTracker::~AsyncTracker() { Dispose(); }

AsyncTracker::Source AsyncTracker::TrackOperation(const std::string& name,
                                                  const std::vector<engine::CancellationToken>& tokens) {
  auto source = std::make_shared<TrackedCancellationTokenSource>(this, name, tokens);
  sources_[name].insert(source);
  return source;
}

AsyncTracker::Source AsyncTracker::TrackUniqueOperation(const std::string& name,
                                                        const std::vector<engine::CancellationToken>& tokens) {
  CancelAndDispose(name);
  return TrackOperation(name, tokens);
}

void AsyncTracker::CancelAndDispose(const std::string& name) {
  const auto found = sources_.find(name);
  if (found == sources_.end()) return;
  const auto sources = std::move(found->second);
  sources_.erase(found);
  for (const auto& source : sources) {
    source->tracker_ = nullptr;
    source->CancelAndDispose();
  }
}

void AsyncTracker::Cancel(const std::string& name) {
  const auto found = sources_.find(name);
  if (found == sources_.end()) return;
  const auto sources = found->second;
  for (const auto& source : sources) source->Cancel();
}

void AsyncTracker::Dispose(const std::string& name) {
  const auto found = sources_.find(name);
  if (found == sources_.end()) return;
  const auto sources = std::move(found->second);
  sources_.erase(found);
  for (const auto& source : sources) source->Dispose();
}

void AsyncTracker::Dispose() {
  auto all = std::move(sources_);
  sources_.clear();
  for (const auto& [name, sources] : all) {
    for (const auto& source : sources) {
      source->tracker_ = nullptr;
      source->CancelAndDispose();
    }
  }
}

std::set<AsyncTracker::Source> AsyncTracker::GetToken(const std::string& name) const {
  const auto found = sources_.find(name);
  return found != sources_.end() ? found->second : std::set<Source>{};
}

void AsyncTracker::Forget(TrackedCancellationTokenSource* source) {
  const auto found = sources_.find(source->operationName_);
  if (found == sources_.end()) return;
  std::erase_if(found->second, [source](const Source& entry) { return entry.get() == source; });
  if (found->second.empty()) sources_.erase(found);
}

}  // namespace Quarnel::Foundation::Utils
