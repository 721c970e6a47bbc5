/*
 * Checks that style selectors give their target the value of the row named after the active style,
 * for a sprite's colour, a reactive colour container and the material of UI particles. Nodes are
 * set up while inactive and activated once their rows are filled in, so that enabling applies the
 * first style. Later ApplyStyle calls on the Director's StylesManager reach the selectors that are
 * enabled. The manager therefore has to be in the Director before a selector is enabled, and one
 * test shows what happens otherwise.
 */
#include "core/Director.h"
#include "data/StylesManager.h"
#include "data/styles/StylesSelectors.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "ui/widgets/UIParticleSystem.h"

#include "engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Quarnel::Pellion;

const glm::vec4 kRed{1, 0, 0, 1};
const glm::vec4 kBlue{0, 0, 1, 1};
const glm::vec4 kGreen{0, 1, 0, 1};

class StylesSelectorTest : public enginetest::EngineTest {
 protected:
  ~StylesSelectorTest() override {
    // The Director is static, so without this reset the styles of one test would still be there in
    // the next.
    Director::Reset();
    EndRun();
  }
};

TEST_F(StylesSelectorTest, FollowsTheActiveStyleWhileEnabled) {
  Director::SetStyles(std::make_shared<StylesManager>("default"));
  engine::Node* node = engine::Node::Create("Line");
  node->SetActive(false);
  auto* sprite = node->AddComponent<engine::SpriteRenderer>();
  // Green is not the "default" row's blue, so the first expectation fails if activation writes
  // nothing.
  sprite->SetColor(kGreen);
  auto* selector = node->AddComponent<StylesSpriteColorSelector>();
  selector->styles = {{"dark", kRed}, {"default", kBlue}, {"dark", kGreen}};
  node->SetActive(true);
  EXPECT_EQ(sprite->Color(), kBlue);

  auto& styles = *Director::Styles();
  styles.ApplyStyle("dark");
  EXPECT_EQ(sprite->Color(), kRed);  // the first of two rows named "dark"
  styles.ApplyStyle("Dark");
  EXPECT_EQ(sprite->Color(), kRed);  // no row of that exact name: unchanged

  // A disabled selector misses the change and the sprite stays red. Enabling it again reads the
  // style active by then, "default", and gives blue.
  selector->SetEnabled(false);
  styles.ApplyStyle("default");
  EXPECT_EQ(sprite->Color(), kRed);
  selector->SetEnabled(true);
  EXPECT_EQ(sprite->Color(), kBlue);
}

TEST_F(StylesSelectorTest, ASelectorEnabledBeforeTheManagerAppliesNothing) {
  engine::Node* node = engine::Node::Create("Early");
  node->SetActive(false);
  auto* sprite = node->AddComponent<engine::SpriteRenderer>();
  sprite->SetColor(kGreen);
  node->AddComponent<StylesSpriteColorSelector>()->styles = {{"default", kBlue}};
  node->SetActive(true);
  // The selector was enabled while the Director had no styles and doesn't catch up later: neither
  // the manager's arrival nor the change to "default" turns the green to blue.
  Director::SetStyles(std::make_shared<StylesManager>("dark"));
  Director::Styles()->ApplyStyle("default");
  EXPECT_EQ(sprite->Color(), kGreen);

  engine::Node* bare = engine::Node::Create("NoTarget");  // no renderer: styles are ignored
  bare->AddComponent<StylesSpriteColorSelector>()->Apply("default");
}

TEST_F(StylesSelectorTest, TheReactiveSelectorDrivesItsAuthoredContainer) {
  Director::SetStyles(std::make_shared<StylesManager>("dark"));
  engine::Node* node = engine::Node::Create("LineColour");
  node->SetActive(false);
  auto* container = node->AddComponent<Quarnel::Foundation::UI::ReactiveColorContainer>();
  auto* selector = node->AddComponent<StylesReactiveColorContainerSelector>();
  selector->_styles = {{"default", kBlue}, {"dark", kRed}};
  selector->_target = container;
  node->SetActive(true);
  EXPECT_EQ(container->Value(), kRed);
  Director::Styles()->ApplyStyle("default");
  EXPECT_EQ(container->Value(), kBlue);
}

// A UI particle system's particles, those it has when the style changes, take the style's material.
TEST_F(StylesSelectorTest, TheUIParticleSelectorGivesItsSystemsParticlesTheStylesMaterial) {
  Director::SetStyles(std::make_shared<StylesManager>("dark"));
  // The materials differ in their tint alone, which is enough to tell them apart when they are
  // compared by value.
  const auto tinted = [](glm::vec4 tint) {
    auto material = std::make_shared<engine::Material>();
    material->shader = "Engine/UI";
    material->parameters.Set("_Color", tint);
    return material;
  };
  const auto night = tinted(kBlue);
  const auto dark = tinted(kRed);
  engine::Node* node = engine::Node::Create("Sparkles");
  node->SetActive(false);
  auto* system = node->AddComponent<UIParticleSystem>();
  auto* first = engine::Node::Create("Spark1", node)->AddComponent<engine::ui::Image>();
  auto* selector = node->AddComponent<StylesUIParticleSystemMaterialSelector>();
  selector->styles = {{"default", night}, {"dark", dark}};
  node->SetActive(true);
  EXPECT_EQ(system->GetMaterial(), dark);
  // The system is compared by pointer, since it returns the shared material, but the image by
  // value.
  EXPECT_EQ(first->GetMaterial(), *dark);
  // This particle is made after "dark" was applied, so the change to "default" is what brings it a
  // style's material, and the older particle must change with it.
  auto* second = engine::Node::Create("Spark2", node)->AddComponent<engine::ui::Image>();
  Director::Styles()->ApplyStyle("default");
  EXPECT_EQ(first->GetMaterial(), *night);
  EXPECT_EQ(second->GetMaterial(), *night);
}

}  // namespace
