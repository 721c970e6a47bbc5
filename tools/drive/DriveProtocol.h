#pragma once
// The driver's protocol: one JSON request a line, one JSON answer a line. The session parses and checks
// each request and hands it to a host, which runs the game on the simulated device. Journeys in the
// tests talk to the same host without the text.
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace drive {

using Json = nlohmann::json;

// A request the host cannot serve; answered as {"error": message}.
class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class TouchPhase { Down, Move, Up };

struct TouchRequest {
  int id = 0;
  TouchPhase phase = TouchPhase::Down;
  double x = 0;  // pixels from the top left, as in a screenshot
  double y = 0;
};

class DriveHost {
 public:
  virtual ~DriveHost() = default;
  // Runs `frames` frames; answers {"frame":F,"errors":[...]} with the errors logged since the last step.
  virtual Json Step(int frames) = 0;
  virtual void Touch(const TouchRequest& touch) = 0;
  virtual Json Tree() = 0;
  virtual Json Board() = 0;
  virtual void Enter(const std::string& level) = 0;
  // Any of "now", "online", "interstitial", "rewarded", already checked.
  virtual void Set(const Json& settings) = 0;
  virtual Json Calls() = 0;
  virtual Json Stats() = 0;
  virtual void Shot(const std::string& file) = 0;
  // Time passing as on a phone. Background: the game goes to the background (it hears the pause in one
  // hidden frame), `seconds` pass on the wall clock and the device's clock without a frame, and it comes
  // back (it hears the resume at the next step); answers as Step. Suspend: the process is stopped for
  // `seconds`, with no frame and nothing heard; the next frame finds both clocks moved on.
  virtual Json Background(double seconds) = 0;
  virtual void Suspend(double seconds) = 0;
};

class DriveSession {
 public:
  explicit DriveSession(DriveHost& host) : host_(host) {}
  // Answers one request line, always one line of valid JSON (text that is not UTF-8 is replaced); never
  // throws.
  std::string Handle(std::string_view line);
  Json Handle(const Json& request);

 private:
  DriveHost& host_;
};

}  // namespace drive
