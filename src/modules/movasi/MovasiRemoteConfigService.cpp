/*
 * Answers a request for a remote value by finding the field descriptor of the key and converting
 * that field to the type the caller asked for. The descriptor holds pointers to members, so the
 * same lookup works on the private configuration and on the SDK's. An unknown key fails silently,
 * a failed conversion is also logged, and both leave the target reset.
 */
#include "modules/movasi/MovasiRemoteConfigService.h"

#include "engine/Errors.h"
#include "foundation/logging/HostLogging.h"
#include "modules/movasi/IMovasiSdk.h"

namespace Quarnel::Modules::MovasiSDK {
namespace {
using Foundation::RemoteValueKind;

bool Convert(const MovasiGameConfig& config, const MovasiGameConfig::Field& field,
             const Foundation::RemoteValueOut& value) {
  // A null pointer here means the field is of the other kind, which is how the cases below refuse
  // a mismatch.
  const auto* integer = field.integer != nullptr ? &(config.*field.integer) : nullptr;
  const auto* text = field.text != nullptr ? &(config.*field.text) : nullptr;
  switch (value.type->kind) {
    case RemoteValueKind::Int:
      if (integer == nullptr) return false;
      value.As<std::int32_t>() = *integer;
      return true;
    case RemoteValueKind::String:
      if (text == nullptr) return false;
      value.As<std::string>() = *text;
      return true;
    case RemoteValueKind::Bool:
      if (integer == nullptr) return false;
      // Any nonzero integer reads as true, so 2 does as well as 1.
      value.As<bool>() = *integer != 0;
      return true;
    case RemoteValueKind::Enum:
      // Empty text fails here, while for the JSON kinds below it succeeds and leaves the target as
      // it was reset.
      return text != nullptr && !text->empty() && value.type->enumFromText(*text, value.target);
    case RemoteValueKind::Float:
    case RemoteValueKind::Json:
      if (text == nullptr) return false;
      if (text->empty()) return true;  // null
      try {
        return value.type->fromJson(nlohmann::json::parse(*text), value.target);
      } catch (const nlohmann::json::exception&) {
        return false;
      }
  }
  return false;
}
}  // namespace

MovasiRemoteConfigService::MovasiRemoteConfigService(bool isCustom) {
  if (isCustom) customGameConfig = std::make_unique<MovasiGameConfig>();
}

const MovasiGameConfig& MovasiRemoteConfigService::GetGameConfig() const {
  if (customGameConfig) return *customGameConfig;
  const auto* sdk = MovasiSdk::Instance();
  if (sdk == nullptr) throw engine::InvalidOperationError("The publisher SDK is not installed");
  return sdk->GameConfig();
}

bool MovasiRemoteConfigService::TryGetValue(std::string_view key, const Foundation::RemoteValueOut& value) {
  value.Reset();
  const auto* field = MovasiGameConfig::FindField(key);
  if (field == nullptr) return false;
  if (Convert(GetGameConfig(), *field, value)) return true;
  // Clears whatever the failed conversion may have written before it gave up.
  value.Reset();
  Foundation::HostLog(Foundation::LoggingModules::RemoteConfig,
                      "[MovasiRemoteConfigService] failed to parse value for key {}", key);
  return false;
}

}  // namespace Quarnel::Modules::MovasiSDK
