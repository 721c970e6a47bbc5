#pragma once
// One gzip stream (RFC 1952) at the default compression level.
#include <stdexcept>
#include <string>

namespace engine {

// Raised for data that is not one whole gzip stream; the message says what is wrong.
class GzipError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string GzipCompress(const std::string& bytes);
// The content of the first gzip member; raises GzipError when it is cut short or corrupt.
std::string GzipDecompress(const std::string& bytes);

}  // namespace engine
