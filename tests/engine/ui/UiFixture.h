#pragma once
// A running engine with one canvas on a 1080 x 2160 screen (one canvas unit a pixel, 200 dpi) and
// touches fed to the UI frame by frame. Canvas space has its origin at the screen's centre.
#include "engine/EngineFixture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <deque>
#include <string>

namespace uitest {

using namespace engine;
using namespace engine::ui;

class UiTest : public enginetest::EngineTest {
 protected:
  UiTest() {
    UiSystem::Current().SetScreen({1080, 2160}, 200);
    UiSystem::Current().SetInputSource([this] {
      InputFrame frame;
      if (!input_.empty()) {
        frame = std::move(input_.front());
        input_.pop_front();
      }
      return frame;
    });
    Node* root = Node::Create("Canvas");
    canvas = root->AddComponent<Canvas>();
  }
  ~UiTest() override { EndRun(); }

 public:
  // A rectangle of `size` whose centre is at `centre` in its parent's space (parents centred).
  static RectTransform& Box(const std::string& name, Node& parent, glm::vec2 centre, glm::vec2 size) {
    Node* node = Node::Create(name, &parent);
    RectTransform& rect = RectTransform::Of(*node);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(centre);
    return rect;
  }
  static Image& Picture(const std::string& name, Node& parent, glm::vec2 centre, glm::vec2 size) {
    return *Box(name, parent, centre, size).GetNode().AddComponent<Image>();
  }

 protected:
  Node& Root() { return canvas->GetNode(); }

  // Canvas point to screen pixels (the canvas is centred on the screen).
  static glm::vec2 Screen(glm::vec2 canvasPoint) { return canvasPoint + glm::vec2(540, 1080); }
  void Touch(TouchPhase phase, glm::vec2 canvasPoint, int id = 0) {
    InputFrame frame;
    frame.touches.push_back({id, phase, Screen(canvasPoint), {0, 0}});
    input_.push_back(std::move(frame));
    Frame();
  }
  void Tap(glm::vec2 canvasPoint) {
    Touch(TouchPhase::Began, canvasPoint);
    Touch(TouchPhase::Ended, canvasPoint);
  }

  Canvas* canvas = nullptr;
  std::deque<InputFrame> input_;
};

}  // namespace uitest
