#pragma once
// Hands an address to the system's browser or store.
#include <string>

namespace engine {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False when the system refused it.
  virtual bool Open(const std::string& url) = 0;
};

}  // namespace engine
