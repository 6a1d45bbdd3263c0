#include "support/TestFolders.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace tilvane::test {

std::filesystem::path assetDir() {
    // Test programs and benchmarks are built into bin/, beside share/.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/tilvane";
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
