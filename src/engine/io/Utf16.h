#pragma once
// UTF-8 and UTF-16LE conversions. Both raise TextEncodingError on malformed input (a lone surrogate, a
// bad UTF-8 sequence, an odd number of UTF-16 bytes), naming the offset.
#include <stdexcept>
#include <string>

namespace engine {

class TextEncodingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// UTF-16LE bytes, without a byte-order mark.
std::string Utf8ToUtf16Le(const std::string& utf8);
// A leading byte-order mark is dropped.
std::string Utf16LeToUtf8(const std::string& utf16);

}  // namespace engine
