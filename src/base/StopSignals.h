#pragma once

#include <vector>

// The signals by which a user or a script asks a program to stop. The game's event loop catches them as a quit, and the
// engine driver holds them back and reads them as the end of its input; both take the same ones.
namespace tilvane {

// SIGINT, and SIGTERM and SIGHUP unless they are ignored, so it is asked before the program changes how they are
// handled.
std::vector<int> stopSignals();

}  // namespace tilvane
