#include "support/TestFolders.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string>
#include <system_error>

#include "base/File.h"

namespace tilvane::test {

std::filesystem::path assetDir() {
    // Test programs and benchmarks are built into bin/, beside share/.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/tilvane";
}

std::filesystem::path makeFolderAtTheLengthLimit(const std::filesystem::path& base) {
    // PATH_MAX counts the closing NUL, so the longest path has one letter less, and a name in the folder takes two
    // more.
    constexpr std::size_t LONGEST = PATH_MAX - 2;
    std::filesystem::path folder = std::filesystem::absolute(base);
    while (folder.string().size() + 2 <= LONGEST) {
        folder /= std::string(std::min<std::size_t>(LONGEST - folder.string().size() - 1, NAME_MAX), 'd');
    }
    std::filesystem::create_directories(folder);
    return folder;
}

void replaceFile(const std::filesystem::path& file, std::string_view content) {
    const Folder folder(std::filesystem::absolute(file).parent_path());
    replaceFile(folder, file.filename(), content);
}

KeyValueStore storesIn(const std::filesystem::path& folder) {
    return KeyValueStore(std::make_shared<const Folder>(folder));
}

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "tilvane-test-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    mPath = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

}  // namespace tilvane::test
