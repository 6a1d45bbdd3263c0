#pragma once

#include "base/GetText.h"
#include "platform/display/TextStyle.h"

// The app's constants: its name, its tile size, its frame rate and its fonts. Its addresses and ids are deployment
// settings.
namespace tilvane::Config {

constexpr const char* APP_NAME = "mahjong";
constexpr const char* PAI_FACE_DOWN_CLIP = "bk";
constexpr double HAI_WIDTH = 22;
constexpr double HAI_HEIGHT = 33;
constexpr int FRAME_RATE = 30;
constexpr Font FONT = Font::Regular;
constexpr Font FONT_BOLD = Font::Bold;

// Both are shown through _().
constexpr const char* APP_DISP_NAME = N_("Tilvane");
constexpr const char* APP_RECOMMEND_MSG = N_("この「Tilvane」アプリおすすめ！\nシンプルで軽快。暇つぶしに最適！");

}  // namespace tilvane::Config
