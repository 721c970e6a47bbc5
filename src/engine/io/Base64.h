#pragma once
// Base64 with the standard alphabet and "=" padding (RFC 4648).
#include <optional>
#include <string>

namespace engine {

std::string Base64Encode(const std::string& bytes);
// Nullopt for text that is not Base64 (wrong characters, wrong length or misplaced padding). White space
// between groups is accepted.
std::optional<std::string> Base64Decode(const std::string& text);

}  // namespace engine
