#pragma once
// The run-time identity of an event type and its chain of base event types.
//
// C++ cannot ask at run time whether one type is usable as another, so an event that derives from another
// event names its direct base: `struct Derived : Base { using Base = Base; };`. Every derived event declares
// its own `Base`; an event without one is a root. The chain lets an assignable subscriber of a base type
// receive a derived event published under its own type.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Quarnel::Foundation {

namespace detail {
template <class T>
inline constexpr char kEventTag = 0;

template <class T>
concept HasEventBase = requires { typename T::Base; };

template <class T>
consteval std::size_t EventChainLength() {
  if constexpr (HasEventBase<T>) {
    using B = typename T::Base;
    static_assert(!std::is_same_v<B, T> && std::is_base_of_v<B, T>, "an event's Base must be a base class");
    return 1 + EventChainLength<B>();
  } else {
    return 1;
  }
}

template <class D, class B>
const void* UpcastEvent(const void* event) {
  return static_cast<const B*>(static_cast<const D*>(event));
}

std::string DemangledName(const std::type_info& info);

template <class T>
std::string EventName() {
  return DemangledName(typeid(T));
}
}  // namespace detail

// One type of the chain, and how to view an event of the chain's first type as it.
struct EventTypeLink {
  const void* tag;
  const void* (*upcast)(const void* event);
};

struct EventType {
  const void* tag;
  std::span<const EventTypeLink> chain;  // the type itself first, then its bases, nearest first
  std::string (*name)();

  // True when an event of this type can be used as the type with `otherTag`.
  bool IsAssignableTo(const void* otherTag) const {
    for (const auto& link : chain) {
      if (link.tag == otherTag) return true;
    }
    return false;
  }
};

namespace detail {
template <class D, class B, std::size_t N>
constexpr void FillEventChain(std::array<EventTypeLink, N>& links, std::size_t index) {
  links[index] = {&kEventTag<B>, &UpcastEvent<D, B>};
  if constexpr (HasEventBase<B>) FillEventChain<D, typename B::Base>(links, index + 1);
}

template <class T>
inline constexpr auto kEventChain = [] {
  std::array<EventTypeLink, EventChainLength<T>()> links{};
  FillEventChain<T, T>(links, 0);
  return links;
}();

template <class T>
inline constexpr EventType kEventType{&kEventTag<T>, kEventChain<T>, &EventName<T>};
}  // namespace detail

template <class T>
constexpr const EventType& EventTypeOf() {
  return detail::kEventType<std::remove_cvref_t<T>>;
}

template <class T>
constexpr const void* EventTagOf() {
  return &detail::kEventTag<std::remove_cvref_t<T>>;
}

}  // namespace Quarnel::Foundation
