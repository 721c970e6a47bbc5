/*
 * Covers the helpers beneath file storage: compression, text encodings, path checks, atomic writes
 * and a file system that fails on demand. The encoding tests pair known bytes with known results
 * and then feed in damaged input. The file tests use a temporary folder or an in-memory store, so
 * they leave real data alone.
 */
#include "engine/device/FileSystem.h"
#include "engine/io/AtomicWrite.h"
#include "engine/io/Base64.h"
#include "engine/io/FaultyFileSystem.h"
#include "engine/io/Gzip.h"
#include "engine/io/MemoryFileSystem.h"
#include "engine/io/PosixFileSystem.h"
#include "engine/io/Utf16.h"

#include "testkit/TempDir.h"

#include "testkit/GzipOfSpaces.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using engine::IoError;

TEST(Gzip, RoundTripsAndRefusesDamagedStreams) {
  const std::string text = "{\"_style\":\"dunkel \xC3\xA4\"}" + std::string(5000, 'x');
  const std::string packed = engine::GzipCompress(text);
  // 18 bytes are the least a gzip stream can have around its data: a 10 byte header and an 8 byte
  // trailer.
  ASSERT_GE(packed.size(), 18u);
  EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x1F);  // gzip magic, not a bare zlib stream
  EXPECT_EQ(static_cast<unsigned char>(packed[1]), 0x8B);
  EXPECT_EQ(engine::GzipDecompress(packed), text);
  EXPECT_EQ(engine::GzipDecompress(engine::GzipCompress("")), "");

  EXPECT_THROW(engine::GzipDecompress(packed.substr(0, packed.size() / 2)), engine::GzipError);
  // Cuts off just the last four bytes, the length field. The compressed data is whole, so the
  // refusal must come from the incomplete trailer.
  EXPECT_THROW(engine::GzipDecompress(packed.substr(0, packed.size() - 4)), engine::GzipError);
  EXPECT_THROW(engine::GzipDecompress("{\"plain\":1}"), engine::GzipError);
  EXPECT_THROW(engine::GzipDecompress(""), engine::GzipError);
}

// A stream that would expand past the caller's limit is refused, whether its trailer says so or hides it,
// and never expands further than the limit.
TEST(Gzip, AStreamThatExpandsPastTheLimitIsRefused) {
  // 64 MiB. The second argument of GzipOfSpaces counts MiB too, so 2 fits below the limit, while
  // 65 is the smallest whole count above it.
  constexpr std::size_t kLimit = std::size_t{64} << 20;
  const std::string small = testkit::GzipOfSpaces("{}", 2);
  EXPECT_EQ(engine::GzipDecompress(small, kLimit), "{}" + std::string(std::size_t{2} << 20, ' '));
  // 2 GiB of spaces in about 2 MB.
  const std::string huge = testkit::GzipOfSpaces("", 2048);
  // Shows that the input itself is small, so a check on the packed size would not stop it.
  EXPECT_LT(huge.size(), std::size_t{3} << 20);
  EXPECT_THROW(engine::GzipDecompress(huge, kLimit), engine::GzipTooLargeError);
  // Its trailer made to lie about the size: expanding stops at the limit.
  std::string lying = testkit::GzipOfSpaces("", 65);
  // The last four bytes hold the unpacked size, lowest byte first, so the stream now claims 16
  // bytes. The explicit length keeps the zero bytes in the string.
  lying.replace(lying.size() - 4, 4, std::string("\x10\0\0\0", 4));
  EXPECT_THROW(engine::GzipDecompress(lying, kLimit), engine::GzipTooLargeError);
}

TEST(Base64, EncodesAndDecodesEveryPaddingAndRefusesJunk) {
  // One, two and three bytes cover both paddings and none. The last pair has bytes above 0x7F and
  // reaches the slash in the alphabet.
  const struct {
    const char* bytes;
    const char* text;
  } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xff\xfe", "//4="}};
  for (const auto& c : cases) {
    EXPECT_EQ(engine::Base64Encode(c.bytes), c.text);
    EXPECT_EQ(engine::Base64Decode(c.text), std::string(c.bytes));
  }
  // Line breaks inside the text are skipped, as in wrapped Base64.
  EXPECT_EQ(engine::Base64Decode("Zm9v\nYg=="), "foob");
  // In turn: missing padding, padding in the middle, data after padding, a foreign character, and
  // a space inside the text.
  for (const char* bad : {"Zm9", "Zm=v", "Zg==Zg==", "Z!==", "not base64"}) {
    EXPECT_EQ(engine::Base64Decode(bad), std::nullopt) << bad;
  }
}

TEST(Utf16, ConvertsBothWaysWithSurrogatesAndRefusesMalformedText) {
  const std::string utf8 = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8C\x9F";  // A, e-acute, euro, a star beyond the BMP
  // Ten bytes, low byte first: two each for the first three characters and four for the star.
  // U+1F31F less 0x10000 is 0xF31F; its upper bits 0x3C give D83C and its lower ten bits 0x31F
  // give DF1F.
  const std::string utf16("A\0\xE9\0\xAC\x20\x3C\xD8\x1F\xDF", 10);
  EXPECT_EQ(engine::Utf8ToUtf16Le(utf8), utf16);
  EXPECT_EQ(engine::Utf16LeToUtf8(utf16), utf8);
  // The literal is split because a hex escape takes in every hex digit after it: joined, the A
  // would become part of \xFE.
  EXPECT_EQ(engine::Utf16LeToUtf8(std::string("\xFF\xFE"
                                              "A\0",
                                              4)),
            "A");  // byte-order mark dropped

  // Three bytes cannot be whole 16-bit units.
  EXPECT_THROW(engine::Utf16LeToUtf8(std::string("A\0B", 3)), engine::TextEncodingError);
  // A high surrogate followed by an ordinary letter instead of its low half.
  EXPECT_THROW(engine::Utf16LeToUtf8(std::string("\x3C\xD8"
                                                 "A\0",
                                                 4)),
               engine::TextEncodingError);
  // A low surrogate with no high one before it.
  EXPECT_THROW(engine::Utf16LeToUtf8(std::string("\x1F\xDF", 2)), engine::TextEncodingError);
  EXPECT_THROW(engine::Utf8ToUtf16Le("\xC3"), engine::TextEncodingError);
  EXPECT_THROW(engine::Utf8ToUtf16Le("\xC0\x80"), engine::TextEncodingError);      // overlong
  EXPECT_THROW(engine::Utf8ToUtf16Le("\xED\xA0\x80"), engine::TextEncodingError);  // a surrogate
}

TEST(FileSystemPaths, OnlyPathsInsideTheFolderPass) {
  // Dots are refused only when they make up a whole segment, so "..b" and "c..." pass.
  for (const char* good : {"data", "Saves/generalData", "Saves/Puzzles/L 1.2", ".pending-write", "a/..b/c..."}) {
    EXPECT_NO_THROW(engine::CheckRelativePath(good)) << good;
  }
  // Held as std::string so that the embedded zero byte in the last entry survives; a C string
  // would end at "a".
  for (const std::string& bad : std::vector<std::string>{"", "/etc/passwd", "Saves/../x", "..", "./x", "Saves//x",
                                                         "Saves/", "a/.", std::string("a\0b", 3)}) {
    EXPECT_THROW(engine::CheckRelativePath(bad), IoError) << bad;
  }
}

TEST(PosixFileSystem, WritesReplacesListsAndRemovesInsideItsRoot) {
  const testkit::TempDir temp{"glintora-posix-fs"};
  const auto& root = temp.Path();
  engine::PosixFileSystem files(root);

  EXPECT_THROW(files.Write("Saves/a", "x"), IoError);  // no folder yet
  files.CreateDirectories("Saves/Puzzles");
  engine::WriteFileAtomically(files, "Saves/a", "old");
  engine::WriteFileAtomically(files, "Saves/a", "new");
  EXPECT_EQ(files.Read("Saves/a"), "new");
  // The atomic write goes through a pending path, which must be gone once the write has succeeded.
  EXPECT_FALSE(files.Exists(engine::kPendingWritePath));
  EXPECT_EQ(files.List("Saves"), std::vector<std::string>{"a"});
  EXPECT_EQ(files.List("Missing"), std::vector<std::string>{});
  files.Remove("Saves/a");
  files.Remove("Saves/a");  // already gone: no error
  EXPECT_FALSE(files.Exists("Saves/a"));
  EXPECT_THROW(files.Read("Saves/a"), IoError);
  EXPECT_THROW(files.Write("../escape", "x"), IoError);
  // Looks outside the root as well, to show that the refused write left nothing there.
  EXPECT_FALSE(std::filesystem::exists(root.parent_path() / "escape"));
}

TEST(FaultyFileSystem, FailsOnlyTheArmedOperationOrEverythingFromItOn) {
  auto inner = std::make_shared<engine::MemoryFileSystem>();
  engine::FaultyFileSystem files(inner);
  // Arms the second operation: the write of "a" passes, the write of "b" fails halfway and later
  // ones pass again.
  files.Arm(2, engine::FaultyFileSystem::Mode::Fail);
  files.Write("a", "1234");
  EXPECT_THROW(files.Write("b", "1234"), IoError);
  EXPECT_EQ(inner->Read("b"), "12");  // the torn half
  files.Write("c", "1");
  // The failed write counts too. Reads made directly on the inner store do not.
  EXPECT_EQ(files.Operations(), 3);

  // The count carries on from three, so the rename is the fourth operation and every call after it
  // fails as well.
  files.Arm(4, engine::FaultyFileSystem::Mode::Stop);
  EXPECT_THROW(files.Rename("a", "d"), IoError);
  EXPECT_THROW(files.Read("a"), IoError);
  EXPECT_THROW(files.Exists("a"), IoError);
  // Read past the wrapper: the rename was stopped before it touched the store.
  EXPECT_EQ(inner->Read("a"), "1234");
}

}  // namespace
