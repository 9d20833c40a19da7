/*
 * Holds the shared colours as compile-time constants, written as red, green and blue hex pairs, so
 * that drawing code picks a tone by name and a change here reaches every picture that uses it.
 */
#pragma once

#include "tools/artgen/canvas.h"

// The set's colours: warm earth, steel and leather, red and blue for the two sides.
namespace artgen::palette {

// A very dark brown, not black: 42, 31, 26.
inline constexpr Rgba OUTLINE = Rgba::hex(0x2a1f1a);
inline constexpr Rgba OUTLINE_SOFT = Rgba::hex(0x4a3a30);
// Pictures the game tints are drawn in these greys, so the tint gives the colour.
inline constexpr Rgba TINT_LIGHT = Rgba::hex(0xf0f0f0);
// The three tint greys have equal channels, so they carry brightness but no hue of their own. They
// step down from 240 through 200 to 154 of 255.
inline constexpr Rgba TINT_MID = Rgba::hex(0xc8c8c8);
inline constexpr Rgba TINT_DARK = Rgba::hex(0x9a9a9a);

inline constexpr Rgba STEEL = Rgba::hex(0xb4bcc4);
inline constexpr Rgba DARK_IRON = Rgba::hex(0x5a5e66);
inline constexpr Rgba LEATHER = Rgba::hex(0x8a5a36);
inline constexpr Rgba WOOD = Rgba::hex(0x9a6a3c);
inline constexpr Rgba DARK_WOOD = Rgba::hex(0x5c3c22);
inline constexpr Rgba GOLD = Rgba::hex(0xe0b040);
inline constexpr Rgba CLOTH = Rgba::hex(0xd8c8a8);
inline constexpr Rgba STONE = Rgba::hex(0x9a948a);
inline constexpr Rgba BLOOD = Rgba::hex(0xa01818);
// Brighter than BLOOD, with a red of 208 against 160, so the two reds stay distinct.
inline constexpr Rgba TEAM_RED = Rgba::hex(0xd04030);
inline constexpr Rgba TEAM_BLUE = Rgba::hex(0x3a78d0);
inline constexpr Rgba TEAM_GREEN = Rgba::hex(0x50b040);
inline constexpr Rgba SELECT_GOLD = Rgba::hex(0xf4c850);
inline constexpr Rgba EYE = Rgba::hex(0x202020);

inline constexpr Rgba GRASS = Rgba::hex(0x8aa055);
// The _DARK and _DEEP tones lower all three channels of their base colour: GRASS goes from 138,
// 160, 85 to 106, 132, 64.
inline constexpr Rgba GRASS_DARK = Rgba::hex(0x6a8440);
inline constexpr Rgba FOREST = Rgba::hex(0x4f7a3a);
inline constexpr Rgba FOREST_DARK = Rgba::hex(0x355a2a);
inline constexpr Rgba SAND = Rgba::hex(0xd8c28a);
inline constexpr Rgba WATER = Rgba::hex(0x4c86a8);
inline constexpr Rgba WATER_DEEP = Rgba::hex(0x36668a);
inline constexpr Rgba MOUNTAIN = Rgba::hex(0x9a8a72);
inline constexpr Rgba MOUNTAIN_SNOW = Rgba::hex(0xece6dc);
inline constexpr Rgba ROAD = Rgba::hex(0xc8a870);
inline constexpr Rgba ROOF = Rgba::hex(0xb0503a);
// Nearly the same as CLOTH; only the blue differs, by 4.
inline constexpr Rgba WALL = Rgba::hex(0xd8c8a4);

inline constexpr Rgba PANEL_WOOD = Rgba::hex(0x5a3e2a);
inline constexpr Rgba PANEL_SLATE = Rgba::hex(0x3a3f48);
inline constexpr Rgba PANEL_BORDER = Rgba::hex(0xd8c090);

}  // namespace artgen::palette
