#pragma once
// The game's version, in one place: the web remote configuration is asked with it, the saves' "version"
// file and a legacy save being converted record it, and --version prints it.
namespace Quarnel::Foundation {

inline constexpr const char* AppVersion = "2.0.0";

}  // namespace Quarnel::Foundation
