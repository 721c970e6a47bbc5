#pragma once
// Cancellation sources per named operation of a component: starting an operation by name cancels the
// earlier one of the same name, and the owner's destruction cancels them all.
#include "engine/async/Cancellation.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Quarnel::Foundation::Utils {

struct CancellationTokenSourceExtensions {
  static void CancelAndDispose(engine::CancellationTokenSource& source) {
    source.Cancel();
    source.Dispose();
  }
};

class AsyncTracker;

class TrackedCancellationTokenSource {
 public:
  // Linked to `tokens` when any are given (cancelled as soon as one is), else a source of its own.
  TrackedCancellationTokenSource(AsyncTracker* tracker, std::string operationName,
                                 const std::vector<engine::CancellationToken>& tokens);

  engine::CancellationToken Token() const { return _tokenSource.Token(); }
  const std::string& OperationName() const { return _operationName; }
  bool IsCancellationRequested() const { return _tokenSource.IsCancellationRequested(); }

  void Cancel() { _tokenSource.Cancel(); }
  // Cancels and disposes the source; it stays in its tracker.
  void CancelAndDispose() { CancellationTokenSourceExtensions::CancelAndDispose(_tokenSource); }
  // Leaves the tracker and disposes the source without cancelling it.
  void Dispose();

 private:
  friend class AsyncTracker;
  AsyncTracker* _tracker;
  std::string _operationName;
  engine::CancellationTokenSource _tokenSource;
};

class AsyncTracker {
 public:
  using Source = std::shared_ptr<TrackedCancellationTokenSource>;

  AsyncTracker() = default;
  AsyncTracker(const AsyncTracker&) = delete;
  AsyncTracker& operator=(const AsyncTracker&) = delete;
  // Ends every operation, as Dispose does.
  ~AsyncTracker();

  Source TrackOperation(const std::string& name, const std::vector<engine::CancellationToken>& tokens = {});
  // Cancels the earlier operations of `name`, then tracks a new one.
  Source TrackUniqueOperation(const std::string& name, const std::vector<engine::CancellationToken>& tokens = {});
  void CancelAndDispose(const std::string& name);
  void Cancel(const std::string& name);
  void Dispose(const std::string& name);
  // Called when the owner is destroyed: cancels every tracked operation, then disposes it and forgets all
  // names. Cancelling first matters: a wait that is only disposed would outlive its owner and later
  // resume on destroyed objects.
  void Dispose();
  std::set<Source> GetToken(const std::string& name) const;

 private:
  friend class TrackedCancellationTokenSource;
  void Forget(TrackedCancellationTokenSource* source);

  std::map<std::string, std::set<Source>> _sources;
};

}  // namespace Quarnel::Foundation::Utils
