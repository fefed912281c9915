// Temporary directories through std::filesystem, which has them on Linux and
// Windows alike (mkdtemp is POSIX only).
#include "temp_dir.h"

#include <filesystem>
#include <random>

std::string MakeTempDir(const char* prefix) {
    std::random_device random;
    for (;;) {
        std::filesystem::path dir =
            std::filesystem::temp_directory_path() / (prefix + std::to_string(random()));
        if (std::filesystem::create_directory(dir)) return dir.string();
    }
}
