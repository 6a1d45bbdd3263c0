#pragma once

namespace tilvane {

// The game's scenes, as one scene asks for another without knowing its class.
enum class SceneId { Game, Menu, Setting, Score, WebView, WebViewDrawers };

}  // namespace tilvane
