/*
 * Converts text between UTF-8 and UTF-16LE one code point at a time: each loop decodes and
 * validates a sequence, then hands the value to a writer for the other encoding. The writers check
 * nothing themselves, so the loops must refuse bad values first. Errors name the byte where the
 * faulty sequence starts.
 */
#include "engine/io/Utf16.h"

#include <fmt/format.h>
#include <cstdint>

namespace engine {
namespace {

// Low byte first: 0x20AC is written as AC 20.
void PutUnit(std::string& out, std::uint32_t unit) {
  out += static_cast<char>(unit & 0xFF);
  out += static_cast<char>((unit >> 8) & 0xFF);
}

void PutUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // Six bits go into each continuation byte and the rest into the lead: U+20AC becomes E2 82 AC.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

[[noreturn]] void Bad(std::string_view what, std::size_t offset) {
  throw TextEncodingError(fmt::format("Malformed {} text at byte {}", what, offset));
}

}  // namespace

std::string Utf8ToUtf16Le(const std::string& utf8) {
  std::string out;
  // Enough for any input: ASCII doubles in size, and longer sequences grow by less or not at all.
  out.reserve(utf8.size() * 2);
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<std::uint8_t>(utf8[i]);
    int extra = 0;
    std::uint32_t cp = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      cp = lead & 0x07;
    } else {
      Bad("UTF-8", i);
    }
    // The last continuation byte would lie past the end, so the loop below could not read it.
    if (i + static_cast<std::size_t>(extra) >= utf8.size()) Bad("UTF-8", i);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<std::uint8_t>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) Bad("UTF-8", i);
      cp = (cp << 6) | (next & 0x3F);
    }
    // Smallest code point that needs each length, indexed by the number of continuation bytes. It
    // refuses overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes require.
    static constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) Bad("UTF-8", i);
    if (cp >= 0x10000) {
      // The 20 bits left are split into two halves: U+1F600 leaves 0xF600, which gives D83D and
      // DE00.
      cp -= 0x10000;
      PutUnit(out, 0xD800 | (cp >> 10));
      PutUnit(out, 0xDC00 | (cp & 0x3FF));
    } else {
      PutUnit(out, cp);
    }
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::string Utf16LeToUtf8(const std::string& utf16) {
  // An even size also guarantees that unitAt can read the byte after each unit's first.
  if (utf16.size() % 2 != 0) Bad("UTF-16", utf16.size() - 1);
  auto unitAt = [&utf16](std::size_t i) {
    // The cast to an unsigned byte comes first, since a negative char would otherwise spread its
    // sign into the upper bits.
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(utf16[i])) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(utf16[i + 1])) << 8);
  };
  std::string out;
  out.reserve(utf16.size() / 2);
  std::size_t i = 0;
  // Only a mark at the very start is dropped; a later U+FEFF is kept as text.
  if (utf16.size() >= 2 && unitAt(0) == 0xFEFF) i = 2;
  while (i < utf16.size()) {
    std::uint32_t cp = unitAt(i);
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      if (i + 4 > utf16.size()) Bad("UTF-16", i);
      const std::uint32_t low = unitAt(i + 2);
      if (low < 0xDC00 || low > 0xDFFF) Bad("UTF-16", i);
      // Reverses the split: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
      i += 4;
    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
      Bad("UTF-16", i);
    } else {
      i += 2;
    }
    PutUtf8(out, cp);
  }
  return out;
}

}  // namespace engine
