#pragma once

#include <cstdint>

#include "engine/math.h"

// The game's one palette: a card-room table of green felt and dark wood, ivory dice, gold trim
// and cream lettering, with a blue and an orange side for the two players. Every picture draws
// from these names, and scenes may tint or colour text with them, so the look stays one.
namespace art::palette {

// 0xRRGGBBAA, as the pictures store their pixels.
constexpr engine::Color hex(std::uint32_t rgba) {
  constexpr float kChannel = 255.0f;
  return {float((rgba >> 24) & 0xFFU) / kChannel, float((rgba >> 16) & 0xFFU) / kChannel,
          float((rgba >> 8) & 0xFFU) / kChannel, float(rgba & 0xFFU) / kChannel};
}

constexpr engine::Color withAlpha(engine::Color c, float a) { return {c.r, c.g, c.b, a}; }
constexpr engine::Color mix(engine::Color from, engine::Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}
// Towards white or black by a share, keeping the alpha.
constexpr engine::Color lighter(engine::Color c, float by) {
  return withAlpha(mix(c, {1.0f, 1.0f, 1.0f, 1.0f}, by), c.a);
}
constexpr engine::Color darker(engine::Color c, float by) {
  return withAlpha(mix(c, {0.0f, 0.0f, 0.0f, 1.0f}, by), c.a);
}

// The table.
inline constexpr engine::Color feltLight = hex(0x2E9A5EFF);
inline constexpr engine::Color felt = hex(0x1B7445FF);
inline constexpr engine::Color feltDark = hex(0x0B3D24FF);
inline constexpr engine::Color woodLight = hex(0xB7763FFF);
inline constexpr engine::Color wood = hex(0x7E4622FF);
inline constexpr engine::Color woodDark = hex(0x4A2610FF);
inline constexpr engine::Color leatherLight = hex(0x9A5A31FF);
inline constexpr engine::Color leather = hex(0x6E3919FF);
inline constexpr engine::Color leatherDark = hex(0x3A1A09FF);

// Trim and metals.
inline constexpr engine::Color goldLight = hex(0xFFE58AFF);
inline constexpr engine::Color gold = hex(0xF4B83AFF);
inline constexpr engine::Color goldDark = hex(0xA86F12FF);
inline constexpr engine::Color silverLight = hex(0xEEF1F4FF);
inline constexpr engine::Color silver = hex(0xAEB6BFFF);
inline constexpr engine::Color silverDark = hex(0x69727CFF);

// Dice.
inline constexpr engine::Color ivoryLight = hex(0xFFFFFBFF);
inline constexpr engine::Color ivory = hex(0xF6EEDCFF);
inline constexpr engine::Color ivoryShade = hex(0xD9C9A6FF);
inline constexpr engine::Color pipInk = hex(0x23201DFF);
inline constexpr engine::Color pipMaroon = hex(0x7A1620FF);

// The players' sides and the computer's.
inline constexpr engine::Color playerOne = hex(0x2F80EDFF);
inline constexpr engine::Color playerOneDark = hex(0x1A4E9EFF);
inline constexpr engine::Color playerTwo = hex(0xF2793AFF);
inline constexpr engine::Color playerTwoDark = hex(0xB4471AFF);
inline constexpr engine::Color computer = hex(0x7D5CD6FF);
inline constexpr engine::Color computerDark = hex(0x4B3391FF);

// Buttons that act.
inline constexpr engine::Color ember = hex(0xEE6A3CFF);
inline constexpr engine::Color emberDark = hex(0xC2401FFF);
inline constexpr engine::Color emberDeep = hex(0x7C2410FF);

// Outcomes and powers.
inline constexpr engine::Color win = hex(0x34B35AFF);
inline constexpr engine::Color winDark = hex(0x1D7239FF);
inline constexpr engine::Color loss = hex(0xC7403AFF);
inline constexpr engine::Color lossDark = hex(0x7E211DFF);
inline constexpr engine::Color chipRed = hex(0xD23A3AFF);
inline constexpr engine::Color power = hex(0x8E4FD8FF);
inline constexpr engine::Color powerDark = hex(0x52258FFF);

// Panels laid over the felt, and the text on them.
inline constexpr engine::Color panel = hex(0x0E2A1DFF);
inline constexpr engine::Color panelDeep = hex(0x07170FFF);
inline constexpr engine::Color textCream = hex(0xFFF6E0FF);
inline constexpr engine::Color textGold = hex(0xFFD45CFF);
inline constexpr engine::Color textDark = hex(0x2B1D10FF);
inline constexpr engine::Color textMuted = hex(0xA9C2B2FF);

// Light and shade.
inline constexpr engine::Color white = hex(0xFFFFFFFF);
inline constexpr engine::Color shadow = hex(0x00000073);
inline constexpr engine::Color clear = hex(0x00000000);

}  // namespace art::palette
