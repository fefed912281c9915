// The Windows backend's file of a save, through the save itself, run under
// Wine: two processes saving the same scene in the same second, each writing
// half, waiting for the other and writing the rest, both get complete files
// of their own. The second process is this program again, started with
// "--child FOLDER SYNC".
#include "platform/platform.h"
#include "save/save_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <process.h>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Set by main before the tests run, so the first test can start this same program again; the child
// run returns from main earlier and leaves it null.
const char* Self;

std::string Pattern(char seed) {
    std::string bytes(200000, '\0');
    // Seeds 'a' and 'A' are 32 apart, so the two patterns differ at each position, and a file
    // mixing both writers' bytes matches neither.
    for (size_t i = 0; i < bytes.size(); i++) bytes[i] = char(seed + i % 251);
    return bytes;
}

// A file that can't be opened reads as an empty string, so the comparison with expected content
// fails instead of throwing.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool WaitFor(const fs::path& marker) {
    // At least 30 seconds of polling (3000 sleeps of 10 ms) before giving up. Only the marker's
    // existence counts, not its text.
    for (int i = 0; i < 3000 && !fs::exists(marker); i++)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return fs::exists(marker);
}

struct Content {
    std::string bytes;
    fs::path arrived, release;  // markers of the meeting half-way
};

int WriteInHalves(std::FILE* file, void* data) {
    Content& content = *static_cast<Content*>(data);
    size_t half = content.bytes.size() / 2;
    // The flush moves the first half out of the C buffer, so it has left this process before the
    // marker announces it.
    if (std::fwrite(content.bytes.data(), 1, half, file) != half || std::fflush(file) != 0)
        return 0;
    // The temporary stream closes at the end of this statement.
    std::ofstream(content.arrived) << "half";
    if (!WaitFor(content.release)) return 0;
    size_t rest = content.bytes.size() - half;
    return std::fwrite(content.bytes.data() + half, 1, rest, file) == rest;
}

int Save(const fs::path& folder, Content& content) {
    // A zeroed month is January, so with the day set below each save asks for 20260101-000000: the
    // fixed time is what makes the names collide.
    std::tm time = {};
    time.tm_year = 2026 - 1900;
    time.tm_mday = 1;
    char saved[96] = "";
    return SavePictureFile(folder.string().c_str(), 3, time, PngFile, WriteInHalves, &content,
                           saved, sizeof saved);
}

// _spawnl joins its arguments with spaces and adds no quotes, so a path containing a space would
// otherwise reach the child as several arguments.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

TEST(Win32Save, TwoProcessesInOneSecondGetCompleteFilesOfTheirOwn) {
    std::random_device random;
    const fs::path root =
        fs::temp_directory_path() / ("vendrasso-win32-save-" + std::to_string(random()));
    const fs::path folder = root / "pictures", sync = root / "sync";
    fs::create_directories(folder);
    fs::create_directories(sync);
    const std::string self = Quoted(Self), child = Quoted(folder.string()),
                      marks = Quoted(sync.string());
    // The first Self is the program to run, the quoted one becomes the child's argv[0]; with the
    // three that follow, the child sees argc 4.
    intptr_t process = _spawnl(_P_NOWAIT, Self, self.c_str(), "--child", child.c_str(),
                               marks.c_str(), nullptr);
    ASSERT_NE(process, -1);
    // The child has written half; this save writes half, lets the child finish
    // and publish, then writes its rest.
    ASSERT_TRUE(WaitFor(sync / "child-half"));
    Content content{Pattern('a'), sync / "parent-half", sync / "child-done"};
    // Save blocks this thread inside WriteInHalves until child-done appears, so another thread
    // must release the child and wait for it.
    std::thread release([&] {
        WaitFor(sync / "parent-half");
        std::ofstream(sync / "child-go") << "go";
        int status = -1;
        // Waiting for the child's exit before writing child-done means its save has ended before
        // this one continues. If the wait fails, status stays -1 and the check for "0" fails.
        _cwait(&status, process, 0);
        std::ofstream(sync / "child-done") << status;
    });
    int failure = Save(folder, content);
    // No ASSERT may stand between the thread's start and this join: its early return would destroy
    // a joinable thread and terminate the program.
    release.join();
    EXPECT_EQ(failure, 0) << std::strerror(failure);
    EXPECT_EQ(ReadFile(sync / "child-done"), "0") << "the child's save failed";

    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // '-' sorts before '.', so the "-2" name comes first and names[1] is the plain one, taken by
    // the child.
    ASSERT_EQ(names, (std::vector<std::string>{"vendrasso-3-20260101-000000-2.png",
                                               "vendrasso-3-20260101-000000.png"}));
    std::string first = ReadFile(folder / names[1]), second = ReadFile(folder / names[0]);
    EXPECT_TRUE(first == Pattern('A')) << "the child's file, " << first.size() << " bytes";
    EXPECT_TRUE(second == Pattern('a')) << "this process's file, " << second.size() << " bytes";
    fs::remove_all(root);
}

// A save kept open across frames: appended to in pieces, then named beside a
// taken name, or abandoned without a trace; a folder that refuses says why.
TEST(Win32Save, AKeptOpenFileIsNamedWhenCommittedAndGoneWhenAbandoned) {
    std::random_device random;
    const fs::path folder =
        fs::temp_directory_path() / ("vendrasso-win32-open-" + std::to_string(random()));
    fs::create_directories(folder);
    std::ofstream(folder / "vendrasso-3-20260101-000000.png") << "taken";
    std::tm time = {};
    time.tm_year = 2026 - 1900;
    time.tm_mday = 1;
    const std::string bytes = Pattern('k');
    // Committing comes first, so the final listing of two names also shows that the abandoned save
    // left nothing.
    for (bool commit : {true, false}) {
        std::FILE* file = OpenPictureFile(folder.string().c_str(), bytes.size());
        ASSERT_NE(file, nullptr) << std::strerror(errno);
        // 200000 bytes make exactly 20 pieces; a size not divisible by 10000 would read past the
        // end.
        for (size_t at = 0; at < bytes.size(); at += 10000)
            ASSERT_EQ(std::fwrite(bytes.data() + at, 1, 10000, file), 10000u);
        if (!commit) {
            AbortPictureFile();
            continue;
        }
        char name[96] = "";
        ASSERT_EQ(CommitPictureFile(folder.string().c_str(), 3, time, PngFile, name, sizeof name), 0);
        EXPECT_STREQ(name, "vendrasso-3-20260101-000000-2.png");
        EXPECT_TRUE(ReadFile(folder / name) == bytes);
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"vendrasso-3-20260101-000000-2.png",
                                               "vendrasso-3-20260101-000000.png"}));
    // Cleared so that ENOENT below can't be left over from an earlier call.
    errno = 0;
    EXPECT_EQ(OpenPictureFile((folder / "missing").string().c_str(), 1), nullptr);
    EXPECT_EQ(errno, ENOENT);
    fs::remove_all(folder);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--child") {
        const fs::path sync = argv[3];
        Content content{Pattern('A'), sync / "child-half", sync / "child-go"};
        // Save's result becomes the exit code that the parent collects, 0 for success.
        return Save(argv[2], content);
    }
    Self = argv[0];
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
