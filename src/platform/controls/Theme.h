#pragma once

#include "platform/display/TextStyle.h"

// The one look of the kit: ivory cards on pale green, under a header in the table's green and gold.
// Lengths are design units and times are seconds.
namespace tilvane::controls::theme {

constexpr Color BACKGROUND = 0xE3EBE0;
constexpr Color CARD = 0xFFFEFA;
constexpr Color SEPARATOR = 0xDDE2D8;
constexpr Color TRACK = 0xCBD3C8;
constexpr Color WHITE = 0xFFFFFF;
constexpr Color TEXT = 0x000000;
constexpr Color SHADOW = 0x04180F;
constexpr Color ACCENT = 0x1B8553;
constexpr Color ACCENT_DARK = 0x12623F;
constexpr Color TINT = 0xE0F0E4;
constexpr Color TINT_PRESSED = 0xB5D9C0;
constexpr Color HEADER_TOP = 0x17694A;
constexpr Color HEADER_BOTTOM = 0x0B4731;
constexpr Color HEADER_BUTTON = 0x2F8562;
constexpr Color GOLD = 0xD9A842;

// The least that a thumb hits reliably; a smaller control takes the touches around it as well.
constexpr double TOUCH_TARGET = 44;
constexpr double MARGIN = 10;
constexpr double PADDING = 10;
constexpr double CARD_RADIUS = 10;
constexpr double BUTTON_HEIGHT = 32;
constexpr double BUTTON_RADIUS = 8;

constexpr double QUICK = 0.15;

constexpr TextStyle HEADER_TITLE{.font = Font::Bold, .size = 19, .color = WHITE};
constexpr TextStyle GROUP_HEADER{.font = Font::Bold, .size = 13, .color = ACCENT_DARK, .hAlign = HAlign::Left};
constexpr TextStyle ROW_LABEL{.size = 14, .color = TEXT, .hAlign = HAlign::Left};
constexpr TextStyle BUTTON_LABEL{.font = Font::Bold, .size = 13, .color = ACCENT_DARK};
constexpr TextStyle ALERT_TITLE{.font = Font::Bold, .size = 17, .color = ACCENT_DARK};
constexpr TextStyle ALERT_TEXT{.size = 14, .color = TEXT};
constexpr TextStyle CALLOUT_TEXT{.size = 12, .color = WHITE, .hAlign = HAlign::Left};

}  // namespace tilvane::controls::theme
