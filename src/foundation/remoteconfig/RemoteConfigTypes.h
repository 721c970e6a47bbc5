/*
 * Pairs each enum with the table of names that ParseEnumMember searches when a remote value
 * arrives as text. The table also makes the enum a NamedEnum; without it, RemoteValueTypeOf would
 * treat the enum as plain JSON, so a new enum needs its table here.
 */
#pragma once
// The enums that remote values name, with their member names.
#include "foundation/remoteconfig/RemoteValueType.h"

#include <array>
#include <string_view>
#include <utility>

namespace Quarnel::Foundation {

// Zero is what an unanswered lookup leaves, so the member with value 0 is the default in each of
// these enums. The numbers are also accepted from outside, so renumbering changes what a remote
// "1" selects.
enum class CompleteScreenType { Default = 0, Style3D_V1 = 1 };
enum class RateAppVersion { V1 = 0, V2 = 1 };
enum class DailyLevelsOpenType { Free = 0, Rewarded = 1 };
enum class ChallengeScreenType { V1 = 0, V2 = 1 };
enum class CollectionVersion { V1 = 0, V3 = 1 };

template <>
struct EnumMembers<CompleteScreenType> {
  static constexpr std::array values{std::pair{std::string_view{"Default"}, CompleteScreenType::Default},
                                     std::pair{std::string_view{"Style3D_V1"}, CompleteScreenType::Style3D_V1}};
};
template <>
struct EnumMembers<RateAppVersion> {
  static constexpr std::array values{std::pair{std::string_view{"V1"}, RateAppVersion::V1},
                                     std::pair{std::string_view{"V2"}, RateAppVersion::V2}};
};
template <>
struct EnumMembers<DailyLevelsOpenType> {
  static constexpr std::array values{std::pair{std::string_view{"Free"}, DailyLevelsOpenType::Free},
                                     std::pair{std::string_view{"Rewarded"}, DailyLevelsOpenType::Rewarded}};
};
template <>
struct EnumMembers<ChallengeScreenType> {
  static constexpr std::array values{std::pair{std::string_view{"V1"}, ChallengeScreenType::V1},
                                     std::pair{std::string_view{"V2"}, ChallengeScreenType::V2}};
};
// The name and the number differ here: "V3" and "1" both give V3, while "V2" matches nothing.
template <>
struct EnumMembers<CollectionVersion> {
  static constexpr std::array values{std::pair{std::string_view{"V1"}, CollectionVersion::V1},
                                     std::pair{std::string_view{"V3"}, CollectionVersion::V3}};
};

}  // namespace Quarnel::Foundation
