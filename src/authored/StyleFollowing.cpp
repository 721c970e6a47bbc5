/*
 * Matches the colours of a built tree against the tones of the "default" theme and gives each
 * matching graphic a selector with that tone's value in "default" and in "dark". The match reads
 * the colours set at the time of the call, so a tree must be built and coloured first; Dressed
 * wraps a builder to keep that order.
 */
#include "authored/StyleFollowing.h"

#include "data/styles/StylesSelectors.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/kit/Theme.h"
#include "ui/widgets/UIParticleSystem.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace Quarnel::Pellion::Authored {

namespace {

namespace kit = engine::ui::kit;
using Tone = glm::vec4 kit::Theme::*;

// The order counts: where two tones share a colour, the earlier one decides which role a graphic
// follows.
constexpr std::array<Tone, 8> kTones{&kit::Theme::background, &kit::Theme::card, &kit::Theme::cardRaised,
                                     &kit::Theme::line,       &kit::Theme::text, &kit::Theme::textMuted,
                                     &kit::Theme::onAccent,   &kit::Theme::scrim};

// A night tone, possibly at an opacity of its own: a faint track of the text's tone follows the text.
struct ToneAt {
  Tone tone;
  float opacity = 1;  // relative to the tone's own
};

// A full match, alpha included, wins over a match of red, green and blue alone. In the second pass
// a tone of alpha 0.8 shown at 0.4 gives opacity 0.5.
std::optional<ToneAt> NightToneOf(glm::vec4 color) {
  const kit::Theme& night = kit::GetTheme("default");
  for (const Tone tone : kTones) {
    if (night.*tone == color) return ToneAt{tone};
  }
  for (const Tone tone : kTones) {
    const glm::vec4 exact = night.*tone;
    // The alpha test keeps the division from dividing by zero.
    if (glm::vec3(exact) == glm::vec3(color) && exact.a > 0) return ToneAt{tone, color.a / exact.a};
  }
  return std::nullopt;
}

glm::vec4 InStyle(const char* style, ToneAt at) {
  glm::vec4 color = kit::GetTheme(style).*at.tone;
  // Scales the style's own alpha: opacity 0.5 on a tone of alpha 0.6 gives 0.3.
  if (at.opacity != 1) color.a *= at.opacity;
  return color;
}

}  // namespace

void FollowStyle(engine::Node& root) {
  for (auto* graphic : root.GetComponentsInChildren<engine::ui::Graphic>(true)) {
    // This also lets a second call pass over graphics that the first one matched.
    if (graphic->GetNode().GetComponent<StylesGraphicColorSelector>() != nullptr) continue;
    const std::optional<ToneAt> tone = NightToneOf(graphic->Color());
    if (!tone) continue;
    auto* selector = graphic->GetNode().AddComponent<StylesGraphicColorSelector>();
    selector->styles = {{"default", InStyle("default", *tone)}, {"dark", InStyle("dark", *tone)}};
  }
}

void StyledParticles(engine::Node& node) {
  // Makes a new material per call, so each style keeps its own tint.
  const auto glyphs = [](glm::vec4 tint) {
    auto material = std::make_shared<engine::Material>();
    material->shader = std::string(engine::shaders::Text);
    material->parameters.Set("_Color", tint);
    return material;
  };
  node.AddComponent<UIParticleSystem>();
  auto* selector = node.AddComponent<StylesUIParticleSystemMaterialSelector>();
  selector->styles = {{"default", glyphs(glm::vec4(1))}, {"dark", glyphs(glm::vec4(0.9F, 0.9F, 0.92F, 0.8F))}};
}

engine::TemplateBuilder Dressed(void (*build)(engine::Node& root)) {
  return [build](engine::Node& root) {
    build(root);
    FollowStyle(root);
  };
}

}  // namespace Quarnel::Pellion::Authored
