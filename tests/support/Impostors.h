#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>

// What may stand where the game expects a file, and is none: each must be refused at once, as a damaged file is.
namespace tilvane::test {

enum class Impostor { Fifo, Folder, LinkToFifo, LinkToDevice, LinkLoop };

inline constexpr std::array IMPOSTORS = {Impostor::Fifo, Impostor::Folder, Impostor::LinkToFifo, Impostor::LinkToDevice,
                                         Impostor::LinkLoop};

std::string describe(Impostor impostor);

// In place of the file, if there is one. Nothing ever writes to the FIFOs.
void plant(Impostor impostor, const std::filesystem::path& file);

// "held", or what went wrong. The check runs in a child process that is stopped after a few seconds, so that a reader
// which waits for a FIFO's writer, or reads a device without end, fails its test instead of holding up the rest.
std::string checkPromptly(const std::function<bool()>& check);

}  // namespace tilvane::test
