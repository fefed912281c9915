// The Linux backend's file of a save, through the save itself: links planted
// at the names a save could use are never followed, two processes saving the
// same scene in the same second both get complete files of their own, and a
// full disk, a killed save or a folder moved meanwhile leaves nothing
// behind. Each runs with the unnamed file (O_TMPFILE) and with the named file
// of a file system that has none (open and openat are wrapped at link time to
// refuse O_TMPFILE).
#include "platform/platform.h"
#include "save/save_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

// Set from the test parameter in PosixSave and cleared again in its TearDown, so the plain TESTs
// below run with unnamed files. A forked child inherits the value.
static bool RefuseUnnamed;

extern "C" int __real_open(const char* path, int flags, ...);
// Whether an open with these flags is refused as a file system without
// O_TMPFILE refuses it (errno set).
static bool RefusedUnnamed(int flags) {
    if (!RefuseUnnamed || (flags & O_TMPFILE) != O_TMPFILE) return false;
    errno = EOPNOTSUPP;
    return true;
}

extern "C" int __wrap_open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list list;
        va_start(list, flags);
        mode = mode_t(va_arg(list, int));
        va_end(list);
    }
    return RefusedUnnamed(flags) ? -1 : __real_open(path, flags, mode);
}
extern "C" int __real_openat(int folder, const char* path, int flags, ...);
extern "C" int __wrap_openat(int folder, const char* path, int flags, ...) {
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list list;
        va_start(list, flags);
        mode = mode_t(va_arg(list, int));
        va_end(list);
    }
    return RefusedUnnamed(flags) ? -1 : __real_openat(folder, path, flags, mode);
}

namespace {

// A file that can't be opened reads as an empty string, so comparing it with non-empty contents
// fails the test instead of throwing.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Directory order is unspecified, hence the sort. Hidden names are listed too, so a temporary file
// left behind shows up in the comparisons.
std::vector<std::string> FolderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The same instant for every save, which forces the saves of one test to compete for the same
// name. tm_year counts from 1900, and tm_mon left at 0 is January.
std::tm SaveTime() {
    std::tm time = {};
    time.tm_year = 2026 - 1900;
    time.tm_mday = 1;
    return time;
}

// The name a save gets when nothing holds it; the 3 is the scene number passed by Save and
// StreamInPieces. Taken names move on to -2, then -3.
const char* const First = "vendrasso-3-20260101-000000.png";

struct Content {
    std::string bytes;
    int arrived = -1, release = -1;  // pipe ends of the meeting half-way, when >= 0
    std::function<void()> halfWay = nullptr;  // done half-way, when set
};

// The first half, a meeting with the other writer when asked, the second half.
int WriteInHalves(std::FILE* file, void* data) {
    Content& content = *static_cast<Content*>(data);
    size_t half = content.bytes.size() / 2;
    if (std::fwrite(content.bytes.data(), 1, half, file) != half || std::fflush(file) != 0)
        return 0;
    if (content.halfWay) content.halfWay();
    if (content.arrived >= 0) {
        char byte = 1;
        if (write(content.arrived, &byte, 1) != 1 || read(content.release, &byte, 1) != 1)
            return 0;
    }
    size_t rest = content.bytes.size() - half;
    return std::fwrite(content.bytes.data() + half, 1, rest, file) == rest;
}

// The period 251 is prime, so a block lost or moved by a power of two changes the bytes: offset
// 4096 holds seed + 80, not seed. Seeds 'a' and 'A' differ by 32, so two such patterns differ at
// every position.
std::string Pattern(char seed, size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; i++) bytes[i] = char(seed + i % 251);
    return bytes;
}

int Save(const fs::path& folder, Content& content, std::string* name) {
    char saved[96] = "";
    int failure = SavePictureFile(folder.c_str(), 3, SaveTime(), PngFile, WriteInHalves, &content,
                                  saved, sizeof saved);
    if (name) *name = saved;
    return failure;
}

class PosixSave : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        RefuseUnnamed = GetParam();
        // A writable array, because mkdtemp replaces the X's in place.
        char pattern[] = "/tmp/vendrasso-posix-save-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        // One level below root, so that link targets and other helper files put in root stay out
        // of FolderNames(folder).
        folder = root / "pictures";
        fs::create_directory(folder);
    }
    void TearDown() override {
        RefuseUnnamed = false;
        fs::remove_all(root);
    }
    fs::path root, folder;
};

TEST_P(PosixSave, PlantedLinksAreNotFollowed) {
    const fs::path target = root / "target";
    std::ofstream(target) << "untouched";
    // Never created, so the third link dangles. A check that follows links would take that name
    // for free, and an open that follows them would create this file.
    const fs::path absent = root / "absent";
    // The temporary name saves used to take, and the first two picture names.
    const std::string planted[] = {".vendrasso-3-20260101-000000.png.part", First,
                                   "vendrasso-3-20260101-000000-2.png"};
    fs::create_symlink(target, folder / planted[0]);
    fs::create_symlink(target, folder / planted[1]);
    fs::create_symlink(absent, folder / planted[2]);

    Content content{Pattern('a', 100000)};
    std::string name;
    ASSERT_EQ(Save(folder, content, &name), 0);
    // Both the plain name and -2 are held by links, so the third candidate is the first one free.
    EXPECT_EQ(name, "vendrasso-3-20260101-000000-3.png");
    EXPECT_EQ(ReadFile(folder / name), content.bytes);
    EXPECT_EQ(ReadFile(target), "untouched");
    EXPECT_FALSE(fs::exists(absent));
    for (const std::string& link : planted) EXPECT_TRUE(fs::is_symlink(folder / link)) << link;
    std::vector<std::string> expected = {planted[0], planted[1], planted[2], name};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderNames(folder), expected);
}

TEST_P(PosixSave, TwoProcessesInOneSecondGetCompleteFilesOfTheirOwn) {
    // Each writes half, waits until the other has written half, then the rest.
    int toFirst[2], toSecond[2];
    ASSERT_EQ(pipe(toFirst), 0);
    ASSERT_EQ(pipe(toSecond), 0);
    // Crosswise ends: each writer announces itself on the other's pipe and waits on its own, so
    // neither can finish before both have written half.
    Content contents[2] = {{Pattern('a', 200000), toSecond[1], toFirst[0]},
                           {Pattern('A', 200000), toFirst[1], toSecond[0]}};
    pid_t children[2];
    for (int i = 0; i < 2; i++) {
        children[i] = fork();
        ASSERT_GE(children[i], 0);
        // _exit keeps the child from running the parent's exit handlers and flushing its copies of
        // the parent's stdio buffers.
        if (children[i] == 0) _exit(Save(folder, contents[i], nullptr));
    }
    for (pid_t child : children) {
        int status = -1;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "a save failed: " << std::strerror(WEXITSTATUS(status));
    }
    // In sorted order: '-' comes before '.', so the -2 name precedes First.
    const std::vector<std::string> names = {"vendrasso-3-20260101-000000-2.png", First};
    ASSERT_EQ(FolderNames(folder), names);
    std::string saved[2] = {ReadFile(folder / names[0]), ReadFile(folder / names[1])};
    // Which process wins the plain name is not fixed, so the contents are put in writer order
    // before comparing. EXPECT_TRUE keeps a mismatch from printing 200000 bytes.
    if (saved[0] != contents[0].bytes) std::swap(saved[0], saved[1]);
    EXPECT_TRUE(saved[0] == contents[0].bytes) << "first writer's file, " << saved[0].size();
    EXPECT_TRUE(saved[1] == contents[1].bytes) << "second writer's file, " << saved[1].size();
}

TEST_P(PosixSave, AFullDiskLeavesNothing) {
    // A file-size limit stands for the full disk; ignored, its signal gives EFBIG.
    struct rlimit limit, before;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    limit = before;
    // Lowers just the soft limit; with the hard one untouched, the process may raise it again
    // afterwards.
    limit.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    Content content{Pattern('a', 100000)};
    int failure = Save(folder, content, nullptr);
    // Restored before the expectations, since the limit applies to the whole process and would
    // also hit files written by later tests.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(failure, EFBIG) << std::strerror(failure);
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{});
}

TEST_P(PosixSave, AFolderThatRefusesGivesTheReason) {
    Content content{"x"};
    EXPECT_EQ(Save(root / "missing", content, nullptr), ENOENT);
    const fs::path file = root / "file";
    std::ofstream(file) << "x";
    EXPECT_EQ(Save(file, content, nullptr), ENOTDIR);
}

// The file kept open across frames: appended to in pieces, as an animation
// is, and then committed, abandoned, or failing on a full disk.
int StreamInPieces(const fs::path& folder, const std::string& bytes, bool commit,
                   std::string* name) {
    std::FILE* file = OpenPictureFile(folder.c_str(), bytes.size());
    if (!file) return errno;
    for (size_t at = 0; at < bytes.size(); at += 10000) {
        const size_t piece = std::min<size_t>(10000, bytes.size() - at);
        if (std::fwrite(bytes.data() + at, 1, piece, file) != piece) {
            const int failure = errno;
            AbortPictureFile();
            return failure;
        }
    }
    if (!commit) {
        AbortPictureFile();
        return 0;
    }
    char saved[96] = "";
    const int failure = CommitPictureFile(folder.c_str(), 3, SaveTime(), PngFile, saved, sizeof saved);
    if (name) *name = saved;
    return failure;
}

TEST_P(PosixSave, AKeptOpenFileIsNamedWhenCommittedAndGoneWhenAbandoned) {
    std::ofstream(folder / First) << "taken";
    const std::string bytes = Pattern('k', 250000);
    std::string name;
    ASSERT_EQ(StreamInPieces(folder, bytes, true, &name), 0);
    EXPECT_EQ(name, "vendrasso-3-20260101-000000-2.png");
    EXPECT_EQ(ReadFile(folder / name), bytes);
    EXPECT_EQ(ReadFile(folder / First), "taken");
    // Abandoned after all 25 pieces are written, so the listing below proves that even a complete
    // file vanishes without a commit.
    ASSERT_EQ(StreamInPieces(folder, bytes, false, nullptr), 0);
    EXPECT_EQ(FolderNames(folder), (std::vector<std::string>{name, First}));
}

TEST_P(PosixSave, AKeptOpenFileOnAFullDiskOrARefusingFolderLeavesNothing) {
    struct rlimit limit, before;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    limit = before;
    // Room for ten of the 25 pieces, so the failure strikes a file that could already hold data.
    limit.rlim_cur = 100000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    int failure = StreamInPieces(folder, Pattern('f', 250000), true, nullptr);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(failure, EFBIG) << std::strerror(failure);
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{});

    const fs::path file = root / "file";
    std::ofstream(file) << "x";
    EXPECT_EQ(StreamInPieces(file, "x", true, nullptr), ENOTDIR);
    EXPECT_EQ(StreamInPieces(root / "missing", "x", true, nullptr), ENOENT);
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{});
}

// The folder renamed half-way, its path then left empty, given to a link to
// another folder or to a new folder: the picture is in the folder the save
// began in, under its name there, and nothing is anywhere else.
TEST_P(PosixSave, AFolderMovedDuringTheSaveGetsThePicture) {
    enum Left { Nothing, Link, NewFolder };
    for (Left left : {Nothing, Link, NewFolder}) {
        SCOPED_TRACE(left == Nothing ? "nothing left at the path"
                     : left == Link  ? "a link to another folder at the path"
                                     : "a new folder at the path");
        const fs::path moved = root / "moved", elsewhere = root / "elsewhere";
        fs::create_directory(elsewhere);
        Content content{Pattern('m', 100000)};
        content.halfWay = [&] {
            fs::rename(folder, moved);
            if (left == Link) fs::create_directory_symlink(elsewhere, folder);
            if (left == NewFolder) fs::create_directory(folder);
        };
        std::string name;
        EXPECT_EQ(Save(folder, content, &name), 0);
        EXPECT_EQ(name, First);
        EXPECT_TRUE(ReadFile(moved / First) == content.bytes) << "the picture in the moved folder";
        EXPECT_EQ(FolderNames(moved), std::vector<std::string>{First});
        EXPECT_EQ(FolderNames(elsewhere), std::vector<std::string>{});
        if (left == NewFolder) {
            EXPECT_EQ(FolderNames(folder), std::vector<std::string>{});
        }
        fs::remove_all(folder);
        fs::remove_all(moved);
        fs::remove_all(elsewhere);
        fs::create_directory(folder);
    }
}

const int EndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// A child process that saves with the three signals at their default action
// (but ignored, when not 0), telling arrived half-way and waiting there for a
// byte on release; its status is the save's failure, else after's result.
// The parent keeps only the read end of arrived, so that it reads the end of
// the pipe when the child ends before half-way, and the read end of release,
// so that its byte never meets a pipe without a reader.
pid_t SaveInChild(const fs::path& folder, int arrived[2], int release[2], int ignored = 0,
                  const std::function<int()>& after = nullptr) {
    pid_t child = fork();
    if (child != 0) {
        close(arrived[1]);
        return child;
    }
    for (int sig : EndingSignals) std::signal(sig, sig == ignored ? SIG_IGN : SIG_DFL);
    Content content{Pattern('s', 100000), arrived[1], release[0]};
    int failure = Save(folder, content, nullptr);
    _exit(failure ? failure : after ? after() : 0);
}

// Half-way in the child: signal it, then release it (were the signal to
// leave it running, its save goes on and ends); its status. The child is
// waited for whatever happens, so no test leaves it behind.
int SignalHalfWay(pid_t child, int signal, int arrived, int release) {
    char byte = 0;
    EXPECT_EQ(read(arrived, &byte, 1), 1) << "half written";
    kill(child, signal);
    EXPECT_EQ(write(release, &byte, 1), 1);
    int status = -1;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    return status;
}

// SIGTERM, SIGINT or SIGHUP half-way: the process still ends by that signal,
// and nothing of the save is left.
TEST_P(PosixSave, ASignalHalfWayEndsTheProcessAndLeavesNothing) {
    for (int sig : EndingSignals) {
        SCOPED_TRACE(strsignal(sig));
        int arrived[2], release[2];
        ASSERT_EQ(pipe(arrived), 0);
        ASSERT_EQ(pipe(release), 0);
        pid_t child = SaveInChild(folder, arrived, release);
        ASSERT_GE(child, 0);
        int status = SignalHalfWay(child, sig, arrived[0], release[1]);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << "status " << status;
        EXPECT_EQ(FolderNames(folder), std::vector<std::string>{});
        for (int end : {arrived[0], release[0], release[1]}) close(end);
        fs::remove_all(folder);
        fs::create_directory(folder);
    }
}

// Outside a save the signals keep their action: the default stays the default
// before and after saves (published or abandoned), and one ignored (as under
// nohup) stays ignored, during the save too.
TEST_P(PosixSave, SignalsKeepTheirActionOutsideTheSave) {
    int arrived[2], release[2];
    ASSERT_EQ(pipe(arrived), 0);
    ASSERT_EQ(pipe(release), 0);
    pid_t child = SaveInChild(folder, arrived, release, SIGHUP, [&] {
        if (StreamInPieces(folder, Pattern('a', 30000), false, nullptr) != 0) return 100;
        for (int sig : EndingSignals) {
            struct sigaction action;
            if (sigaction(sig, nullptr, &action) != 0) return 101;
            if (action.sa_handler != (sig == SIGHUP ? SIG_IGN : SIG_DFL)) return 110 + sig;
        }
        return 0;
    });
    ASSERT_GE(child, 0);
    int status = SignalHalfWay(child, SIGHUP, arrived[0], release[1]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{First});
    for (int end : {arrived[0], release[0], release[1]}) close(end);
}

// Runs each TEST_P twice. The suffix names the kind of file: true refuses O_TMPFILE and gives
// "Named", false gives "Unnamed".
INSTANTIATE_TEST_SUITE_P(Files, PosixSave, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Named" : "Unnamed";
                         });

// A save killed half-way leaves no file at all while the file has no name.
TEST(PosixSaveKilled, LeavesNothing) {
    char pattern[] = "/tmp/vendrasso-posix-kill-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path folder = pattern;
    int arrived[2], release[2];
    ASSERT_EQ(pipe(arrived), 0);
    ASSERT_EQ(pipe(release), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Nobody writes to release, so after announcing its half the child stays blocked in read
        // until it is killed.
        Content content{Pattern('a', 100000), arrived[1], release[0]};
        _exit(Save(folder, content, nullptr));
    }
    char byte = 0;
    // Blocks until the child has flushed its first half, so the kill can't come too early.
    ASSERT_EQ(read(arrived[0], &byte, 1), 1) << "half written";
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Confirms the child died from the signal and did not end by itself, which would make the
    // empty folder meaningless.
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{});
    fs::remove_all(folder);
}

}  // namespace
