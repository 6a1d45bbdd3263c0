#pragma once

namespace tilvane {

// The game's scenes, as one scene asks for another without knowing its class.
// The SceneRegistry makes the scene of each.
enum class SceneId { Game, Menu, Setting, Score, WebView, WebViewDrawers };

}  // namespace tilvane
