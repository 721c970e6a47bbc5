/*
 * Plays the whole game on a simulated device with seeded random input and turns what goes wrong
 * into a report. The constructor draws a setup and writes its configuration; Run then writes the
 * saves, starts the host, repeats Act until the frame budget is spent, and ends with a restart,
 * the menu and a won level. Frames pass through Step, which counts them and throws a MonkeyFailure
 * once the log sink has collected an error, so the input helpers need no checks of their own. The
 * choices come from one generator, so the order of the draws is part of what a seed reproduces.
 */
#include "Monkey.h"

#include "app/Content.h"
#include "app/FirstScene.h"
#include "engine/log/Log.h"
#include "foundation/host/AppVersion.h"
#include "foundation/networking/SimpleAddressProvider.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <stdexcept>

namespace monkey {
namespace {

namespace fs = std::filesystem;
using drive::Json;
using drive::TouchPhase;

// A type of its own lets Run tell a failure that already names its step and frame from other
// exceptions, to which Run adds them.
class MonkeyFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the engine logged: every error since last looked at, and the last lines for a report.
struct LogTail {
  // Only Listen empties this, so a single entry is enough to end the run at the next check.
  std::vector<std::string> errors;
  // At most 25 lines, oldest first, without the debug ones.
  std::deque<std::string> lines;
  bool verbose = false;
};

// One tail for the whole process, because the sink is a lambda without captures and has to find it
// here. Monkeys therefore have to run one after another.
LogTail& Tail() {
  static LogTail tail;
  return tail;
}

// Starts from an empty tail, so that errors of an earlier run in the same process do not count
// against this one.
void Listen(bool verbose) {
  Tail() = LogTail{};
  Tail().verbose = verbose;
  engine::log::SetSink([](engine::log::Level level, std::string_view text) {
    auto& tail = Tail();
    // Indexed by the level's number, so the names must stand in the order of the enum; at throws
    // for a level beyond them.
    static constexpr std::array kNames{"debug", "info", "warning", "error"};
    std::string line = fmt::format("[{}] {}", kNames.at(static_cast<std::size_t>(level)), text);
    if (tail.verbose) std::fprintf(stderr, "%s\n", line.c_str());
    if (level == engine::log::Level::Error) tail.errors.emplace_back(text);
    // Debug lines reach standard error in a verbose run but stay out of the report, where they
    // would push out more telling ones.
    if (level == engine::log::Level::Debug) return;
    tail.lines.push_back(std::move(line));
    if (tail.lines.size() > 25) tail.lines.pop_front();
  });
}

bool Chance(Random& random, double p) { return std::bernoulli_distribution(p)(random); }
// Both ends are included: Between(random, 0, 2) gives 0, 1 or 2. low must not be above high.
int Between(Random& random, int low, int high) { return std::uniform_int_distribution(low, high)(random); }
double Uniform(Random& random, double low, double high) { return std::uniform_real_distribution(low, high)(random); }

// "List/Level 12" gives "Level 12"; a path without a slash comes back whole.
std::string LastName(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Iso(engine::WallTime time) {
  const auto local = time.Local();
  // Rounds down rather than towards zero, so the time of day left over is not negative even before
  // 1970.
  const auto days = std::chrono::floor<std::chrono::days>(local);
  const std::chrono::year_month_day date{days};
  const std::chrono::hh_mm_ss clock{local - days};
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count());
}

// The actions, with their weights; some only make sense in a level.
enum class Action {
  TapButton,
  TapAnywhere,
  Drag,
  Pinch,
  RealMove,
  WrongMove,
  DoubleTap,
  Wait,
  LongWait,
  JumpClock,
  Network,
  Advertising,
  Back,
  Restart,
  Background,
  TwoButtons,
  Shot
};

// The weights are relative, not percentages: Act's distribution divides them by their sum. A zero
// keeps the action from being drawn in that state.
struct Weighted {
  Action action;
  double inMenu;
  double inLevel;
};

// Weights in a menu and in a level.
constexpr std::array kActions{
    Weighted{Action::TapButton, 30, 12},  Weighted{Action::TapAnywhere, 10, 6}, Weighted{Action::Drag, 8, 5},
    Weighted{Action::Pinch, 2, 4},        Weighted{Action::RealMove, 0, 45},    Weighted{Action::WrongMove, 0, 4},
    Weighted{Action::DoubleTap, 2, 3},    Weighted{Action::Wait, 10, 8},        Weighted{Action::LongWait, 1.5, 1.5},
    Weighted{Action::JumpClock, 2, 1.5},  Weighted{Action::Network, 1.5, 1},    Weighted{Action::Advertising, 1.5, 1},
    Weighted{Action::Back, 1.5, 1},       Weighted{Action::Restart, 0.6, 0.6},  Weighted{Action::Background, 1, 0.8},
    Weighted{Action::TwoButtons, 2, 1.5}, Weighted{Action::Shot, 0.15, 0.15},
};

}  // namespace

// random_ reads the seed from options_, not from the moved parameter, so options_ has to stay
// declared before random_ in the class.
Monkey::Monkey(MonkeyOptions options) : options_(std::move(options)), random_(options_.seed) {
  setup_ = DrawSetup(random_, options_.share, options_.variants);
  result_.setup = setup_.Describe();
  // A date that does not parse gives a default WallTime instead of ending the run.
  startAt_ = drive::ParseLocalTime(setup_.now).value_or(engine::WallTime{});
  dataDir_ = options_.work / "data";
  // Makes the work folder too if it is not there, which the configuration file written below
  // needs.
  fs::create_directories(dataDir_);
  configFile_ = options_.work / "config.json";
  std::ofstream(configFile_) << setup_.config.dump(1);
}

Monkey::~Monkey() {
  // The host goes before the sink, so what the game logs while closing still reaches the tail.
  host_.reset();
  engine::log::ResetSink();
}

// Callers note an action before they step its frames, so the last entry of a report is usually the
// action that failed. The deque keeps the last twelve.
void Monkey::Note(std::string action) {
  if (options_.verbose)
    std::fprintf(stderr, "monkey %d @%llu: %s\n", result_.steps, static_cast<unsigned long long>(result_.frames),
                 action.c_str());
  recent_.push_back(fmt::format("{} @{}: {}", result_.steps, result_.frames, std::move(action)));
  if (recent_.size() > 12) recent_.pop_front();
}

void Monkey::Fail(const std::string& what) {
  throw MonkeyFailure(fmt::format("step {} (frame {}): {}", result_.steps, result_.frames, what));
}

// Builds a host from the drawn setup and the phone's kept state. The data folder is the same at
// each start, so a restarted game meets the saves of the one before.
void Monkey::Start() {
  drive::HostSetup setup;
  setup.app.shareDir = options_.share;
  setup.app.options.dataDir = dataDir_;
  setup.app.options.configFile = configFile_;
  setup.app.options.lang = setup_.lang;
  setup.app.options.size = app::ScreenSize{setup_.width, setup_.height};
  // Drawn anew at each start and narrowed to 32 bits, so the game's own seed also follows from the
  // run's seed.
  setup.app.seed = static_cast<std::uint32_t>(random_());
  if (setup_.remote) setup.app.options.remoteUrl = "http://config.glintora.test/remote";
  setup.captureLog = false;
  setup.now = startAt_;
  // If the constructor throws, host_ stays empty, and Run then takes no screenshot.
  try {
    host_ = std::make_unique<drive::GameHost>(setup);
  } catch (const std::exception& error) {
    Fail(std::string("the game does not start: ") + error.what());
  }
  // The device belongs to the host, so the answer can only be set once the host is built, and has
  // to be set again after a restart.
  if (setup_.remote) {
    // The address the game asks, as the desktop's web configuration forms it.
    Quarnel::Foundation::Networking::SimpleAddressProvider address{setup.app.options.remoteUrl};
    address.version = Quarnel::Foundation::AppVersion;
    host_->Device().SetResponse(address.Address(),
                                engine::HttpResponse{.status = 200, .body = setup_.remoteAnswer.dump()});
  }
  // online_, interstitial_ and rewarded_ outlive the host; a new one has to be told of them.
  host_->Set(Json{{"online", online_}, {"interstitial", interstitial_}, {"rewarded", rewarded_}});
}

void Monkey::Restart() {
  // The clock goes on from where it was, as a phone's does.
  const auto now = host_->Device().Now();
  // Seconds away: half the time up to 30, otherwise from one minute to three days, which can cross
  // one or more dates.
  const int away = Chance(random_, 0.5) ? Between(random_, 1, 30) : Between(random_, 60, 3 * 86400);
  // The old game has to be gone before Start builds the next, since both work on the same data
  // folder.
  host_.reset();
  // The offset is carried over, so a time zone set by JumpClock still holds after the restart.
  startAt_ = {now.utc + std::chrono::seconds{away}, now.utcOffset};
  ++result_.restarts;
  Start();
}

// Errors are looked at once, after the whole batch. A failure during Step(600) from frame 1000 is
// reported at frame 1600 when it was logged, but at frame 1000 when a frame threw, because the
// count is raised only after the host returns.
void Monkey::Step(int frames) {
  try {
    host_->Step(frames);
  } catch (const std::exception& error) {
    Fail(std::string("a frame threw: ") + error.what());
  }
  result_.frames += static_cast<std::uint64_t>(frames);
  if (!Tail().errors.empty()) {
    std::string text = "logged errors:";
    for (const auto& error : Tail().errors) text += "\n    " + error;
    Fail(text);
  }
}

// No frame passes here, so touches sent without a Step between them reach the same frame.
void Monkey::Touch(int id, TouchPhase phase, double x, double y) { host_->Touch({id, phase, x, y}); }

// A snapshot of the objects marked pressable; one without the mark counts as not pressable. After
// a Step the list may no longer match the screen.
std::vector<Json> Monkey::Pressables() {
  std::vector<Json> out;
  Json tree = host_->Tree();
  for (auto& object : tree["objects"]) {
    if (object.value("pressable", false)) out.push_back(std::move(object));
  }
  return out;
}

// Looks at pressable and other objects alike and matches part of a path, so ReachMenu can find the
// bar even while something keeps it from being pressed.
bool Monkey::Shows(const std::string& part) {
  const Json tree = host_->Tree();
  for (const auto& object : tree["objects"]) {
    if (object["path"].get<std::string>().find(part) != std::string::npos) return true;
  }
  return false;
}

// Stricter than Shows: no level is open and the collection's button can itself be pressed.
bool Monkey::MenuShows() {
  if (!Board()["level"].is_null()) return false;
  for (const auto& object : Pressables()) {
    if (object["path"].get<std::string>().ends_with("BottomBar/Buttons/Collection")) return true;
  }
  return false;
}

// Buttons of one kind (the collection's many "Level <id>", a calendar's days) count as one choice, so
// that the few others (tabs, settings, hints) are pressed as often.
const Json& Monkey::PickButton(const std::vector<Json>& buttons) {
  std::map<std::string, std::vector<const Json*>> kinds;
  for (const auto& button : buttons) {
    std::string name = LastName(button["path"]);
    // Cut at the first space, underscore, hyphen or digit, so "Level 12" and "Level 7" both become
    // "Level". A name without one of these stays whole.
    name = name.substr(0, name.find_first_of(" _-0123456789"));
    // Pointers into the caller's vector: the returned reference is good only as long as that
    // vector lives.
    kinds[name].push_back(&button);
  }
  auto kind = kinds.begin();
  // First a kind, then a button of it: with forty level buttons and one for settings, the latter
  // is picked half the time. The list must not be empty, or size() - 1 would wrap around; the
  // callers check that.
  std::advance(kind, std::uniform_int_distribution<std::size_t>(0, kinds.size() - 1)(random_));
  const auto& each = kind->second;
  return *each[std::uniform_int_distribution<std::size_t>(0, each.size() - 1)(random_)];
}

void Monkey::TapAt(double x, double y, int framesAfter) {
  Touch(0, TouchPhase::Down, x, y);
  // Now and then the press and the lift reach the same frame.
  const int held = Between(random_, 0, 4);
  if (held > 0) Step(held);
  Touch(0, TouchPhase::Up, x, y);
  Step(framesAfter);
}

// The rect holds x, y, width and height: [100, 40, 60, 20] is tapped at 130,50.
void Monkey::TapObject(const Json& object, int framesAfter) {
  const auto& r = object["rect"];
  const double x = r[0].get<double>() + (r[2].get<double>() / 2);
  const double y = r[1].get<double>() + (r[3].get<double>() / 2);
  Note(fmt::format("tap {} at {:.0f},{:.0f}", object["path"].get<std::string>(), x, y));
  TapAt(x, y, framesAfter);
}

// A finger from star a to star b; points nearer to a third star are skipped, since a touch there would
// take that star.
void Monkey::DrawLine(const Json& board, int a, int b, int moves) {
  struct Star {
    int index;
    double x;
    double y;
  };
  std::vector<Star> open;
  for (const auto& v : board["vertices"]) open.push_back({v["index"], v["x"], v["y"]});
  const auto at = [&](int index) {
    const auto found = std::ranges::find(open, index, &Star::index);
    // Fail does not return, so the iterator is valid below.
    if (found == open.end()) Fail(fmt::format("star {} is not open", index));
    return *found;
  };
  const auto nearest = [&](double x, double y) {
    const auto best = std::ranges::min_element(open, {}, [&](const Star& s) { return std::hypot(s.x - x, s.y - y); });
    return best->index;
  };
  const Star from = at(a);
  const Star to = at(b);
  Touch(0, TouchPhase::Down, from.x, from.y);
  Step(1);
  // Stops short of the end, which is sent after the loop in every case. With moves at 4, t is
  // 0.25, 0.5 and 0.75.
  for (int s = 1; s < moves; ++s) {
    const double t = static_cast<double>(s) / moves;
    const double x = from.x + ((to.x - from.x) * t);
    const double y = from.y + ((to.y - from.y) * t);
    const int there = nearest(x, y);
    // A skipped point costs no frame either; the finger jumps to the next one that is nearest to a
    // or b.
    if (there != a && there != b) continue;
    Touch(0, TouchPhase::Move, x, y);
    Step(1);
  }
  Touch(0, TouchPhase::Move, to.x, to.y);
  Step(1);
  Touch(0, TouchPhase::Up, to.x, to.y);
  Step(Between(random_, 1, 25));
}

void Monkey::Drag(double x0, double y0, double x1, double y1, int moves, bool fling) {
  Touch(0, TouchPhase::Down, x0, y0);
  Step(1);
  // Here the last move lands on the end itself: with moves at 4, t runs 0.25, 0.5, 0.75, 1.
  for (int s = 1; s <= moves; ++s) {
    const double t = static_cast<double>(s) / moves;
    Touch(0, TouchPhase::Move, x0 + ((x1 - x0) * t), y0 + ((y1 - y0) * t));
    Step(1);
  }
  // A drag rests six more frames at its end before the lift, so it lets go at a standstill; a
  // fling lifts one frame after its last move.
  if (!fling) Step(6);
  Touch(0, TouchPhase::Up, x1, y1);
  Step(Between(random_, 1, 20));
}

// from and to are distances from the centre, with the fingers on opposite sides. From 50 to 100,
// they start 100 apart and end 200 apart.
void Monkey::Pinch(double cx, double cy, double from, double to, int moves) {
  // Half a turn covers every direction, because the two fingers lie opposite each other.
  const double angle = Uniform(random_, 0, 3.14159);
  const double dx = std::cos(angle);
  const double dy = std::sin(angle);
  Touch(0, TouchPhase::Down, cx - (dx * from), cy - (dy * from));
  if (Chance(random_, 0.5)) Step(1);  // the second finger a frame later, or in the same frame
  Touch(1, TouchPhase::Down, cx + (dx * from), cy + (dy * from));
  Step(1);
  for (int s = 1; s <= moves; ++s) {
    const double r = from + ((to - from) * s / moves);
    Touch(0, TouchPhase::Move, cx - (dx * r), cy - (dy * r));
    Touch(1, TouchPhase::Move, cx + (dx * r), cy + (dy * r));
    Step(1);
  }
  // Either finger may lift first. Finger 0 is on the minus side and finger 1 on the plus side, so
  // the signs below follow the finger and each lifts where it last was.
  const int first = Between(random_, 0, 1);
  Touch(first, TouchPhase::Up, cx + ((first == 0 ? -dx : dx) * to), cy + ((first == 0 ? -dy : dy) * to));
  // Otherwise both lifts reach the same frame.
  if (Chance(random_, 0.6)) Step(Between(random_, 1, 5));
  Touch(1 - first, TouchPhase::Up, cx + ((first == 0 ? dx : -dx) * to), cy + ((first == 0 ? dy : -dy) * to));
  Step(Between(random_, 1, 10));
}

// Needs at least one missing line; Act sees to that by giving this action no weight when there is
// none.
void Monkey::RealMove(const Json& board) {
  const auto& missing = board["missing"];
  const auto& line = missing[std::uniform_int_distribution<std::size_t>(0, missing.size() - 1)(random_)];
  Note(fmt::format("line {}-{} on {}", line[0].get<int>(), line[1].get<int>(), board["level"].dump()));
  DrawLine(board, line[0], line[1], Between(random_, 2, 12));
  // Counts the lines drawn, whether or not the board took them.
  ++result_.lines;
}

// Joins two open stars at random, which by chance may be a missing line; it is not added to the
// count of real lines.
void Monkey::WrongMove(const Json& board) {
  const auto& stars = board["vertices"];
  if (stars.size() < 2) return;
  std::uniform_int_distribution<std::size_t> any(0, stars.size() - 1);
  const int a = stars[any(random_)]["index"];
  const int b = stars[any(random_)]["index"];
  // The same star drawn twice gives up the step, without a note or a frame.
  if (a == b) return;
  Note(fmt::format("any line {}-{}", a, b));
  DrawLine(board, a, b, Between(random_, 2, 12));
}

// Each case but the time zone's fills in by and what for the shared end, which sets the clock and
// steps a few frames so that the game sees it.
void Monkey::JumpClock() {
  const auto now = host_->Device().Now();
  using std::chrono::seconds;
  seconds by{};
  std::string what;
  switch (Between(random_, 0, 6)) {
    case 0:
      by = seconds{Between(random_, 1, 12) * 3600};
      what = "hours";
      break;
    case 1:
      by = seconds{Between(random_, 1, 4) * 86400 + Between(random_, 0, 86399)};
      what = "days";
      break;
    case 2: {
      // To a few seconds before the month's end, so that the next frames cross it.
      const auto local = now.Local();
      const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(local)};
      const std::chrono::year_month_day_last last{date.year() / date.month() / std::chrono::last};
      // The midnight after the month's last day. From 10 March 12:00 this is 1 April 00:00, a jump
      // of 21 days and 12 hours less 1 to 20 seconds. In the month's last seconds the result can
      // be a small step back.
      const std::chrono::local_seconds end{std::chrono::local_days{last} + std::chrono::days{1}};
      by = std::chrono::duration_cast<seconds>(end - local) - seconds{Between(random_, 1, 20)};
      what = "to the month's end";
      break;
    }
    case 3:
      by = seconds{Between(random_, 25, 70) * 86400};
      what = "weeks";
      break;
    // One minute to two days back, so the game can meet a time earlier than the one it last saw.
    case 4:
      by = -seconds{Between(random_, 60, 2 * 86400)};
      what = "back";
      break;
    case 5: {
      // A journey into another time zone: the same moment, another local time.
      const seconds offset{Between(random_, -12, 14) * 3600};
      host_->Device().SetNow({now.utc, offset});
      Note(fmt::format("time zone {}h", offset.count() / 3600));
      Step(Between(random_, 1, 30));
      // Leaves before the shared end, which would put the old offset back.
      return;
    }
    default:
      by = seconds{Between(random_, 1, 59) * 60};
      what = "minutes";
      break;
  }
  const engine::WallTime then{now.utc + by, now.utcOffset};
  Note(fmt::format("clock {} to {}", what, Iso(then)));
  host_->Device().SetNow(then);
  Step(Between(random_, 1, 60));
}

// Either draw may repeat the present value. The members are kept for the next Start, and no frame
// passes here.
void Monkey::ChangeAdvertising() {
  static const std::vector<std::string> kInterstitial{"none", "shown"};
  static const std::vector<std::string> kRewarded{"none", "earned", "skipped"};
  interstitial_ = kInterstitial[static_cast<std::size_t>(Between(random_, 0, 1))];
  rewarded_ = kRewarded[static_cast<std::size_t>(Between(random_, 0, 2))];
  Note("advertising " + interstitial_ + " / " + rewarded_);
  host_->Set(Json{{"interstitial", interstitial_}, {"rewarded", rewarded_}});
}

// One step: reads the board once, weighs the actions for a menu or a level, draws one and carries
// it out.
void Monkey::Act() {
  const Json board = Board();
  const bool inLevel = !board["level"].is_null();
  const bool canDraw = inLevel && !board["blocked"].get<bool>() && !board["missing"].empty();
  std::vector<double> weights;
  for (const auto& each : kActions) {
    double weight = inLevel ? each.inLevel : each.inMenu;
    // Both line actions are left out when the board is blocked or has no missing line; the others
    // share their weight in proportion.
    if (!canDraw && (each.action == Action::RealMove || each.action == Action::WrongMove)) weight = 0;
    weights.push_back(weight);
  }
  // The drawn index fits kActions because weights holds one entry for each action, in the same
  // order.
  const auto chosen = kActions[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_)];
  const double w = setup_.width;
  const double h = setup_.height;
  // Counted before the action, so that its notes and a failure in it carry this step's number.
  ++result_.steps;
  switch (chosen.action) {
    case Action::TapButton: {
      const auto buttons = Pressables();
      // PickButton cannot take an empty list; a few frames give a transition time to end.
      if (buttons.empty()) {
        Step(Between(random_, 1, 10));
        break;
      }
      TapObject(PickButton(buttons), Between(random_, 1, 40));
      break;
    }
    case Action::TapAnywhere: {
      const double x = Uniform(random_, 0, w - 1);
      const double y = Uniform(random_, 0, h - 1);
      Note(fmt::format("tap at {:.0f},{:.0f}", x, y));
      TapAt(x, y, Between(random_, 1, 30));
      break;
    }
    case Action::Drag: {
      const double x0 = Uniform(random_, 0, w - 1);
      const double y0 = Uniform(random_, 0, h - 1);
      // An end beyond the edge is pulled back to it: with w at 400, a start at 300 and a draw of
      // 250, 550 becomes 399.
      const double x1 = std::clamp(x0 + Uniform(random_, -w, w), 0.0, w - 1);
      const double y1 = std::clamp(y0 + Uniform(random_, -h, h), 0.0, h - 1);
      const bool fling = Chance(random_, 0.5);
      Note(fmt::format("{} {:.0f},{:.0f} to {:.0f},{:.0f}", fling ? "fling" : "drag", x0, y0, x1, y1));
      Drag(x0, y0, x1, y1, Between(random_, 1, 15), fling);
      break;
    }
    case Action::Pinch: {
      // Only the centre is kept off the edges. With w at 400, a centre at 80 and a distance of 160
      // can put a finger at -80, outside the screen.
      const double cx = Uniform(random_, w * 0.2, w * 0.8);
      const double cy = Uniform(random_, h * 0.2, h * 0.8);
      const double from = Uniform(random_, 10, w * 0.4);
      const double to = Uniform(random_, 10, w * 0.4);
      Note(fmt::format("pinch at {:.0f},{:.0f} from {:.0f} to {:.0f}", cx, cy, from, to));
      Pinch(cx, cy, from, to, Between(random_, 2, 20));
      break;
    }
    case Action::RealMove:
      RealMove(board);
      break;
    case Action::WrongMove:
      WrongMove(board);
      break;
    case Action::DoubleTap: {
      double x = Uniform(random_, 0, w - 1);
      double y = Uniform(random_, 0, h - 1);
      // In a level the taps go to an open star rather than to a random point.
      if (inLevel && !board["vertices"].empty()) {
        const auto& stars = board["vertices"];
        const auto& star = stars[std::uniform_int_distribution<std::size_t>(0, stars.size() - 1)(random_)];
        x = star["x"];
        y = star["y"];
      }
      Note(fmt::format("double tap at {:.0f},{:.0f}", x, y));
      TapAt(x, y, Between(random_, 1, 8));
      TapAt(x, y, Between(random_, 1, 30));
      break;
    }
    case Action::Wait:
      // Not noted, since waits would push more telling actions out of the twelve kept.
      Step(Between(random_, 1, 90));
      break;
    case Action::LongWait: {
      const int frames = Between(random_, 600, 4000);
      Note(fmt::format("wait {} frames", frames));
      Step(frames);
      break;
    }
    case Action::JumpClock:
      JumpClock();
      break;
    case Action::Network:
      // The member flips too, so a restart keeps the game offline or online.
      online_ = !online_;
      Note(online_ ? "online" : "offline");
      host_->Set(Json{{"online", online_}});
      Step(Between(random_, 1, 30));
      break;
    case Action::Advertising:
      ChangeAdvertising();
      break;
    case Action::Back:
      Note("back key");
      // The key is held for one frame, so press and release do not fall together.
      host_->Device().InjectKey({engine::Key::Back, true});
      Step(1);
      host_->Device().InjectKey({engine::Key::Back, false});
      Step(Between(random_, 1, 30));
      break;
    case Action::Restart:
      Note("restart");
      Restart();
      Step(Between(random_, 1, 60));
      break;
    case Action::Background: {
      // Away for a while, as a phone's home button sends the game; the clock may have moved meanwhile.
      const int frames = Between(random_, 1, 300);
      Note(fmt::format("background for {} frames", frames));
      // Frames go on while the game is hidden, and an error logged in them fails the run as usual.
      host_->Device().SetVisible(false);
      Step(frames);
      // Steps up to 60 frames of its own, still hidden.
      if (Chance(random_, 0.4)) JumpClock();
      host_->Device().SetVisible(true);
      Step(Between(random_, 1, 30));
      break;
    }
    case Action::TwoButtons: {
      // Two fingers on two buttons in one frame, lifted together or one after the other.
      const auto buttons = Pressables();
      // With fewer than two buttons the step passes without a frame.
      if (buttons.size() < 2) break;
      const Json first = PickButton(buttons);
      // Drawn independently, so both fingers may land on the same button.
      const Json second = PickButton(buttons);
      const auto centre = [](const Json& object) {
        const auto& r = object["rect"];
        return std::pair{r[0].get<double>() + (r[2].get<double>() / 2), r[1].get<double>() + (r[3].get<double>() / 2)};
      };
      const auto [ax, ay] = centre(first);
      const auto [bx, by] = centre(second);
      Note(fmt::format("tap {} and {} together", first["path"].get<std::string>(), second["path"].get<std::string>()));
      Touch(0, TouchPhase::Down, ax, ay);
      Touch(1, TouchPhase::Down, bx, by);
      Step(Between(random_, 1, 3));
      Touch(0, TouchPhase::Up, ax, ay);
      if (Chance(random_, 0.5)) Step(1);
      Touch(1, TouchPhase::Up, bx, by);
      Step(Between(random_, 1, 40));
      break;
    }
    case Action::Shot:
      Note("screenshot");
      // If this throws, it is no MonkeyFailure; Run reports it as the monkey having stopped.
      host_->Shot((options_.work / "shot.png").string());
      break;
  }
}

// One missing line drawn, taking the lines in turn when one is not taken; false when none can be drawn now.
bool Monkey::DrawMissing(const Json& board) {
  if (board["blocked"].get<bool>() || board["missing"].empty()) return false;
  const Json& missing = board["missing"];
  // An unchanged list means that the last line was not taken. The next one is then tried, going
  // round: with three lines, 0, 1, 2, 0. A changed list starts over at its first line.
  if (missing == lastMissing_) {
    attempt_ = (attempt_ + 1) % missing.size();
    // No line is taken: something holds the board (a pop-up, a tutorial that wants its button).
    if (++untaken_ > 8) {
      // Reached after a first try and eight more on the same list. The count starts again, so
      // lines are tried anew once the caller has tapped something away.
      untaken_ = 0;
      return false;
    }
  } else {
    lastMissing_ = missing;
    attempt_ = 0;
    untaken_ = 0;
  }
  // In range: attempt_ is either 0 or a remainder by the size of this same list, which is not
  // empty here.
  const auto& line = missing[attempt_];
  DrawLine(board, line[0], line[1], 10);
  Step(20);  // a press right after a lift on the same star would be a double tap
  ++result_.lines;
  return true;
}

// Taps the way out of whatever shows: a close or back button first, else any button.
bool Monkey::TapWayBack() {
  // The order is the precedence: a Close is tapped before a Back, wherever they stand in the tree.
  // The last part of the path must match in full.
  static const std::vector<std::string> kWayBack{"Close", "Return", "Back", "Continue", "Ok", "OK", "Later", "Skip"};
  const auto buttons = Pressables();
  for (const auto& name : kWayBack) {
    for (const auto& button : buttons) {
      if (LastName(button["path"]) == name) {
        TapObject(button, 30);
        return true;
      }
    }
  }
  // False means that nothing could be pressed and no frame has passed, so a caller that loops has
  // to step frames itself.
  if (buttons.empty()) return false;
  TapObject(PickButton(buttons), 30);
  return true;
}

// The menu is reached once its bar shows outside a level, even under a tutorial's overlay or a pop-up:
// those are the menu's own. A level on the way is finished, and whatever shows on top is left.
void Monkey::ReachMenu() {
  // A limit in frames keeps a screen without a way out from holding the run for ever. It is
  // checked once a round, so it can be overrun a little.
  const std::uint64_t until = result_.frames + 30000;
  int stuck = 0;
  while (result_.frames < until) {
    const Json board = Board();
    if (board["level"].is_null() && Shows("BottomBar/Buttons/Collection")) return;
    if (!board["level"].is_null() && DrawMissing(board)) {
      stuck = 0;
      continue;
    }
    // The board is free and has lines, yet DrawMissing gave up: something else takes the touches,
    // so it is tapped away.
    if (!board["level"].is_null() && !board["missing"].empty() && !board["blocked"].get<bool>()) {
      if (!TapWayBack()) Step(30);
      continue;
    }
    Step(30);
    // A finished level shows its win screen after a moment, and a centring ends.
    if (!board["level"].is_null() && ++stuck < 10) continue;
    // Outside a level this comes after one round; in a level only at the tenth round without a
    // line drawn, after 300 frames.
    stuck = 0;
    TapWayBack();
  }
  std::string shown;
  for (const auto& button : Pressables()) shown += " " + button["path"].get<std::string>();
  Fail("the menu cannot be reached; pressable:" + shown + "; board " + Board().dump());
}

// Starts from wherever the menu stands, opens a level, draws its missing lines and returns at the
// win screen; running out of frames is a failure.
void Monkey::FinishALevel() {
  const std::uint64_t until = result_.frames + 40000;
  int stuck = 0;
  int tries = 0;
  while (result_.frames < until) {
    const Json board = Board();
    if (board["level"].is_null()) {
      stuck = 0;
      // A level button of the collection, or the random level; else what covers them is left, or the
      // list moves on.
      std::vector<Json> levels;
      for (auto& button : Pressables()) {
        const auto name = LastName(button["path"]);
        // A category opens its own list of levels.
        if (name.starts_with("Level ") || name.starts_with("RandomLevel") || name.starts_with("Category ")) {
          levels.push_back(std::move(button));
        }
      }
      // One time in ten the level buttons are passed over, so that the way back or the scrolling
      // also gets a turn.
      if (!levels.empty() && !Chance(random_, 0.1)) {
        TapObject(levels[std::uniform_int_distribution<std::size_t>(0, levels.size() - 1)(random_)], 60);
      } else if (!MenuShows()) {
        if (!TapWayBack()) Step(30);
      } else if (++tries % 4 == 1) {
        // The collection's tab, since another tab may be open, or the way back from a category whose
        // levels are all done.
        for (const auto& button : Pressables()) {
          const auto path = button["path"].get<std::string>();
          // Tries 1, 9, 17 tap the collection's tab and 5, 13, 21 the Return button; the three
          // tries after each scroll.
          if (path.ends_with(tries % 8 == 1 ? "BottomBar/Buttons/Collection" : "/Return")) TapObject(button, 40);
        }
      } else {
        Note("scroll the collection");
        // A slow pull upwards at mid-width, from 70% to 40% of the height, without a fling.
        Drag(setup_.width * 0.5, setup_.height * 0.7, setup_.width * 0.5, setup_.height * 0.4, 8, false);
      }
      continue;
    }
    // Looked for before drawing, since the board still names the level while its win screen shows.
    if (Shows("Level_Complete_")) {
      ++result_.levelsWon;
      return;
    }
    if (DrawMissing(board)) {
      stuck = 0;
    } else if (!board["missing"].empty() && !board["blocked"].get<bool>()) {
      if (!TapWayBack()) Step(30);
    } else {
      Step(30);
      // Whatever stops the lines (a pop-up, a tutorial's message) is answered after a while.
      if (++stuck % 20 == 0) TapWayBack();
    }
  }
  std::string shown;
  for (const auto& button : Pressables()) shown += " " + button["path"].get<std::string>();
  Fail("no level is finished from the menu; pressable:" + shown + "; board " + Board().dump());
}

MonkeyResult Monkey::Run() {
  // Before the saves are written, so that errors logged there are caught as well.
  Listen(options_.verbose);
  try {
    app::RegisterGameScenes();
    WriteSaves(setup_, dataDir_);
    // No frame has passed yet, so Step has not looked at the errors; the tail is checked by hand.
    if (!Tail().errors.empty()) Fail("writing the saves logged " + Tail().errors.front());
    Start();
    Step(2);
    while (result_.frames < options_.frames) Act();
    Note("the ending: a restart, the menu and a level");
    Restart();
    Step(2);
    ReachMenu();
    FinishALevel();
    // Set last: an exception on the way leaves it false.
    result_.ok = true;
  } catch (const MonkeyFailure& failure) {
    // Has to be caught before std::exception, its base, or the step and frame would be written
    // twice.
    result_.failure = failure.what();
  } catch (const std::exception& error) {
    result_.failure =
        fmt::format("step {} (frame {}): the monkey stopped: {}", result_.steps, result_.frames, error.what());
  }
  if (!result_.ok && host_) {
    // What the screen showed, next to the kept saves.
    try {
      // Needs the host still alive, so it comes before the reset below. A screenshot that throws
      // is ignored, so as not to hide the failure itself.
      host_->Shot((options_.work / "failure.png").string());
    } catch (const std::exception&) {
    }
  }
  if (!result_.ok) {
    result_.failure += "\n  the last actions:";
    for (const auto& action : recent_) result_.failure += "\n    " + action;
    result_.failure += "\n  the last log lines:";
    for (const auto& line : Tail().lines) result_.failure += "\n    " + line;
  }
  // The game is closed before the result goes back, since main removes the work folder while this
  // Monkey still exists.
  host_.reset();
  return result_;
}

}  // namespace monkey
