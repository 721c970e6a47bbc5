#pragma once
// Reading a record's fields from JSON with the rules of the save format: integers must be whole numbers in
// range, booleans must be true or false, enumerations are numbers or member names (any case), and null
// leaves a list, a dictionary, a nested record or a string at its default. A wrong type raises
// SaveFormatError naming the key.
#include "save/DateTime.h"
#include "save/SaveErrors.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Quarnel::Pellion::JsonFields {

using Json = nlohmann::ordered_json;

template <class E>
struct EnumName {
  E value;
  const char* name;
};

// The object's member, or nullptr when the key is absent.
const Json* Member(const Json& object, const char* key);
// Raises unless the value is an object.
void RequireObject(const Json& value, std::string_view what);

std::int32_t ToInt(const Json& value, std::string_view key);
bool ToBool(const Json& value, std::string_view key);
std::string ToString(const Json& value, std::string_view key);
DateTime ToDate(const Json& value, std::string_view key);
// Number, or member name ignoring case.
std::int64_t ToEnumNumber(const Json& value, std::string_view key, std::span<const char* const> names,
                          std::span<const std::int64_t> numbers);

void Read(const Json& object, const char* key, std::int32_t& field);
void Read(const Json& object, const char* key, bool& field);
void Read(const Json& object, const char* key, std::string& field);
void Read(const Json& object, const char* key, std::optional<std::string>& field);
void Read(const Json& object, const char* key, DateTime& field);
void Read(const Json& object, const char* key, std::optional<DateTime>& field);
// Appends the array's strings.
void Read(const Json& object, const char* key, std::vector<std::string>& field);

template <class E, std::size_t N>
E ToEnum(const Json& value, std::string_view key, const EnumName<E> (&table)[N]) {
  const char* names[N];
  std::int64_t numbers[N];
  for (std::size_t i = 0; i < N; ++i) {
    names[i] = table[i].name;
    numbers[i] = static_cast<std::int64_t>(table[i].value);
  }
  return static_cast<E>(ToEnumNumber(value, key, names, numbers));
}

template <class E, std::size_t N>
void ReadEnum(const Json& object, const char* key, E& field, const EnumName<E> (&table)[N]) {
  if (const Json* value = Member(object, key)) field = ToEnum(*value, key, table);
}

template <class E, std::size_t N>
const char* NameOf(E value, const EnumName<E> (&table)[N]) {
  for (const auto& entry : table) {
    if (entry.value == value) return entry.name;
  }
  return nullptr;
}

}  // namespace Quarnel::Pellion::JsonFields
