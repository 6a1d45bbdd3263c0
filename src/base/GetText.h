#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/Service.h"
#include "base/mo/Parser.h"

namespace tilvane {

// The message catalogue. Texts are written in Japanese in the code and looked up here for any other language.
// A shared service; the application object makes it before anything that asks for a text.
class GetText : public Service<GetText> {
public:
    // Installs `<language>.mo` of the folder, or `en.mo` when there is none. Japanese ("ja") needs no folder.
    explicit GetText(std::string_view language, const std::filesystem::path& folder = {});

    // A text that the catalogue lacks comes out empty, as does every text when the catalogue is unreadable.
    std::string translate(std::string_view id) const;

private:
    bool mIsJapanese;
    mo::TextMap mTranslations;
};

// The text in the device's language; as written while no GetText exists. The catalogue's check finds literals only.
std::string _(std::string_view id);

// Marks a literal in a constant table for the catalogue's check; whoever shows it passes it to _().
constexpr const char* N_(const char* id) {
    return id;
}

}  // namespace tilvane
