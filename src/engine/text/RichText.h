#pragma once
// Rich-text tags: <color=#RRGGBB> or <color=#RRGGBBAA>, <size=N> (a finite N above 0), <link=id>, each
// closed by its </tag>.
// Tags nest. Anything that is not a well-formed tag stays in the text as written.
#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextSpan {
  std::string text;  // UTF-8
  std::optional<glm::vec4> color;
  std::optional<float> size;
  std::string link;  // empty outside a link
  bool operator==(const TextSpan&) const = default;
};

std::vector<TextSpan> ParseRichText(std::string_view text);

}  // namespace engine
