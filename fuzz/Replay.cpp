// Stands in for libFuzzer: runs a target once on every file of a folder.

#include <filesystem>
#include <vector>

#include "Target.h"
#include "base/File.h"

int main(int argc, char** argv) {
    using tilvane::fuzz::require;
    require(argc == 2 && !std::filesystem::is_empty(argv[1]), "the one argument is a folder of inputs");
    for (const auto& file : std::filesystem::directory_iterator(argv[1])) {
        std::cerr << file.path().string() << '\n';
        // A buffer of the exact size, so that the sanitizer sees a read past its end.
        const std::string text = tilvane::readFile(file);
        const std::vector<std::uint8_t> input(text.begin(), text.end());
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
}
