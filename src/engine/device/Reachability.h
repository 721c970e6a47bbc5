#pragma once
// Whether the device believes that it can reach the internet (not a promise that a request succeeds).
namespace engine {

class Reachability {
 public:
  virtual ~Reachability() = default;
  virtual bool Online() const = 0;
};

}  // namespace engine
