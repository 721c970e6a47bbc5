#include "authored/StyleFollowing.h"

#include "data/styles/StylesSelectors.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/kit/Theme.h"

#include <array>
#include <optional>

namespace Quarnel::Pellion::Authored {

namespace {

namespace kit = engine::ui::kit;
using Tone = glm::vec4 kit::Theme::*;

constexpr std::array<Tone, 8> kTones{&kit::Theme::background, &kit::Theme::card, &kit::Theme::cardRaised,
                                     &kit::Theme::line,       &kit::Theme::text, &kit::Theme::textMuted,
                                     &kit::Theme::onAccent,   &kit::Theme::scrim};

std::optional<Tone> NightToneOf(glm::vec4 color) {
  const kit::Theme& night = kit::GetTheme("default");
  for (const Tone tone : kTones) {
    if (night.*tone == color) return tone;
  }
  return std::nullopt;
}

}  // namespace

void FollowStyle(engine::Node& root) {
  for (auto* graphic : root.GetComponentsInChildren<engine::ui::Graphic>(true)) {
    if (graphic->GetNode().GetComponent<StylesGraphicColorSelector>() != nullptr) continue;
    const std::optional<Tone> tone = NightToneOf(graphic->Color());
    if (!tone) continue;
    auto* selector = graphic->GetNode().AddComponent<StylesGraphicColorSelector>();
    selector->styles = {{"default", kit::GetTheme("default").**tone}, {"dark", kit::GetTheme("dark").**tone}};
  }
}

engine::TemplateBuilder Dressed(void (*build)(engine::Node& root)) {
  return [build](engine::Node& root) {
    build(root);
    FollowStyle(root);
  };
}

}  // namespace Quarnel::Pellion::Authored
