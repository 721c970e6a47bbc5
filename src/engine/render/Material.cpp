/*
 * Looks shader parameters up by name with a linear search over a vector. Set replaces a value in
 * place or appends it, so names stay unique and the order of first setting is kept, which equality
 * of two blocks depends on.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

void ShaderParameters::Set(std::string_view name, glm::vec4 value) {
  const auto found = std::ranges::find(values_, name, &Entry::name);
  if (found != values_.end()) {
    found->value = value;
  } else {
    values_.push_back({std::string(name), value});
  }
}

std::optional<glm::vec4> ShaderParameters::Find(std::string_view name) const {
  const auto found = std::ranges::find(values_, name, &Entry::name);
  if (found == values_.end()) return std::nullopt;
  return found->value;
}

float ShaderParameters::FloatOr(std::string_view name, float fallback) const {
  const auto value = Find(name);
  return value ? value->x : fallback;
}

}  // namespace engine
