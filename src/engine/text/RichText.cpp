/*
 * Splits tagged text into spans that carry the color, size and link in force. The parser collects
 * plain characters until a valid tag changes the state, then flushes them as a span with the state
 * from before the tag. Rejected tags fall through and are collected as ordinary characters.
 */
#include "engine/text/RichText.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

std::optional<glm::vec4> ParseColor(std::string_view value) {
  if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const auto digits = value.substr(1);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16);
  // from_chars stops at the first character that is not a hex digit, so "#12G456" reads 0x12 and
  // is refused here for its unread rest.
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  // Six digits get full alpha: FF8000 becomes FF8000FF, the color (1, 0.502, 0, 1).
  if (digits.size() == 6) bits = (bits << 8) | 0xFF;
  return glm::vec4((bits >> 24) & 0xFF, (bits >> 16) & 0xFF, (bits >> 8) & 0xFF, bits & 0xFF) / 255.0F;
}

std::optional<float> ParseSize(std::string_view value) {
  float size = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
  // "nan" and "inf" parse as numbers, but no text can be drawn at such a size.
  if (error != std::errc{} || end != value.data() + value.size() || !std::isfinite(size) || size <= 0) {
    return std::nullopt;
  }
  return size;
}

// One stack for each kind of tag, with the innermost value last. Tags of different kinds may
// therefore overlap, as closing one leaves the other stacks alone.
struct State {
  std::vector<glm::vec4> colors;
  std::vector<float> sizes;
  std::vector<std::string> links;
};

// Applies the tag `tag` (without its angle brackets); false when it is not a tag this parser knows.
bool Apply(std::string_view tag, State& state) {
  const auto close = [](auto& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  };
  if (tag == "/color") return close(state.colors);
  if (tag == "/size") return close(state.sizes);
  if (tag == "/link") return close(state.links);
  const auto equals = tag.find('=');
  if (equals == std::string_view::npos) return false;
  const auto name = tag.substr(0, equals);
  auto value = tag.substr(equals + 1);
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  if (name == "color") {
    const auto color = ParseColor(value);
    if (color) state.colors.push_back(*color);
    return color.has_value();
  }
  if (name == "size") {
    const auto size = ParseSize(value);
    if (size) state.sizes.push_back(*size);
    return size.has_value();
  }
  if (name == "link" && !value.empty()) {
    state.links.emplace_back(value);
    return true;
  }
  return false;
}

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text) {
  std::vector<TextSpan> spans;
  State state;
  std::string pending;
  const auto flush = [&] {
    if (pending.empty()) return;
    TextSpan span{std::move(pending), std::nullopt, std::nullopt, {}};
    if (!state.colors.empty()) span.color = state.colors.back();
    if (!state.sizes.empty()) span.size = state.sizes.back();
    if (!state.links.empty()) span.link = state.links.back();
    // A moved-from string has an unspecified value, so it is cleared before being filled again.
    pending.clear();
    // Neighbours with equal style are joined, so a tag pair around nothing does not split the
    // text.
    if (!spans.empty() && spans.back().color == span.color && spans.back().size == span.size &&
        spans.back().link == span.link) {
      spans.back().text += span.text;
    } else {
      spans.push_back(std::move(span));
    }
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      const auto end = text.find('>', i + 1);
      if (end != std::string_view::npos) {
        // Tried on a copy, because the flush still needs the old state for the text before the
        // tag.
        State next = state;
        if (Apply(text.substr(i + 1, end - i - 1), next)) {
          flush();
          state = std::move(next);
          i = end + 1;
          continue;
        }
      }
    }
    // Only the "<" of a rejected tag is taken, so a tag inside it is still found: in
    // "a<b<size=20>" the size applies and "a<b" stays text.
    pending += text[i];
    ++i;
  }
  flush();
  return spans;
}

}  // namespace engine
