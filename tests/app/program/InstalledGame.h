#pragma once

#include <filesystem>

#include "app/program/Process.h"
#include "support/TestFolders.h"

namespace tilvane::test {

// The build, installed into a temporary folder and then moved, with a home folder beside it.
class InstalledGame {
public:
    InstalledGame() {
        // Naming the component spares the manifest of the user's own installation.
        runTool({CMAKE_PROGRAM, "--install", BUILD_FOLDER, "--component", "game", "--prefix", home() / "prefix"});
        std::filesystem::rename(home() / "prefix", root());
    }

    const std::filesystem::path& home() const { return mFolder.path(); }
    std::filesystem::path root() const { return home() / "my games"; }
    std::filesystem::path program() const { return root() / "bin/tilvane"; }
    std::filesystem::path dataDir() const { return home() / ".local/share/tilvane"; }

    // The path holds no program that could open a link, and there is neither a sound card nor a desktop's bus.
    Process::Words environment(Process::Words entries) const {
        entries.insert(entries.end(), {"HOME=" + home().string(), "PATH=" + home().string(), "SDL_AUDIODRIVER=none",
                                       "DBUS_SESSION_BUS_ADDRESS=disabled:"});
        return entries;
    }

private:
    TempFolder mFolder;
};

}  // namespace tilvane::test
