#include <cstdint>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "base/mo/Parser.h"

namespace tilvane::mo {
namespace {

// A catalogue of the given size whose rows all point, for their source and their translation, at one text that fills
// the rest of the file. Its reading has to take time in proportion to the size, whether it reads it or refuses it.
std::string sharedTextCatalogue(std::size_t size) {
    constexpr std::size_t HEAD = 20;
    const std::size_t rows = size / 4 / 16;
    const std::size_t textAt = HEAD + 16 * rows;
    const std::size_t length = size - textAt - 1;
    std::string bytes;
    const auto addWord = [&](std::size_t word) {
        for (int i = 0; i < 4; ++i) bytes += static_cast<char>(word >> 8 * i);
    };
    for (const std::size_t word : {std::size_t{0x950412DE}, std::size_t{0}, rows, HEAD, HEAD + 8 * rows}) addWord(word);
    for (std::size_t row = 0; row < 2 * rows; ++row) {
        addWord(length);
        addWord(textAt);
    }
    return bytes + std::string(length, 'x') + '\0';
}

void BM_ReadCatalogueOfOneSharedText(benchmark::State& state) {
    const std::string bytes = sharedTextCatalogue(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(Parser::parse(bytes));
        } catch (const std::runtime_error&) {
            // Refusing it is as good an answer as reading it.
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadCatalogueOfOneSharedText)->RangeMultiplier(4)->Range(16 << 10, 4 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tilvane::mo
