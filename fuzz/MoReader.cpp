// The input is a compiled message catalogue.

#include <stdexcept>

#include "Target.h"
#include "base/mo/Parser.h"

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tilvane::fuzz;
    const std::string_view bytes = asText(data, size);
    // A search costs the file's size for each text, so only a small file is searched, and a large one is read.
    const bool isSearched = size <= 16 << 10;
    const auto isInFile = [&](const std::string& text) { return bytes.substr(0, size - 1).find(text) < size; };
    try {
        std::size_t made = 0;
        for (const auto& [source, translation] : tilvane::mo::Parser::parse(bytes).translation) {
            made += source.size() + translation.size();
            require(!isSearched || (isInFile(source) && isInFile(translation)),
                    "a text ends before the file's last byte");
        }
        require(made <= size, "the texts together are no longer than the file");
    } catch (const std::runtime_error&) {
        // The one way in which the reader may refuse; any other exception is a finding.
        return 0;
    }
    return 0;
}
