#include "base/mo/Parser.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <stdexcept>

namespace tilvane::mo {
namespace {

constexpr std::uint32_t MAGIC = 0x950412DE;
constexpr std::uint32_t SWAPPED_MAGIC = 0xDE120495;
constexpr std::uint64_t WORD_SIZE = 4;
constexpr std::uint64_t COUNT_AT = 8;
constexpr std::uint64_t SOURCES_AT = 12;
constexpr std::uint64_t TRANSLATIONS_AT = 16;

// Offsets are 64 bits wide, so that no sum of the file's 32-bit numbers can wrap past a check.
class Reader {
public:
    explicit Reader(std::string_view bytes) : mBytes(bytes), mBudget(bytes.size()) {
        const auto magic = word(0);
        if (magic != MAGIC && magic != SWAPPED_MAGIC) throw std::runtime_error("Invalid file");
        mIsBigEndian = magic == SWAPPED_MAGIC;
    }

    std::uint64_t word(std::uint64_t offset) const {
        std::string digits(slice(offset, WORD_SIZE));
        if (!mIsBigEndian) std::ranges::reverse(digits);
        std::uint64_t value = 0;
        for (const char digit : digits) value = value << 8 | static_cast<unsigned char>(digit);
        return value;
    }

    // A table's row is a length and an offset; the text's terminating zero must lie inside the data too.
    // Rows may point at the same bytes, and n rows at one long text would make n copies of it. A compiled catalogue
    // gives each text bytes of its own, so its texts together are shorter than the data; more than that is refused.
    std::string text(std::uint64_t table, std::uint64_t index) {
        const auto row = table + index * 2 * WORD_SIZE;
        const auto length = word(row);
        const auto place = slice(word(row + WORD_SIZE), length + 1).substr(0, length);
        if (length > mBudget) throw std::runtime_error("File is corrupt");
        mBudget -= length;
        return std::string(place);
    }

private:
    std::string_view slice(std::uint64_t offset, std::uint64_t length) const {
        if (offset + length > mBytes.size()) throw std::runtime_error("File is corrupt");
        return mBytes.substr(offset, length);
    }

    std::string_view mBytes;
    std::uint64_t mBudget;
    bool mIsBigEndian = false;
};

std::string lowerCase(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return text;
}

// A value ends at its line's second colon; a line without a colon continues the value before it.
TextMap readInfo(const std::string& header) {
    TextMap info;
    std::string* value = nullptr;
    std::istringstream lines(header);
    for (std::string line; std::getline(lines, line);) {
        if (const auto colon = line.find(':'); colon != std::string::npos) {
            const std::string rest = line.substr(colon + 1);
            value = &info[lowerCase(line.substr(0, colon))];
            *value = rest.substr(0, rest.find(':'));
        } else if (value != nullptr && !line.empty()) {
            *value += '\n' + line;
        }
    }
    return info;
}

std::string readCharset(const TextMap& info) {
    constexpr std::string_view LABEL = "charset=";
    const auto type = info.find("content-type");
    if (type == info.end()) return {};
    const auto label = type->second.find(LABEL);
    return label == std::string::npos ? "" : type->second.substr(label + LABEL.size());
}

}  // namespace

Catalogue Parser::parse(std::string_view bytes) {
    Reader reader(bytes);
    const auto count = reader.word(COUNT_AT);
    const auto sources = reader.word(SOURCES_AT);
    const auto translations = reader.word(TRANSLATIONS_AT);

    Catalogue catalogue;
    for (std::uint64_t i = 0; i < count; ++i) {
        catalogue.translation[reader.text(sources, i)] = reader.text(translations, i);
    }
    if (const auto header = catalogue.translation.find(""); header != catalogue.translation.end()) {
        catalogue.info = readInfo(header->second);
        catalogue.charset = readCharset(catalogue.info);
    }
    return catalogue;
}

}  // namespace tilvane::mo
