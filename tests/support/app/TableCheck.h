#pragma once

#include <string>
#include <vector>

#include "table/GameScene.h"

// What must hold of a table whenever it waits for the human. Each check gives one line for each fault it finds.
namespace tilvane::test {

// Hands, drawn tiles, ponds, melds, sticks, winds, points, dora, header and tiles left, against the scene's own engine.
// After a hand has ended, the hands must have been opened.
std::vector<std::string> differencesFromEngine(const GameScene& scene);

// Tiles, labels, sticks and the centre's texts that lie on one another or off the game area.
std::vector<std::string> collisions(const GameLayer& layer, const Rect& gameArea);

// Every tile and text of the table with its place and look, in an order that does not depend on how it came there.
std::vector<std::string> describeTable(const GameScene& scene);

}  // namespace tilvane::test
