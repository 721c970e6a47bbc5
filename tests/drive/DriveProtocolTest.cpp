/*
 * Feeds request lines to a DriveSession and checks two things: the exact text it answers, and
 * which calls reached the host behind it. A recording host stands in for the game, so no engine
 * runs here. A request goes through the session's checks first and then to one host method, whose
 * JSON or thrown DriveError becomes the answer. The last test swaps in a host whose texts are
 * broken UTF-8.
 */
#include "DriveProtocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using drive::Json;

// Notes the calls that change something as short strings in order of arrival. Tree, Board, Calls
// and Stats only answer and leave no trace in the list.
struct RecordingHost : drive::DriveHost {
  std::vector<std::string> seen;
  Json Step(int frames) override {
    seen.push_back("step " + std::to_string(frames));
    return {{"frame", frames}, {"errors", Json::array()}};
  }
  void Touch(const drive::TouchRequest& t) override {
    // The phase is noted as its enum number, so a "down" for finger 0 reads "touch 0 0".
    seen.push_back("touch " + std::to_string(t.id) + " " + std::to_string(static_cast<int>(t.phase)));
  }
  Json Tree() override { return {{"objects", Json::array()}}; }
  Json Board() override { return {{"level", nullptr}}; }
  void Enter(const std::string& level) override { seen.push_back("enter " + level); }
  void Set(const Json& s) override { seen.push_back("set " + s.dump()); }
  Json Calls() override { return {{"calls", Json::array()}}; }
  Json Stats() override { return {{"objects", 0}}; }
  void Shot(const std::string& file) override {
    // Throws before noting anything, so a refused shot shows up in the answer but not in the list.
    if (file.empty()) throw drive::DriveError("no file");
    seen.push_back("shot " + file);
  }
  Json Background(double seconds) override {
    // Seconds are cut to whole ones for the note: 150.5 sent to Suspend, which does the same,
    // reads "suspend 150".
    seen.push_back("background " + std::to_string(static_cast<int>(seconds)));
    return {{"frame", 1}, {"errors", Json::array()}};
  }
  void Suspend(double seconds) override { seen.push_back("suspend " + std::to_string(static_cast<int>(seconds))); }
};

TEST(DriveProtocol, AnswersEachRequestOrNamesWhatIsWrong) {
  RecordingHost host;
  drive::DriveSession session{host};
  struct Case {
    const char* line;
    const char* answer;
  };
  // Answers are compared as text, so key order counts: "errors" comes before "frame" although the
  // host lists them the other way round.
  const Case cases[] = {
      {R"({"do":"step","frames":3})", R"({"errors":[],"frame":3})"},
      {R"({"do":"touch","id":0,"phase":"down","x":10,"y":20.5})", "{}"},
      {R"({"do":"enter","level":"fox"})", "{}"},
      {R"({"do":"set","online":false,"rewarded":"skipped"})", "{}"},
      {R"({"do":"board"})", R"({"level":null})"},
      {R"({"do":"shot","file":""})", R"({"error":"no file"})"},
      {R"({"do":"step"})", R"({"error":"missing \"frames\""})"},
      {R"({"do":"step","frames":-1})", R"({"error":"\"frames\" must be 0 to 1000000"})"},
      {R"({"do":"touch","id":0,"phase":"hover","x":1,"y":1})", R"({"error":"\"phase\" must be down, move or up"})"},
      {R"({"do":"set","rewarded":"maybe"})", R"({"error":"\"rewarded\" must be none, earned or skipped"})"},
      {R"({"do":"set","now":"tomorrow"})", R"({"error":"\"now\" must be a local date-time like 2026-12-26T12:00:00"})"},
      {R"({"do":"set","volume":3})", R"({"error":"unknown setting \"volume\""})"},
      {R"({"do":"fly"})", R"({"error":"unknown request \"fly\""})"},
      {R"([1,2])", R"({"error":"a request is a JSON object"})"},
      {R"({"do":)", R"({"error":"not a JSON line"})"},
  };
  // Handle also takes a Json, to which a char pointer converts too. The explicit string_view picks
  // the overload that parses text.
  for (const auto& c : cases) EXPECT_EQ(session.Handle(std::string_view{c.line}), c.answer) << c.line;
  // The bad step, touch and set requests must be stopped before the host, so only the four good
  // ones are listed. A set is passed on whole, with its "do" key.
  EXPECT_EQ(host.seen, (std::vector<std::string>{"step 3", "touch 0 0", "enter fox",
                                                 R"(set {"do":"set","online":false,"rewarded":"skipped"})"}));
}

TEST(DriveProtocol, LetsTimePassInTheBackgroundOrSuspended) {
  RecordingHost host;
  drive::DriveSession session{host};
  EXPECT_EQ(session.Handle(std::string_view{R"({"do":"background","seconds":10800})"}), R"({"errors":[],"frame":1})");
  EXPECT_EQ(session.Handle(std::string_view{R"({"do":"suspend","seconds":150.5})"}), "{}");
  EXPECT_EQ(session.Handle(std::string_view{R"({"do":"suspend"})"}), R"({"error":"missing \"seconds\""})");
  EXPECT_EQ(session.Handle(std::string_view{R"({"do":"background","seconds":-1})"}),
            R"({"error":"\"seconds\" must be 0 to 31622400"})");
  EXPECT_EQ(session.Handle(std::string_view{R"({"do":"suspend","seconds":"1h"})"}),
            R"({"error":"\"seconds\" must be a number"})");
  // Neither the request without seconds nor the two with bad ones got through.
  EXPECT_EQ(host.seen, (std::vector<std::string>{"background 10800", "suspend 150"}));
}

// A log line or a text on screen may hold bytes that are not UTF-8 (a damaged save's own bytes in the
// reason it was set aside): the answer is still one valid JSON line, with those bytes replaced.
struct UnreadableTextHost : RecordingHost {
  // Neither 0xFF nor 0xFE can occur anywhere in UTF-8.
  Json Step(int /*frames*/) override {
    return {{"frame", 1}, {"errors", {"Cannot read 'Saves/generalData': \xff\xfe"}}};
  }
  // A lone 0xE9 opens a three-byte sequence that the text ends without finishing.
  Json Tree() override { return {{"objects", {{{"path", "Label"}, {"text", "caf\xe9"}}}}}; }
  // Here the bad byte travels in an exception's message. 0xC3 opens a two-byte sequence, and the
  // quote after it must survive as a quote.
  void Enter(const std::string& level) override { throw drive::DriveError("no level called \"" + level + "\xc3\""); }
};

TEST(DriveProtocol, EveryAnswerIsAValidJsonLineWhateverItsTextsHold) {
  UnreadableTextHost host;
  drive::DriveSession session{host};
  const char* lines[] = {R"({"do":"step","frames":1})", R"({"do":"tree"})", R"({"do":"enter","level":"x"})"};
  for (const char* line : lines) {
    std::string answer;
    // The JSON library's dump throws on invalid UTF-8 unless told to replace it, so an exception
    // here means the bytes went through untreated.
    ASSERT_NO_THROW(answer = session.Handle(std::string_view{line})) << line;
    EXPECT_EQ(answer.find('\n'), std::string::npos) << line;
    // With exceptions off, a failed parse gives a discarded value, so the test can print the
    // answer that broke.
    const Json parsed = Json::parse(answer, nullptr, /*allow_exceptions=*/false);
    EXPECT_FALSE(parsed.is_discarded()) << answer;
  }
  // Each bad byte becomes its own U+FFFD, which is EF BF BD in UTF-8, so two bad bytes give two of
  // them.
  EXPECT_EQ(Json::parse(session.Handle(std::string_view{lines[0]}))["errors"][0],
            "Cannot read 'Saves/generalData': \xef\xbf\xbd\xef\xbf\xbd");
}

}  // namespace
