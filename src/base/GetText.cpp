#include "base/GetText.h"

#include <stdexcept>

#include "base/DebugOutput.h"
#include "base/File.h"

namespace tilvane {
namespace {

namespace fs = std::filesystem;

fs::path catalogueFile(std::string_view language, const fs::path& folder) {
    // The language comes from the environment, and must not lead out of the folder.
    const bool isPlainName = language.find('/') == std::string_view::npos;
    const fs::path own = folder / (std::string(language) + ".mo");
    std::error_code ignored;
    return isPlainName && fs::exists(own, ignored) ? own : folder / "en.mo";
}

}  // namespace

GetText::GetText(std::string_view language, const fs::path& folder) : mIsJapanese(language == "ja") {
    if (mIsJapanese) return;
    const fs::path file = catalogueFile(language, folder);
    try {
        mTranslations = mo::Parser::parse(readFile(file)).translation;
    } catch (const std::runtime_error& error) {
        debugLine("GetText", file.string(), "cannot be used:", error.what());
    }
    // The entry of the empty text is the catalogue's header.
    mTranslations.erase("");
}

std::string GetText::translate(std::string_view id) const {
    if (mIsJapanese) return std::string(id);
    const auto entry = mTranslations.find(id);
    return entry == mTranslations.end() ? "" : entry->second;
}

std::string _(std::string_view id) {
    const GetText* catalogue = GetText::find();
    return catalogue != nullptr ? catalogue->translate(id) : std::string(id);
}

}  // namespace tilvane
