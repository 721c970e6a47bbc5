#pragma once
// Small components shared by the screens: safe-area fitting, progress display, colour adapters, a
// reactive colour, and clickable links in labels.
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <string>
#include <vector>

namespace UIFlow {

// Shrinks the target by the parts of the screen that notches and bars cover.
class SafeAreaHelper final : public engine::Component {
 public:
  void ValidateRect();
  // `safe` is the uncovered part of a screen of `screen` pixels.
  void SetLayout(const engine::PixelRect& safe, glm::ivec2 screen);

  engine::Ref<engine::ui::RectTransform> target;
  bool invokeInAwake = true;

 protected:
  void Awake() override {
    if (invokeInAwake) ValidateRect();
  }
};

// Moves (and optionally shrinks) its targets when the safe area's bottom edge is above 0.
class SafeAreaRectsController final : public engine::Component {
 public:
  void ApplySafeArea();

  std::vector<engine::Ref<engine::ui::RectTransform>> targetRects;
  bool changeAnchorPosition = true;
  float deltaY = 0;
  bool topElement = true;
  bool changeSizeDelta = false;
  glm::vec2 sizeDeltaModify{0, 0};
  engine::Signal<> onAppliedSafeArea;

 protected:
  void Awake() override;
};

}  // namespace UIFlow

namespace Quarnel::Foundation::UI {

class IProgressHandler {
 public:
  virtual ~IProgressHandler() = default;
  virtual void SetProgress(float current, float target) = 0;
};

class BaseProgressHandler : public engine::Component, public IProgressHandler {};

class BasicImageProgressHandler final : public BaseProgressHandler {
 public:
  void SetProgress(float current, float target) override;
  engine::Ref<engine::ui::Image> _image;
};

enum class RoundType { None = 0, RoundToInt = 1, CeilToInt = 2, FloorToInt = 3 };

class BasicLabelProgressHandler final : public BaseProgressHandler {
 public:
  void SetProgress(float current, float target) override;
  static std::string Format(float current, float target, RoundType roundType);
  engine::Ref<engine::ui::Label> _label;
  RoundType _roundType = RoundType::RoundToInt;
};

template <class T>
class IGetter {
 public:
  virtual ~IGetter() = default;
  virtual T Get() const = 0;
};
template <class T>
class ISetter {
 public:
  virtual ~ISetter() = default;
  virtual void Set(const T& value) = 0;
};
template <class T>
class IProperty : public IGetter<T>, public ISetter<T> {};
template <class T>
class IReactiveGetter : public IGetter<T> {
 public:
  engine::Signal<const T&> OnUpdated;
};
template <class T>
class IReactiveProperty : public IReactiveGetter<T>, public ISetter<T> {};

// The colour of another component.
class ColorAdapter : public engine::Component, public IProperty<glm::vec4> {
 public:
  glm::vec4 Value() const { return Get(); }
  void SetValue(const glm::vec4& value) { Set(value); }
};

class GraphicColorAdapter final : public ColorAdapter {
 public:
  glm::vec4 Get() const override { return target ? target->Color() : glm::vec4(1); }
  void Set(const glm::vec4& value) override {
    if (target) target->SetColor(value);
  }
  engine::Ref<engine::ui::Graphic> target;
};

class SpriteRendererColorAdapter final : public ColorAdapter {
 public:
  glm::vec4 Get() const override { return target ? target->Color() : glm::vec4(1); }
  void Set(const glm::vec4& value) override {
    if (target) target->SetColor(value);
  }
  engine::Ref<engine::SpriteRenderer> target;
};

// A colour that tells its listeners on every Set, also when it does not change.
class ReactiveColorContainer final : public engine::Component, public IReactiveProperty<glm::vec4> {
 public:
  glm::vec4 Value() const { return value_; }
  glm::vec4 Get() const override { return value_; }
  void Set(const glm::vec4& value) override {
    value_ = value;
    OnUpdated.Emit(value_);
  }

 private:
  glm::vec4 value_{1, 1, 1, 1};
};

// Opens the link under a click on its label as a URL.
class OpenHyperlinks final : public engine::Component, public engine::ui::PointerReceiver {
 public:
  std::uint8_t PointerKinds() const override { return engine::ui::kPointerClick; }
  void OnPointerClick(const engine::ui::PointerEvent& e) override;
};

}  // namespace Quarnel::Foundation::UI
