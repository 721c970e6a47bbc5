#pragma once
// A gzip stream that expands to a given text followed by many mebibytes of spaces, made in a moment: one
// mebibyte of spaces is deflated once, ended by a full flush (byte-aligned, nothing refers back past it),
// and those bytes are repeated. A damaged save of a few megabytes that would expand to gigabytes.
#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace testkit {

inline std::string GzipOfSpaces(const std::string& head, std::uint64_t mebibytes) {
  const std::string chunk(std::size_t{1} << 20, ' ');
  z_stream stream{};
  if (deflateInit2(&stream, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::runtime_error("deflate");
  const auto flushed = [&stream](const std::string& in, int flush) {
    std::string out(deflateBound(&stream, static_cast<uLong>(in.size())) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, flush);
    out.resize(out.size() - stream.avail_out);
    return out;
  };
  const std::string headBlock = flushed(head, Z_FULL_FLUSH);
  const std::string spacesBlock = flushed(chunk, Z_FULL_FLUSH);
  const std::string end = flushed("", Z_FINISH);
  deflateEnd(&stream);

  std::string gzip("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
  gzip += headBlock;
  gzip.reserve(gzip.size() + (spacesBlock.size() * mebibytes) + end.size() + 8);
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(head.data()), static_cast<uInt>(head.size()));
  const uLong chunkCrc = crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), static_cast<uInt>(chunk.size()));
  for (std::uint64_t i = 0; i < mebibytes; ++i) {
    gzip += spacesBlock;
    crc = crc32_combine(crc, chunkCrc, static_cast<z_off_t>(chunk.size()));
  }
  gzip += end;
  const std::uint64_t size = head.size() + (mebibytes << 20);
  for (const std::uint64_t word : {std::uint64_t{crc}, size}) {
    for (int byte = 0; byte < 4; ++byte) gzip.push_back(static_cast<char>((word >> (8 * byte)) & 0xFF));
  }
  return gzip;
}

}  // namespace testkit
