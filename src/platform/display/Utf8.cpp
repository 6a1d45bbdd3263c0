/*
 * Decoding takes the text from the front, one sequence or one bad byte at a time, and encoding
 * writes each code point in the shortest form. Both rely on the same table of least code points.
 */
#include "platform/display/Utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace tilvane {
namespace {

// The first code point that needs a sequence of each length.
constexpr std::array<char32_t, 5> LEAST = {0, 0, 0x80, 0x800, 0x10000};

std::optional<char32_t> decodeSequence(std::string_view bytes) {
    // The shift leaves just the payload bits of the lead byte. For C3 A9 the mask is 0x1F, which
    // gives 3, and the next byte makes it 3 << 6 | 0x29 = 0xE9.
    char32_t code = static_cast<unsigned char>(bytes.front()) & 0x7F >> bytes.size();
    for (const unsigned char byte : bytes.substr(1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // The first test refuses overlong forms: C0 80 decodes to 0, which needs no second byte.
    if (code < LEAST[bytes.size()] || code > 0x10FFFF || isSurrogate) return std::nullopt;
    return code;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        // The leading one bits give the length: 0 for ASCII, 2 to 4 for a lead byte, and 1 for a
        // stray continuation byte, which is no sequence.
        const std::size_t length = std::countl_one(lead);
        const bool isSequence = length >= 2 && length <= 4 && length <= text.size();
        const auto code = isSequence ? decodeSequence(text.substr(0, length)) : std::nullopt;
        codes += code.value_or(length == 0 ? lead : U'\uFFFD');
        // After a bad sequence only its first byte is skipped, so a good character right behind it
        // is still found.
        text.remove_prefix(code ? length : 1);
    }
    return codes;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        // The entry for length 1 is 0, so the search stops there at the latest.
        int length = 4;
        while (code < LEAST[length]) --length;
        // Only the low byte survives the cast: for length 2 the shift gives 0x3FC0, hence the
        // marker 0xC0.
        const unsigned marker = length == 1 ? 0 : 0xFF00U >> length;
        bytes += static_cast<char>(marker | code >> 6 * (length - 1));
        for (int rest = length - 2; rest >= 0; --rest) bytes += static_cast<char>(0x80 | (code >> 6 * rest & 0x3F));
    }
    return bytes;
}

}  // namespace tilvane
