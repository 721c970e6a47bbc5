/*
 * Builds each colour table once, on the first request, and hands out references to it, so a caller
 * can keep the reference and need not copy the table.
 */
#include "engine/ui/kit/Theme.h"

namespace engine::ui::kit {

namespace {

Theme NightSky() {
  Theme t;
  t.name = "default";
  t.background = Hex(0x14123A);
  t.card = Hex(0x221F55);
  t.cardRaised = Hex(0x2D2A6B);
  t.line = Hex(0xC8CBF5, 0.35F);
  t.text = Hex(0xF3F1FF);
  t.textMuted = Hex(0xA7A4D9);
  t.accent = Hex(0xFF7526);
  t.onAccent = Hex(0x1A1333);
  t.scrim = Hex(0x07061A, 0.72F);
  return t;
}

Theme NearBlack() {
  // Starting from the night table keeps what is not set below, the accent and all the sizes and
  // durations, the same in both styles.
  Theme t = NightSky();
  t.name = "dark";
  t.background = Hex(0x0A0A0E);
  t.card = Hex(0x16161D);
  t.cardRaised = Hex(0x1F1F29);
  t.line = Hex(0x9C9CB4, 0.3F);
  t.text = Hex(0xEDEDF3);
  t.textMuted = Hex(0x8C8C9C);
  t.onAccent = Hex(0x140E0A);
  t.scrim = Hex(0x000000, 0.75F);
  return t;
}

}  // namespace

const Theme& GetTheme(std::string_view style) {
  static const Theme night = NightSky();
  static const Theme dark = NearBlack();
  return style == "dark" ? dark : night;
}

}  // namespace engine::ui::kit
