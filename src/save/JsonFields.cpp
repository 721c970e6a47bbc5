/*
 * Turns members of a parsed JSON object into typed record fields. Each Read looks its key up with
 * Member, leaves the field alone when the key is absent, and passes a present value to the
 * matching converter. A converter either returns a value of the right type or ends in Wrong, which
 * throws SaveFormatError. Nothing is kept between calls.
 */
#include "save/JsonFields.h"

#include <strings.h>
#include <cmath>
#include <limits>

namespace Quarnel::Pellion::JsonFields {
namespace {

// Marked noreturn so that the converters may end with this call and no return value.
[[noreturn]] void Wrong(std::string_view key, std::string_view expected, const Json& value) {
  throw SaveFormatError(fmt::format("'{}' must be {}, not {}", key, expected, value.dump()));
}

}  // namespace

// The pointer refers into `object`, so it is valid only while that object lives unchanged.
const Json* Member(const Json& object, const char* key) {
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

void RequireObject(const Json& value, std::string_view what) {
  if (!value.is_object()) Wrong(what, "an object", value);
}

std::int32_t ToInt(const Json& value, std::string_view key) {
  constexpr auto kLow = std::numeric_limits<std::int32_t>::min();
  constexpr auto kHigh = std::numeric_limits<std::int32_t>::max();
  // The parser stores a non-negative whole number as unsigned, and is_number_integer is true for
  // that too, so this test comes first. 2147483648 is one above the limit and falls through to
  // Wrong.
  if (value.is_number_unsigned()) {
    if (value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kHigh)) return value.get<std::int32_t>();
  } else if (value.is_number_integer()) {
    const auto n = value.get<std::int64_t>();
    if (n >= kLow && n <= kHigh) return static_cast<std::int32_t>(n);
  } else if (value.is_number_float()) {
    const double d = value.get<double>();
    // 3.0 is accepted as 3 and 3.5 is refused. NaN fails the first comparison and infinity the
    // range, so the cast sees only values that fit.
    if (std::trunc(d) == d && d >= kLow && d <= kHigh) return static_cast<std::int32_t>(d);
  }
  Wrong(key, "a 32-bit integer", value);
}

bool ToBool(const Json& value, std::string_view key) {
  if (!value.is_boolean()) Wrong(key, "true or false", value);
  return value.get<bool>();
}

std::string ToString(const Json& value, std::string_view key) {
  if (!value.is_string()) Wrong(key, "a string", value);
  return value.get<std::string>();
}

DateTime ToDate(const Json& value, std::string_view key) {
  if (value.is_string()) {
    if (auto date = DateTime::ParseIso(value.get<std::string>())) return *date;
  }
  Wrong(key, "a date-time (yyyy-MM-ddTHH:mm:ss)", value);
}

// `names` and `numbers` are parallel: the index of a matching name picks its number. A value given
// as a number is not looked up in `numbers`.
std::int64_t ToEnumNumber(const Json& value, std::string_view key, std::span<const char* const> names,
                          std::span<const std::int64_t> numbers) {
  if (value.is_number_integer() || value.is_number_float()) return ToInt(value, key);
  if (value.is_string()) {
    const auto text = value.get<std::string>();
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (strcasecmp(names[i], text.c_str()) == 0) return numbers[i];
    }
    // A number written as text, as an enumeration key may be.
    try {
      std::size_t used = 0;
      const long long n = std::stoll(text, &used);
      // "12" gives 12, while "12x" is used up only to its second character and is refused. What
      // stoll throws is swallowed so that the final Wrong can name the key.
      if (used == text.size()) return n;
    } catch (const std::exception&) {
    }
  }
  Wrong(key, "a member name or number", value);
}

void Read(const Json& object, const char* key, std::int32_t& field) {
  if (const Json* value = Member(object, key)) field = ToInt(*value, key);
}

void Read(const Json& object, const char* key, bool& field) {
  if (const Json* value = Member(object, key)) field = ToBool(*value, key);
}

void Read(const Json& object, const char* key, std::string& field) {
  if (const Json* value = Member(object, key); value && !value->is_null()) field = ToString(*value, key);
}

void Read(const Json& object, const char* key, std::optional<std::string>& field) {
  if (const Json* value = Member(object, key)) {
    // Null is a value here: it clears the field, whereas an absent key keeps it.
    field = value->is_null() ? std::nullopt : std::optional(ToString(*value, key));
  }
}

void Read(const Json& object, const char* key, DateTime& field) {
  if (const Json* value = Member(object, key)) field = ToDate(*value, key);
}

void Read(const Json& object, const char* key, std::optional<DateTime>& field) {
  if (const Json* value = Member(object, key)) {
    field = value->is_null() ? std::nullopt : std::optional(ToDate(*value, key));
  }
}

void Read(const Json& object, const char* key, std::vector<std::string>& field) {
  const Json* value = Member(object, key);
  if (!value || value->is_null()) return;
  if (!value->is_array()) Wrong(key, "an array", *value);
  for (const Json& item : *value) field.push_back(ToString(item, key));
}

}  // namespace Quarnel::Pellion::JsonFields
