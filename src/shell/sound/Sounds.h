#pragma once

#include <string_view>

// What the SoundManager can be asked to play. Each sound's volume and tag are fixed here, so that a caller only names
// it.
namespace tilvane {

// Pausing or stopping the game's sounds leaves the interface's clicks alone.
enum class SoundTag { Game, System };

// A file of the sounds folder and how it is played.
struct Sound {
    std::string_view file;
    double volume = 1;
    SoundTag tag = SoundTag::Game;
};

// Every sound of the app.
namespace sounds {
constexpr Sound SILENT = {"silent.mp3", 0};
constexpr Sound CLICK = {"kachi03.mp3", 0.8, SoundTag::System};
constexpr Sound TILE = {"kachi38.mp3"};
constexpr Sound KYOKU_START = {"small-bell02.mp3", 0.5};
constexpr Sound KYOKU_END = {"conga01.mp3"};
constexpr Sound PON = {"pon.mp3", 0.9};
constexpr Sound CHI = {"chi.mp3", 0.9};
constexpr Sound KAN = {"kan.mp3", 0.9};
constexpr Sound RON = {"ron.mp3", 0.9};
constexpr Sound TSUMO = {"tsumo.mp3", 0.9};
constexpr Sound RICHI = {"richi.mp3", 0.9};
}  // namespace sounds

}  // namespace tilvane
