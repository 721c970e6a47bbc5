#include "engine/io/Gzip.h"

#include <zlib.h>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr int kGzipWindow = 15 + 16;  // 15-bit window, gzip header and trailer

}  // namespace

std::string GzipCompress(const std::string& bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw GzipError("Cannot start the gzip compressor");
  }
  std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32, '\0');
  // zlib's interface is not const-correct; it only reads the input.
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  const auto produced = stream.total_out;
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw GzipError("The gzip compressor did not finish");
  out.resize(produced);
  return out;
}

std::string GzipDecompress(const std::string& bytes, std::size_t limit) {
  // The trailer declares the size (modulo 2^32): a stream that declares more than the limit is refused
  // without expanding anything, and the text of one that does not is made in one allocation. A stream that
  // declares less than it holds is still stopped at the limit below.
  std::size_t declared = 0;
  if (limit != std::numeric_limits<std::size_t>::max() && bytes.size() >= 18) {
    for (std::size_t i = 0; i < 4; ++i) {
      declared |= std::size_t{static_cast<unsigned char>(bytes[bytes.size() - 4 + i])} << (8 * i);
    }
    if (declared > limit) {
      throw GzipTooLargeError(
          fmt::format("The gzip data says it expands to {} bytes, more than the {} allowed", declared, limit));
    }
  }
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindow) != Z_OK) throw GzipError("Cannot start the gzip decompressor");
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  std::string out;
  out.reserve(declared);
  char buffer[16384];
  int result = Z_OK;
  while (result != Z_STREAM_END) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    result = inflate(&stream, Z_NO_FLUSH);
    if (result == Z_BUF_ERROR && stream.avail_in == 0) {
      inflateEnd(&stream);
      throw GzipError("The gzip data is cut short");
    }
    if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) {
      const std::string message = stream.msg ? stream.msg : "corrupt data";
      inflateEnd(&stream);
      throw GzipError(fmt::format("Not gzip data: {}", message));
    }
    const std::size_t produced = sizeof buffer - stream.avail_out;
    if (produced > limit - out.size()) {
      inflateEnd(&stream);
      throw GzipTooLargeError(fmt::format("The gzip data expands past the {} bytes allowed", limit));
    }
    out.append(buffer, produced);
  }
  inflateEnd(&stream);
  return out;
}

}  // namespace engine
