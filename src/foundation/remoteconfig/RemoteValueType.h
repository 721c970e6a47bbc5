#pragma once
// What a remote-configuration lookup asks for, as one descriptor per requested C++ type, so that the
// services can take any type through one virtual call. Requested types: bool, int, float, std::string,
// enums that list their members (EnumMembers), and anything nlohmann::json can read (records, lists, maps;
// std::optional<T> reads JSON null as nullopt).
#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Quarnel::Foundation {

// Specialize for an enum that remote values name: `static constexpr std::array values{std::pair{"V1", E::V1}, ...}`.
template <class E>
struct EnumMembers;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumMembers<E>::values; };

// A member by its exact name, or by its numeric value written as decimal text.
template <NamedEnum E>
std::optional<E> ParseEnumMember(std::string_view text) {
  for (const auto& [name, value] : EnumMembers<E>::values) {
    if (name == text) return value;
  }
  long long number = 0;
  const auto* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data() + (!text.empty() && text[0] == '+'), end, number);
  if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
  return static_cast<E>(number);
}

template <NamedEnum E>
std::string_view EnumMemberName(E value) {
  for (const auto& [name, member] : EnumMembers<E>::values) {
    if (member == value) return name;
  }
  return {};
}

enum class RemoteValueKind { Bool, Int, Float, String, Enum, Json };

struct RemoteValueType {
  RemoteValueKind kind;
  void (*reset)(void* out);
  // Enum: from a member name or numeric text; from a number.
  bool (*enumFromText)(std::string_view text, void* out) = nullptr;
  bool (*enumFromNumber)(long long number, void* out) = nullptr;
  // Reads a JSON value of exactly the requested shape; false (never throws) when it does not fit.
  bool (*fromJson)(const nlohmann::json& json, void* out) = nullptr;
};

namespace detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
bool ReadJson(const nlohmann::json& json, void* out) {
  try {
    auto& target = *static_cast<T*>(out);
    if constexpr (IsOptional<T>::value) {
      if (json.is_null()) {
        target.reset();
      } else {
        target = json.get<typename T::value_type>();
      }
    } else {
      target = json.get<T>();
    }
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

template <NamedEnum E>
bool ReadEnumJson(const nlohmann::json& json, void* out) {
  if (json.is_string()) {
    const auto member = ParseEnumMember<E>(json.get_ref<const std::string&>());
    if (member) *static_cast<E*>(out) = *member;
    return member.has_value();
  }
  if (json.is_number_integer()) {
    *static_cast<E*>(out) = static_cast<E>(json.get<long long>());
    return true;
  }
  return false;
}

template <class T>
constexpr RemoteValueType MakeRemoteValueType() {
  auto reset = [](void* out) { *static_cast<T*>(out) = T{}; };
  if constexpr (std::is_same_v<T, bool>) {
    return {RemoteValueKind::Bool, reset, nullptr, nullptr, &ReadJson<T>};
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    return {RemoteValueKind::Int, reset, nullptr, nullptr, &ReadJson<T>};
  } else if constexpr (std::is_same_v<T, float>) {
    return {RemoteValueKind::Float, reset, nullptr, nullptr, &ReadJson<T>};
  } else if constexpr (std::is_same_v<T, std::string>) {
    return {RemoteValueKind::String, reset, nullptr, nullptr, &ReadJson<T>};
  } else if constexpr (NamedEnum<T>) {
    return {RemoteValueKind::Enum, reset,
            [](std::string_view text, void* out) {
              const auto member = ParseEnumMember<T>(text);
              if (member) *static_cast<T*>(out) = *member;
              return member.has_value();
            },
            [](long long number, void* out) {
              *static_cast<T*>(out) = static_cast<T>(number);
              return true;
            },
            &ReadEnumJson<T>};
  } else {
    return {RemoteValueKind::Json, reset, nullptr, nullptr, &ReadJson<T>};
  }
}

template <class T>
inline constexpr RemoteValueType kRemoteValueType = MakeRemoteValueType<T>();
}  // namespace detail

template <class T>
constexpr const RemoteValueType& RemoteValueTypeOf() {
  return detail::kRemoteValueType<T>;
}

// A requested value being filled in: its type and where it goes.
struct RemoteValueOut {
  const RemoteValueType* type;
  void* target;

  void Reset() const { type->reset(target); }
  template <class T>
  T& As() const {
    return *static_cast<T*>(target);
  }
};

}  // namespace Quarnel::Foundation
