#pragma once
// The legacy save: one file "data" holding the Base64 text of the UTF-16LE bytes of one compact JSON
// object. Kept as JSON: its members are read by name, brought up to the last legacy format in place and
// converted into the current records.
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace Quarnel::Pellion::V1 {

using Json = nlohmann::ordered_json;

inline constexpr const char* kDataPath = "data";

// A legacy file that cannot be read: not Base64, not UTF-16, not a JSON object, or a member of the wrong type.
class LegacyFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A new legacy inventory: every member the game reads, with its default.
Json DefaultInventory();
// The file's bytes to the JSON object, as written.
Json Decode(const std::string& bytes);
// The file's bytes for an inventory.
std::string Encode(const Json& inventory);
// Checks the members the game reads and fills the absent ones with their defaults; tutorial counts are
// keyed by member name and daily stars are numbers afterwards. Members it does not know stay as they are.
Json Normalize(const Json& decoded);
// Runs the in-format steps that the saved version calls for, then sets the version to `appVersion`.
// Raises BadVersionError for a saved version that is not numeric.
void ApplySteps(Json& inventory, const std::string& appVersion);

}  // namespace Quarnel::Pellion::V1
