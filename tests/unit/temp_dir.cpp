// Temporary directories through std::filesystem, which has them on Linux and
// Windows alike (mkdtemp is POSIX only).
#include "temp_dir.h"

#include <filesystem>
#include <random>
#include <system_error>
#include <vector>

namespace {

// Every directory made, removed with its contents when the test program ends,
// so that a run leaves nothing in the temporary folder.
struct MadeDirs {
    std::vector<std::filesystem::path> dirs;
    ~MadeDirs() {
        std::error_code ignored;
        // Windows cannot remove the working directory.
        std::filesystem::current_path(std::filesystem::temp_directory_path(ignored), ignored);
        for (const std::filesystem::path& dir : dirs) std::filesystem::remove_all(dir, ignored);
    }
};

MadeDirs& Made() {
    static MadeDirs made;
    return made;
}

}  // namespace

std::string MakeTempDir(const char* prefix) {
    std::random_device random;
    for (;;) {
        std::filesystem::path dir =
            std::filesystem::temp_directory_path() / (prefix + std::to_string(random()));
        if (std::filesystem::create_directory(dir)) {
            Made().dirs.push_back(dir);
            return dir.string();
        }
    }
}
