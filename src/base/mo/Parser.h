#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tilvane::mo {

using TextMap = std::map<std::string, std::string, std::less<>>;

struct Catalogue {
    TextMap translation;
    TextMap info;  // The header's fields by their lower-cased names.
    std::string charset;
};

// The reader of compiled message catalogues (GNU MO files, in either byte order).
// It keeps no state; GetText calls it once.
class Parser {
public:
    // Throws std::runtime_error for data that is no catalogue, points outside itself, or has its rows share more
    // text than it holds. The texts it gives are never longer, together, than the data.
    static Catalogue parse(std::string_view bytes);
};

}  // namespace tilvane::mo
