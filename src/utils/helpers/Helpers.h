#pragma once
// Small helpers: the screen's shape and density, unit conversions, string events of animations, the
// Base64 text codec of the legacy save, and functions over lists, vectors and the scene.
#include "engine/animation/Animator.h"
#include "engine/render/CameraView.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Signal.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Node;

}  // namespace engine
namespace engine::ui {
class RectTransform;
}  // namespace engine::ui

namespace Quarnel::Foundation::Utils {

// The screen's shape, computed once when made.
class DeviceInfo {
 public:
  DeviceInfo(int widthPixels, int heightPixels) { UpdateRatioData(widthPixels, heightPixels); }
  bool IsTablet() const { return isTablet_; }
  bool Is9by16() const { return is9by16_; }

 private:
  void UpdateRatioData(int width, int height) {
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    isTablet_ = ratio > 0.7F;
    is9by16_ = std::fabs(0.5622F - ratio) < 0.001F;
  }
  bool isTablet_ = false;
  bool is9by16_ = false;
};

// The screen's density, with 200 dpi for a screen that reports none.
struct DeviceInputInfo {
  static constexpr float DefaultDPI = 200;
  static float PPI(float screenDpi) { return screenDpi > 0 ? screenDpi : DefaultDPI; }
  static float PixelsToInches(float pixels, float screenDpi) { return pixels / PPI(screenDpi); }
  static float InchesToPixels(float inches, float screenDpi) { return inches * PPI(screenDpi); }
  // The same with the running engine's display.
  static float PPI();
  static float PixelsToInches(float pixels) { return pixels / PPI(); }
  static float InchesToPixels(float inches) { return inches * PPI(); }
};

struct MeasurementsConverter {
  static float InchesToCentimeters(float inches) { return inches * 2.54F; }
  static float CentimetersToInches(float centimeters) { return centimeters * 0.3937F; }
};

struct ValidationUtils {
  static bool IsNullOrDestroyed(const engine::Object* target) { return target == nullptr || !target->IsAlive(); }
  template <class T>
  static bool IsNullOrDestroyed(const engine::Ref<T>& target) {
    return !target;
  }
};

// Raises OnEvent with the names that animations send.
class EventNotifier : public engine::Component {
 public:
  void Notify(const std::string& eventName) {
    if (!OnEvent.Empty()) OnEvent.Emit(eventName);
  }
  engine::Signal<const std::string&> OnEvent;
};

// On an animator's node: a clip event "Animator_OnEvent" with an argument relays that argument by name.
class AnimationEventNotifier final : public EventNotifier, public engine::AnimationEventReceiver {
 public:
  AnimationEventNotifier() {
    RegisterAnimationEvent("Animator_OnEvent",
                           [this](const engine::AnimationEvent& event) { Animator_OnEvent(event.argument); });
  }
  // Called by the animations' events.
  void Animator_OnEvent(const std::string& eventName) { Notify(eventName); }
};

// Base64 of UTF-16LE text; no secret is involved. Empty text stays empty.
struct ObfuscationUtils {
  static std::string ObfuscateBase64(const std::string& text);
  // Raises std::runtime_error for text that is not Base64 of UTF-16LE.
  static std::string DeobfuscateBase64(const std::string& text);
};

// The game's random numbers; one generator per run, seeded from the clock unless seeded.
struct GlobalRandom {
  static std::mt19937& Generator();
  static void Seed(std::uint32_t seed) { Generator().seed(seed); }
  // In [0, upper); 0 when upper is not above 0.
  static int Range(int upper) {
    if (upper <= 0) return 0;
    return std::uniform_int_distribution<int>(0, upper - 1)(Generator());
  }
};

struct CollectionExtensions {
  template <class C>
  static bool IsNullOrEmpty(const C* collection) {
    return collection == nullptr || collection->empty();
  }
};

struct ListExtensions {
  template <class T>
  static T First(const std::vector<T>& list) {
    return list.empty() ? T{} : list.front();
  }
  template <class T>
  static T Last(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
  }
  template <class T, class P>
  static T FindFirst(const std::vector<T>& list, P predicate) {
    const auto found = std::ranges::find_if(list, predicate);
    return found != list.end() ? *found : T{};
  }
  template <class T>
  static T RandomObject(const std::vector<T>& list) {
    return list.empty() ? T{} : list[static_cast<std::size_t>(GlobalRandom::Range(static_cast<int>(list.size())))];
  }
  // Fisher-Yates from the last element down.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    if (list.size() <= 1) return;
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
      const int j = GlobalRandom::Range(i + 1);
      std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
  }
  // From the last element to the first; answers how many went.
  template <class T, class P>
  static int RemoveAll(std::vector<T>& list, P predicate) {
    int removed = 0;
    for (auto i = list.size(); i-- > 0;) {
      if (predicate(list[i])) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        ++removed;
      }
    }
    return removed;
  }
  template <class T, class P>
  static std::vector<T> Where(const std::vector<T>& list, P predicate) {
    std::vector<T> matching;
    std::ranges::copy_if(list, std::back_inserter(matching), predicate);
    return matching;
  }
};

struct DictionaryExtensions {
  // The entry at a random position of the map's order, or an empty pair.
  template <class Map>
  static std::pair<typename Map::key_type, typename Map::mapped_type> RandomEntry(const Map& map) {
    if (map.empty()) return {};
    auto it = map.begin();
    std::advance(it, GlobalRandom::Range(static_cast<int>(map.size())));
    return *it;
  }
};

struct Vector2Extensions {
  static glm::vec3 ToVector3(glm::vec2 v) { return {v.x, v.y, 0}; }
  static glm::vec2 Abs(glm::vec2 v) { return {std::fabs(v.x), std::fabs(v.y)}; }
  static float Min(glm::vec2 v) { return std::min(v.x, v.y); }
  static float Max(glm::vec2 v) { return std::max(v.x, v.y); }
};

struct Vector3Extensions {
  static glm::vec2 ToVector2(glm::vec3 v) { return {v.x, v.y}; }
  static glm::vec3 Abs(glm::vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
  static float Min(glm::vec3 v) { return std::min({v.x, v.y, v.z}); }
  static float Max(glm::vec3 v) { return std::max({v.x, v.y, v.z}); }
};

struct GameObjectExtensions {
  // The node's layer, and with `recursively` every descendant's, depth first.
  static void SetLayer(engine::Node& node, int layer, bool recursively);
  static void SetLayer(engine::Node& node, std::string_view layerName, bool recursively);
};

struct TransformExtensions {
  // The scene's name, then "/" and each name from the top ancestor down to the node's own.
  static std::string GetHierarchyPath(const engine::Node& node);
};

struct RectTransformExtensions {
  // The axis-aligned box (min, max) that holds the rectangle's four world corners.
  static std::pair<glm::vec3, glm::vec3> GetWorldBounds(const engine::ui::RectTransform& rect);
  // The screen point of the rectangle's position; false (and zero) without a canvas above it.
  static bool TryGetScreenPosition(const engine::ui::RectTransform& rect, glm::vec2& position);
};

struct AnimatorExtensions {
  static void ResetAllTriggers(engine::Animator& animator);
  static bool HasParameter(const engine::Animator& animator, const std::string& name, engine::ParameterKind kind);
};

struct CameraExtensions {
  // The (width, height) seen at `distance`.
  static glm::vec2 Size(const engine::CameraSettings& camera, float aspect, float distance);
};

}  // namespace Quarnel::Foundation::Utils
