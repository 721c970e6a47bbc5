#pragma once
// One gzip stream (RFC 1952) at the default compression level.
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine {

// Raised for data that is not one whole gzip stream; the message says what is wrong.
class GzipError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string GzipCompress(const std::string& bytes);
// The content would be larger than the caller allows.
class GzipTooLargeError : public GzipError {
 public:
  using GzipError::GzipError;
};

// The content of the first gzip member; raises GzipError when it is cut short or corrupt, and
// GzipTooLargeError as soon as it is known to be larger than `limit` bytes: from the size that the
// trailer declares, or while expanding, so that no more than `limit` bytes are ever made.
std::string GzipDecompress(const std::string& bytes, std::size_t limit = std::numeric_limits<std::size_t>::max());

}  // namespace engine
