/*
 * Builds a mesh from the level's model, puts it on a new child node and runs a tween that scales
 * and turns that node into its rest pose. Setup starts the intro, and its end goes through
 * StopAnimation, which emits OnAnimationCompleted.
 */
#include "ui/complete/UILevelCompleteScreenModel.h"

#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "ui/complete/LevelModelMesh.h"

#include <glm/gtc/quaternion.hpp>

#include <exception>

namespace Quarnel::Pellion {

void UILevelCompleteScreenModel::Setup(const std::shared_ptr<const LevelModel>& modelTemplate) {
  if (auto* previous = modelInstance.TryGet()) engine::Destroy(previous);
  modelInstance = nullptr;
  if (!modelTemplate) return;
  std::shared_ptr<engine::Mesh> mesh;
  try {
    mesh = BuildLevelModelMesh(*modelTemplate);
  } catch (const std::exception& error) {
    // On failure modelInstance stays null and this call starts no intro.
    engine::log::Error("{}", error.what());
    return;
  }
  auto* copy = engine::Node::Create("Model", &GetNode());
  auto* renderer = copy->AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(std::move(mesh));
  auto material = std::make_shared<engine::Material>();
  material->shader = std::string(engine::shaders::Lit);
  material->state.blend = engine::BlendMode::Opaque;
  material->state.depthTest = true;
  material->state.depthWrite = true;
  renderer->SetMaterial(std::move(material));
  copy->SetLayerRecursively(GetNode().Layer());
  copy->SetLocalPosition(glm::vec3(0));
  copy->SetLocalScale(glm::vec3(1));
  modelInstance = copy;
  PlayIntro();
}

void UILevelCompleteScreenModel::PlayIntro() {
  if (intro_) intro_->Kill();
  animating_ = true;
  const engine::Ref<UILevelCompleteScreenModel> self = this;
  const auto show = [self](const float& t) {
    auto* node = self ? self->modelInstance.TryGet() : nullptr;
    if (node == nullptr) return;
    // The tween passes linear t and each channel eases it separately. At t = 0.5 OutCubic gives
    // 0.875, which leaves -15 degrees of turn, while OutBack overshoots 1 before it settles.
    const float scale = engine::Evaluate(engine::Ease::OutBack, t);
    node->SetLocalScale(glm::vec3(scale));
    node->SetLocalRotation(glm::angleAxis(glm::radians(-120.0F * (1.0F - engine::Evaluate(engine::Ease::OutCubic, t))),
                                          glm::vec3(0, 1, 0)));
  };
  // Sets scale 0 and -120 degrees at once, so the copy does not wait at full size for the first
  // tween step.
  show(0.0F);
  intro_ = engine::tween::FromTo<float>(0.0F, 1.0F, introSeconds, show);
  intro_->SetEase(engine::Ease::Linear).SetTarget(*this);
  intro_->OnComplete([self] {
    if (self) self->StopAnimation();
  });
}

void UILevelCompleteScreenModel::StopAnimation() {
  if (!animating_) return;
  // Cleared before the signal, so a repeated call returns early and each intro is announced once.
  animating_ = false;
  if (intro_) intro_->Kill();
  intro_.reset();
  OnAnimationCompleted.Emit();
}

void UILevelCompleteScreenModel::OnDestroy() {
  if (intro_) intro_->Kill();
  intro_.reset();
}

}  // namespace Quarnel::Pellion
