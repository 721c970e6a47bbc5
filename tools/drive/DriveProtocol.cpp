/*
 * Turns request lines into calls on the host and their results into answers. A line is parsed, its
 * "do" picks the branch, and the field helpers check presence and type before the host is called.
 * Checks and host alike report failure by throwing, and the Handle that takes parsed JSON turns
 * that into an error answer, so the session goes on with the next request.
 */
#include "DriveProtocol.h"

#include <exception>
#include <regex>

namespace drive {
namespace {

// Returns a reference into the request, valid only while the request lives.
const Json& Field(const Json& request, const char* name) {
  auto it = request.find(name);
  if (it == request.end()) throw DriveError(std::string("missing \"") + name + "\"");
  return *it;
}

// Goes by how the number was written: 5 is accepted, 5.0 is refused.
int IntField(const Json& request, const char* name) {
  const auto& value = Field(request, name);
  if (!value.is_number_integer()) throw DriveError(std::string("\"") + name + "\" must be an integer");
  return value.get<int>();
}

double NumberField(const Json& request, const char* name) {
  const auto& value = Field(request, name);
  if (!value.is_number()) throw DriveError(std::string("\"") + name + "\" must be a number");
  return value.get<double>();
}

std::string StringField(const Json& request, const char* name) {
  const auto& value = Field(request, name);
  if (!value.is_string()) throw DriveError(std::string("\"") + name + "\" must be a string");
  return value.get<std::string>();
}

TouchPhase ParsePhase(const std::string& phase) {
  if (phase == "down") return TouchPhase::Down;
  if (phase == "move") return TouchPhase::Move;
  if (phase == "up") return TouchPhase::Up;
  throw DriveError("\"phase\" must be down, move or up");
}

// Goes through every key before the host sees the request, so one bad setting keeps the others
// from being applied.
void CheckSettings(const Json& request) {
  bool any = false;
  for (const auto& [key, value] : request.items()) {
    if (key == "do") continue;
    any = true;
    if (key == "now") {
      // Checks the shape only: 2026-02-30T12:00:00 passes here and is refused by GameHost::Set.
      // Static, so that the pattern is compiled once.
      static const std::regex iso(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2})");
      if (!value.is_string() || !std::regex_match(value.get<std::string>(), iso)) {
        throw DriveError("\"now\" must be a local date-time like 2026-12-26T12:00:00");
      }
    } else if (key == "online") {
      if (!value.is_boolean()) throw DriveError("\"online\" must be true or false");
    } else if (key == "interstitial") {
      // Comparing with a string is unequal for any other JSON type, so a number or null is refused
      // without a type check.
      if (value != "none" && value != "shown") throw DriveError("\"interstitial\" must be none or shown");
    } else if (key == "rewarded") {
      if (value != "none" && value != "earned" && value != "skipped") {
        throw DriveError("\"rewarded\" must be none, earned or skipped");
      }
    } else {
      throw DriveError("unknown setting \"" + key + "\"");
    }
  }
  // "do" does not count, so a request holding nothing else is an error rather than a silent
  // success.
  if (!any) throw DriveError("\"set\" needs now, online, interstitial or rewarded");
}

}  // namespace

// Catches everything derived from std::exception, whether from the checks or from the host, so a
// failed request is answered like any other.
Json DriveSession::Handle(const Json& request) {
  try {
    if (!request.is_object()) throw DriveError("a request is a JSON object");
    const auto what = StringField(request, "do");
    if (what == "step") {
      const int frames = IntField(request, "frames");
      // Zero is allowed: GameHost then runs no frame and just hands over the errors logged so far.
      if (frames < 0 || frames > 1'000'000) throw DriveError("\"frames\" must be 0 to 1000000");
      return host_.Step(frames);
    }
    if (what == "touch") {
      // Braced initialisers are evaluated from left to right, so with several bad fields the
      // answer names the first of id, phase, x and y.
      TouchRequest touch{IntField(request, "id"), ParsePhase(StringField(request, "phase")), NumberField(request, "x"),
                         NumberField(request, "y")};
      host_.Touch(touch);
      return Json::object();
    }
    if (what == "tree") return host_.Tree();
    if (what == "board") return host_.Board();
    if (what == "enter") {
      const auto& level = Field(request, "level");
      if (!level.is_string() && !level.is_number_integer()) throw DriveError("\"level\" must be an id");
      // An id may come as text or as a number: 12 and "12" reach the host as the same string.
      host_.Enter(level.is_string() ? level.get<std::string>() : std::to_string(level.get<long long>()));
      return Json::object();
    }
    if (what == "set") {
      CheckSettings(request);
      host_.Set(request);
      return Json::object();
    }
    if (what == "background" || what == "suspend") {
      const double seconds = NumberField(request, "seconds");
      // Up to a year: enough for any calendar, and no overflow of the clocks.
      if (!(seconds >= 0 && seconds <= 366.0 * 24 * 3600)) throw DriveError("\"seconds\" must be 0 to 31622400");
      // Going to the background runs a frame and so has an answer to pass on; a suspension runs
      // none and is answered with an empty object.
      if (what == "background") return host_.Background(seconds);
      host_.Suspend(seconds);
      return Json::object();
    }
    if (what == "calls") return host_.Calls();
    if (what == "stats") return host_.Stats();
    if (what == "shot") {
      host_.Shot(StringField(request, "file"));
      return Json::object();
    }
    throw DriveError("unknown request \"" + what + "\"");
  } catch (const std::exception& e) {
    return Json{{"error", e.what()}};
  }
}

std::string DriveSession::Handle(std::string_view line) {
  // With exceptions off, malformed text gives a discarded value, which is tested on the next line.
  Json request = Json::parse(line, nullptr, /*allow_exceptions=*/false);
  if (request.is_discarded()) return Json{{"error", "not a JSON line"}}.dump();
  // Texts from the game (its log, its labels) may hold bytes that are not UTF-8: they become U+FFFD, so
  // that the answer stays one valid JSON line.
  return Handle(request).dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace drive
