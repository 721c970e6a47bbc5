#pragma once
// The enumerations of the dioramas and the interfaces of the handlers that animate them. The element and
// diorama states are the ones the scenes save stores as numbers.
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "save/SceneSaveData.h"

#include <type_traits>

// An animation that brings a visual in; the task ends when it is over or cancelled.
class IShowHandler {
 public:
  virtual ~IShowHandler() = default;
  virtual engine::Task<> Show(engine::CancellationToken token) = 0;
};

// An animation that takes a visual out; the task ends when it is over or cancelled.
class IHideHandler {
 public:
  virtual ~IHideHandler() = default;
  virtual engine::Task<> Hide(engine::CancellationToken token) = 0;
};

// Starts an idle loop at a normalised time offset in [0, 1].
class IIdleHandler {
 public:
  virtual ~IIdleHandler() = default;
  virtual void Idle(float offset) = 0;
};

class ICompleteHandler {
 public:
  virtual ~ICompleteHandler() = default;
  virtual engine::Task<> Complete(engine::CancellationToken token) = 0;
};

namespace Quarnel::Pellion::Scenes {

using Pellion::SceneDioramaElementState;  // Incomplete 0, Next 1, Complete 32768
using Pellion::SceneDioramaState;         // Locked 0, Opened 1, Complete 2

enum class SceneDioramaElementType { Environment = 0, Interactive = 1 };

// Flags: which of a diorama's actions a handler plays.
enum class DioramaAction { None = 0, Open = 1, Complete = 2 };

constexpr DioramaAction operator|(DioramaAction a, DioramaAction b) {
  using U = std::underlying_type_t<DioramaAction>;
  return static_cast<DioramaAction>(static_cast<U>(a) | static_cast<U>(b));
}
constexpr bool HasFlag(DioramaAction value, DioramaAction flag) {
  using U = std::underlying_type_t<DioramaAction>;
  return (static_cast<U>(value) & static_cast<U>(flag)) != 0;
}

// Draws one state of a diorama element.
class IElementStateHandler : public IShowHandler, public IIdleHandler, public IHideHandler {
 public:
  // The element state this handler draws.
  virtual SceneDioramaElementState State() const = 0;
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
  // Announces that a hide is coming; the hide itself follows later.
  virtual void PrepareHide() = 0;
};

// Plays a diorama's opening (the first time it is shown) or its completion (once all its levels are solved).
class IDioramaActionHandler : public ICompleteHandler {
 public:
  virtual DioramaAction Actions() const = 0;
  virtual engine::Task<> Open(engine::CancellationToken token) = 0;
};

}  // namespace Quarnel::Pellion::Scenes
