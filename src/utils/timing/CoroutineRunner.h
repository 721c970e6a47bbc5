#pragma once
// Runs frame-stepped routines on a persistent node: each routine is stepped once a frame in the update
// step until it reports that it has ended, then its completion callback runs.
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace Ferrand::Helpers {

// One step of a routine; false once it has ended.
using Routine = std::function<bool()>;

class CoroutineRunner final : public engine::Component {
 public:
  // The one on the persistent node "CoroutineRunner", made on first use in the run.
  static CoroutineRunner& Instance();
  static void RunTask(Routine routine, std::function<void()> onComplete = {});
  void RunTaskInstance(Routine routine, std::function<void()> onComplete = {});
  std::size_t Running() const { return running_.size(); }

 protected:
  void Update() override;

 private:
  struct Entry {
    Routine routine;
    std::function<void()> onComplete;
  };
  std::vector<Entry> running_;
};

}  // namespace Ferrand::Helpers
