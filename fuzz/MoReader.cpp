// The input is a compiled message catalogue.

#include <stdexcept>

#include "Target.h"
#include "base/mo/Parser.h"

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tilvane::fuzz;
    const std::string_view bytes = asText(data, size);
    const auto isInFile = [&](const std::string& text) { return bytes.substr(0, size - 1).find(text) < size; };
    try {
        for (const auto& [source, translation] : tilvane::mo::Parser::parse(bytes).translation) {
            require(isInFile(source) && isInFile(translation), "a text ends before the file's last byte");
        }
    } catch (const std::runtime_error&) {
        // The one way in which the reader may refuse; any other exception is a finding.
        return 0;
    }
    return 0;
}
