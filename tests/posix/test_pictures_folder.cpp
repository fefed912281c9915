// The Linux pictures folder from user-dirs.dirs, read and never run: a table
// of ordinary files (each giving the folder xdg-user-dir gives) and of odd
// ones (each giving a folder or a refusal, never a crash, a hang or a cut
// path), the environment, and paths that do not fit.
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The environment the function reads, put back after each test.
class SavedEnvironment {
public:
    SavedEnvironment() {
        for (int i = 0; i < 4; i++) {
            const char* value = std::getenv(Names[i]);
            had[i] = value != nullptr;
            if (value) saved[i] = value;
        }
    }
    // Unset variables are removed again and not set to an empty string, so the next test starts
    // from the same environment.
    ~SavedEnvironment() {
        for (int i = 0; i < 4; i++) {
            if (had[i])
                setenv(Names[i], saved[i].c_str(), 1);
            else
                unsetenv(Names[i]);
        }
    }

private:
    // The loops and the two arrays below count 4 names, so a new name needs those changed too.
    // PATH is among them because NothingOfTheFileRuns puts a folder in front of it.
    static constexpr const char* Names[4] = {"HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR", "PATH"};
    std::string saved[4];
    // Tells an unset variable from an empty one; `saved` holds an empty string for both.
    bool had[4];
};

struct Answer {
    int found;
    int failure;  // errno when not found
    std::string folder;
};

// `size` is what the function is told, while the buffer has one byte more. That last '#' is a
// guard: it must still be there afterwards, whether the answer was a folder or a refusal.
Answer Ask(size_t size = 4096) {
    std::vector<char> path(size + 1, '#');
    // Cleared first, so that a refusal which sets no errno shows up as 0 and not as an earlier
    // call's error.
    errno = 0;
    Answer answer;
    answer.found = PlatformPicturesFolder(path.data(), size);
    answer.failure = answer.found ? 0 : errno;
    // After a refusal the buffer is read as well, so the tests can require that it holds an empty
    // string and no part of a path. At size 0 there is no byte the function may write, so nothing
    // is read.
    if (answer.found || size > 0) answer.folder = path.data();
    EXPECT_EQ(path[size], '#') << "written past the buffer";
    return answer;
}

// The folder as a process without the power to read any file sees it (root
// has it): asked in a child that drops it.
std::string AskWithoutOverride() {
    int ends[2];
    if (pipe(ends) != 0) return "no pipe";
    // The capabilities are dropped in a child because the test process needs its own for the tests
    // that follow.
    const pid_t child = fork();
    if (child == 0) {
        __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
        // Version 3 of the call takes two 32-bit words per set, hence two elements. Both
        // capabilities cleared below have numbers under 32 and so lie in the first.
        __user_cap_data_struct data[2] = {};
        if (syscall(SYS_capget, &header, data) != 0) _exit(1);
        // Clearing the effective set is enough for the kernel's file permission checks to apply.
        // For a user without these powers the bits are 0 already and nothing changes.
        data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        if (syscall(SYS_capset, &header, data) != 0) _exit(1);
        char path[4096] = "";
        const int found = PlatformPicturesFolder(path, sizeof path);
        const std::string answer = found ? std::string(path) : "(none)";
        // _exit and not exit, so the child leaves without running the exit handlers it inherited
        // from the test program. An incomplete write gives status 1, which the parent reports.
        _exit(write(ends[1], answer.data(), answer.size()) == ssize_t(answer.size()) ? 0 : 1);
    }
    // The parent's copy of the write end has to go before the loop, or read would wait for ever
    // for the end of the data.
    close(ends[1]);
    std::string answer;
    char part[512];
    for (ssize_t got; (got = read(ends[0], part, sizeof part)) > 0;) answer.append(part, size_t(got));
    close(ends[0]);
    int status = -1;
    // A failed fork is tested first: waitpid with -1 would wait for whatever child there is.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return "the child failed";
    return answer;
}

// Makes the parent folders and replaces what the file held. Binary mode and the string's own
// length let zero bytes and carriage returns through unchanged.
void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Gives a test a home folder of its own under /tmp, with HOME pointing at it, so the real user's
// files play no part. Tests write user-dirs.dirs or put something else at its name, then compare
// what Ask returns.
class PicturesFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // An array and not a pointer to a literal, since mkdtemp writes the real name over the
        // X's.
        char pattern[] = "/tmp/vendrasso-pictures-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        home = root / "home";
        // The folders have to exist, because a folder that is not there gives ~/Pictures or the
        // home folder instead. The odd names serve the rows with escapes, and p/sub the path that
        // does not fit.
        for (const char* name : {"Bilder", "Pictures", "a b", "q\"x", "back\\slash", "$dollar",
                                 "`tick", "p", "p/sub"})
            fs::create_directories(home / name);
        fs::create_directories(root / "elsewhere");
        fs::create_directories(root / "env");
        // Something that exists but is not a folder, for the row that names it.
        Write(home / "plainfile", "x");
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_PICTURES_DIR");
    }
    void TearDown() override {
        // One test leaves the file without permissions and others leave nothing at this name; the
        // error code overload keeps a missing file from throwing here.
        fs::permissions(userDirs(), fs::perms::owner_all, fs::perm_options::add,
                        ignoredError);
        fs::remove_all(root);
    }
    fs::path userDirs() const { return home / ".config" / "user-dirs.dirs"; }

    // Built with the fixture, before SetUp changes the variables, and destroyed after TearDown, so
    // the old values come back last.
    SavedEnvironment environment;
    fs::path root, home;
    std::error_code ignoredError;
};

// What xdg-user-dirs-update writes, with the pictures line changed.
std::string UpdateWrites(const std::string& picturesLine) {
    // The pictures line stands between lines for other folders, so taking the first or the last
    // line of the file would give a wrong answer.
    return "# This file is written by xdg-user-dirs-update\n"
           "# If you want to change or add directories, just edit the line you're\n"
           "# interested in. All local changes will be retained on the next run.\n"
           "# Format is XDG_xxx_DIR=\"$HOME/yyy\", where yyy is a shell-escaped\n"
           "# homedir-relative path, or XDG_xxx_DIR=\"/yyy\", where /yyy is an\n"
           "# absolute path. No other format is supported.\n"
           "# \n"
           "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
           "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"
           "XDG_TEMPLATES_DIR=\"$HOME/Templates\"\n"
           "XDG_PUBLICSHARE_DIR=\"$HOME/Public\"\n"
           "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n"
           "XDG_MUSIC_DIR=\"$HOME/Music\"\n" +
           picturesLine + "\n" + "XDG_VIDEOS_DIR=\"$HOME/Videos\"\n";
}

// Takes the literal as an array, so its length comes from its type and zero bytes inside survive;
// a plain const char* would end at the first one. N - 1 leaves out the literal's closing zero.
template <size_t N>
std::string Bytes(const char (&bytes)[N]) {
    return std::string(bytes, N - 1);
}

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// One case of the tables: the tests write `file`, set `environment`, ask, and compare the answer
// with `expected`.
struct Row {
    const char* what;
    std::string file;         // user-dirs.dirs; "@" stands for the test's root folder
    // An empty string here is set as an empty variable, which is a case of its own beside null.
    const char* environment;  // XDG_PICTURES_DIR, null: unset
    bool pictures;            // ~/Pictures is there
    std::string expected;     // "~" stands for the home folder
};

// Files of the kinds people have: the folder here is the one xdg-user-dir
// gives for them.
TEST_F(PicturesFolder, OrdinaryFilesGiveWhatXdgUserDirGives) {
    const std::string bilder = "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    // Rules the rows pin down: the last good pictures line wins; a line naming something that is
    // not a folder gives ~/Pictures, or the home folder when that is missing too; with no pictures
    // line the environment's folder counts, then the home folder.
    const Row rows[] = {
        {"as written by xdg-user-dirs-update", UpdateWrites("XDG_PICTURES_DIR=\"$HOME/Bilder\""),
         nullptr, true, "~/Bilder"},
        {"an absolute folder", "XDG_PICTURES_DIR=\"@/elsewhere\"\n", nullptr, true, "@/elsewhere"},
        {"the home folder alone", "XDG_PICTURES_DIR=\"$HOME\"\n", nullptr, true, "~"},
        {"the home folder and a slash", "XDG_PICTURES_DIR=\"$HOME/\"\n", nullptr, true, "~"},
        {"trailing slashes", "XDG_PICTURES_DIR=\"$HOME/Bilder///\"\n", nullptr, true, "~/Bilder"},
        {"the last of several", bilder + "XDG_PICTURES_DIR=\"$HOME/a b\"\n", nullptr, true,
         "~/a b"},
        {"blanks before the key", " \t XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", nullptr, true,
         "~/Bilder"},
        {"a line commented out", bilder + "# XDG_PICTURES_DIR=\"$HOME/a b\"\n", nullptr, true,
         "~/Bilder"},
        {"a comment after the value", "XDG_PICTURES_DIR=\"$HOME/Bilder\"  # mine\n", nullptr, true,
         "~/Bilder"},
        {"no newline at the end", "XDG_PICTURES_DIR=\"$HOME/Bilder\"", nullptr, true, "~/Bilder"},
        {"a space in the name", "XDG_PICTURES_DIR=\"$HOME/a b\"\n", nullptr, true, "~/a b"},
        {"an escaped quote", "XDG_PICTURES_DIR=\"$HOME/q\\\"x\"\n", nullptr, true, "~/q\"x"},
        {"an escaped backslash", "XDG_PICTURES_DIR=\"$HOME/back\\\\slash\"\n", nullptr, true,
         "~/back\\slash"},
        {"an escaped dollar", "XDG_PICTURES_DIR=\"$HOME/\\$dollar\"\n", nullptr, true, "~/$dollar"},
        {"an escaped backquote", "XDG_PICTURES_DIR=\"$HOME/\\`tick\"\n", nullptr, true, "~/`tick"},
        {"a folder that is not there", "XDG_PICTURES_DIR=\"$HOME/Gone\"\n", nullptr, true,
         "~/Pictures"},
        {"a folder that is not there, nor ~/Pictures", "XDG_PICTURES_DIR=\"$HOME/Gone\"\n",
         nullptr, false, "~"},
        {"a file, not a folder", "XDG_PICTURES_DIR=\"$HOME/plainfile\"\n", nullptr, true,
         "~/Pictures"},
        {"no pictures line", "XDG_MUSIC_DIR=\"$HOME/Bilder\"\n", nullptr, true, "~"},
        {"an empty file", "", nullptr, true, "~"},
        {"no pictures line, the environment's", "XDG_MUSIC_DIR=\"$HOME/Bilder\"\n", "@/env", true,
         "@/env"},
        {"the file's line before the environment's", bilder, "@/env", true, "~/Bilder"},
        {"an empty environment", "", "", true, "~"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Write(userDirs(), Replace(row.file, "@", root.string()));
        if (row.environment)
            setenv("XDG_PICTURES_DIR", Replace(row.environment, "@", root.string()).c_str(), 1);
        else
            unsetenv("XDG_PICTURES_DIR");
        // The folder is empty, so remove can take it away; it is made again at the end of the
        // round because the next rows count on it.
        if (!row.pictures) fs::remove(home / "Pictures");
        const Answer answer = Ask();
        EXPECT_EQ(answer.found, 1);
        // The marks are filled in at run time because the root's name is new for each test.
        EXPECT_EQ(answer.folder,
                  Replace(Replace(row.expected, "~", home.string()), "@", root.string()));
        fs::create_directories(home / "Pictures");
    }
}

TEST_F(PicturesFolder, NoFileGivesTheEnvironmentsOrTheHomeFolder) {
    // With neither a file nor a variable the answer is the home folder itself, although ~/Pictures
    // exists.
    EXPECT_EQ(Ask().folder, home.string()) << "~/Pictures is there, as xdg-user-dir says $HOME";
    setenv("XDG_PICTURES_DIR", (root / "env").c_str(), 1);
    EXPECT_EQ(Ask().folder, (root / "env").string());
    // A relative value in the environment is not passed over as a relative path in the file is: it
    // ends like a folder that is not there, at ~/Pictures.
    setenv("XDG_PICTURES_DIR", "relative", 1);
    EXPECT_EQ(Ask().folder, (home / "Pictures").string());
}

TEST_F(PicturesFolder, XdgConfigHomeWhenAbsolute) {
    // The two files name different folders, so the answer shows which of them was read.
    Write(userDirs(), "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    Write(root / "config" / "user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/a b\"\n");
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    EXPECT_EQ(Ask().folder, (home / "a b").string());
    setenv("XDG_CONFIG_HOME", "", 1);
    EXPECT_EQ(Ask().folder, (home / "Bilder").string()) << "empty";
    // A relative one is ignored, wherever the working folder is.
    const fs::path before = fs::current_path();
    // From here the relative name config does lead to a real file, so an answer of "a b" would
    // show that the relative value was followed.
    fs::current_path(root);
    Write(root / "config" / "user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/a b\"\n");
    setenv("XDG_CONFIG_HOME", "config", 1);
    const Answer relative = Ask();
    // Put back before the check and before TearDown removes the folder the process would otherwise
    // stand in.
    fs::current_path(before);
    EXPECT_EQ(relative.folder, (home / "Bilder").string()) << "relative";
}

// Nothing of the file runs: xdg-user-dir ran it as shell, so a command in it
// ran too, and a command that waits held the program's window for as long.
// Nor does a program of that name early in PATH.
TEST_F(PicturesFolder, NothingOfTheFileRuns) {
    const fs::path ran = home / "ran", bin = root / "bin";
    // The script also answers with "a b" and not Bilder, so using its output would show even if
    // the trace were missed.
    Write(bin / "xdg-user-dir", "#!/bin/sh\n: > \"$HOME/ran\"\necho \"$HOME/a b\"\n");
    fs::permissions(bin / "xdg-user-dir", fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    setenv("PATH", (bin.string() + ":" + (path ? path : "")).c_str(), 1);
    // The first line is good. The others are a bare command, a value with a command after it and a
    // value with a command inside; as lines they are passed over, so Bilder from the first one
    // stands.
    Write(userDirs(), "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n: > \"$HOME/ran\"\n"
                      "XDG_PICTURES_DIR=\"$HOME/a b\"; : > \"$HOME/ran\"\n"
                      "XDG_PICTURES_DIR=\"$HOME/$(: > \\\"$HOME/ran\\\")\"\n");
    const Answer answer = Ask();
    EXPECT_EQ(answer.found, 1);
    EXPECT_EQ(answer.folder, (home / "Bilder").string());
    EXPECT_FALSE(fs::exists(ran)) << "a line of the file ran";
}

// Lines GLib or the shell would read differently, and files that are not
// plain text: each gives a folder (or the refusal for a path too long).
TEST_F(PicturesFolder, OddFilesGiveAFolderAndRunNothing) {
    const std::string bilder = "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    // One MiB without a newline: the good line added to it in the table becomes the tail of a
    // single comment line.
    const std::string comments(1 << 20, '#');
    std::string commentLines;
    while (commentLines.size() < (1u << 20)) commentLines += "# nothing here\n";
    // A line whose first 64 KiB end just after its closing quote.
    std::string cut = std::string(65536 - 32 - 1, '#') + "\n";
    // The pictures line up to its closing quote is 31 bytes and starts at 65536 - 32, so the first
    // 64 KiB end one space after the quote. Seen that far it looks good, but the whole line has
    // words after the value and must not count.
    cut += "XDG_PICTURES_DIR=\"$HOME/Bilder\" and more\n";
    // Starts one byte later, so the closing quote is byte 65536 and the file ends there. This one
    // must count: a file that ends at the limit differs from one that goes on past it.
    std::string exact = std::string(65536 - 31 - 1, '#') + "\n" + "XDG_PICTURES_DIR=\"$HOME/Bilder\"";
    // A line in a form that is not accepted is passed over as if it were not there: an earlier
    // good line stands, and without one the environment's folder or the home folder is the answer.
    // That is why most rows expect "~" and not "~/Pictures".
    const Row rows[] = {
        {"blanks around =", "XDG_PICTURES_DIR = \"$HOME/Bilder\"\n", nullptr, true, "~/Bilder"},
        {"tabs around =", "XDG_PICTURES_DIR\t=\t\"$HOME/Bilder\"\n", nullptr, true, "~/Bilder"},
        {"no quotes", "XDG_PICTURES_DIR=$HOME/Bilder\n", nullptr, true, "~"},
        {"single quotes", "XDG_PICTURES_DIR='$HOME/Bilder'\n", nullptr, true, "~"},
        {"a relative path", "XDG_PICTURES_DIR=\"Bilder\"\n", nullptr, true, "~"},
        {"a relative path, the environment's", "XDG_PICTURES_DIR=\"Bilder\"\n", "@/env", true,
         "@/env"},
        {"an empty value", "XDG_PICTURES_DIR=\"\"\n", nullptr, true, "~"},
        {"another variable", "XDG_PICTURES_DIR=\"$HOMEPATH/Bilder\"\n", nullptr, true, "~"},
        {"braces", "XDG_PICTURES_DIR=\"${HOME}/Bilder\"\n", nullptr, true, "~"},
        {"an expansion inside", "XDG_PICTURES_DIR=\"$HOME/$USER\"\n", nullptr, true, "~"},
        {"a command inside", "XDG_PICTURES_DIR=\"$HOME/`id -u`\"\n", nullptr, true, "~"},
        {"an unterminated quote", "XDG_PICTURES_DIR=\"$HOME/Bilder\n", nullptr, true, "~"},
        {"an unterminated quote, then a good line",
         "XDG_PICTURES_DIR=\"$HOME/Gone\nXDG_PICTURES_DIR=\"$HOME/a b\"\n", nullptr, true, "~/a b"},
        {"words after the value", "XDG_PICTURES_DIR=\"$HOME/Bilder\" x\n", nullptr, true, "~"},
        {"a hash right after the value", "XDG_PICTURES_DIR=\"$HOME/Bilder\"#x\n", nullptr, true,
         "~"},
        {"a second command", "XDG_PICTURES_DIR=\"$HOME/Bilder\"; true\n", nullptr, true, "~"},
        {"a longer key", "XDG_PICTURES_DIRS=\"$HOME/Bilder\"\n", nullptr, true, "~"},
        {"export", "export XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", nullptr, true, "~"},
        {"a carriage return", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\r\n", nullptr, true, "~"},
        {"a zero byte", Bytes("XDG_PICTURES_DIR=\"$HOME/Bil\0der\"\n"), nullptr, true,
         "~"},
        {"an escaped zero byte", Bytes("XDG_PICTURES_DIR=\"$HOME/Bil\\\0der\"\n"),
         nullptr, true, "~"},
        {"a backslash before the end", "XDG_PICTURES_DIR=\"$HOME/Bilder\\\n", nullptr, true, "~"},
        {"a backslash before a letter", "XDG_PICTURES_DIR=\"$HOME/\\Bilder\"\n", nullptr, true,
         "~/Bilder"},
        {"a backslash after $HOME", "XDG_PICTURES_DIR=\"$HOME\\/Bilder\"\n", nullptr, true, "~"},
        {"a bad line after a good one", bilder + "XDG_PICTURES_DIR=Gone\n", nullptr, true,
         "~/Bilder"},
        {"only the key", "XDG_PICTURES_DIR\n", nullptr, true, "~"},
        {"only the key and =", "XDG_PICTURES_DIR=", nullptr, true, "~"},
        {"binary junk", Bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe\n\n\"\\"), nullptr,
         true, "~"},
        {"a huge file, the line first", bilder + commentLines, nullptr, true, "~/Bilder"},
        {"a huge file, the line past 64 KiB", commentLines + bilder, nullptr, true, "~"},
        {"a huge line", comments + bilder, nullptr, true, "~"},
        {"a line cut at 64 KiB", cut, nullptr, true, "~"},
        {"64 KiB, the line last", exact, nullptr, true, "~/Bilder"},
        {"trailing slashes past 4 KiB", "XDG_PICTURES_DIR=\"$HOME/Bilder" + std::string(5000, '/') +
                                            "\"\n",
         nullptr, true, "~/Bilder"},
    };
    // Guards the arithmetic above: if the pictures line changed its length, the row would no
    // longer test the limit.
    ASSERT_EQ(exact.size(), 65536u);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Write(userDirs(), Replace(row.file, "@", root.string()));
        if (row.environment)
            setenv("XDG_PICTURES_DIR", Replace(row.environment, "@", root.string()).c_str(), 1);
        else
            unsetenv("XDG_PICTURES_DIR");
        const Answer answer = Ask();
        // Even junk must give a folder, since the home folder is there to fall back on.
        EXPECT_EQ(answer.found, 1);
        EXPECT_EQ(answer.folder,
                  Replace(Replace(row.expected, "~", home.string()), "@", root.string()));
    }
}

// What stands at the file's name is not a file, or cannot be read.
TEST_F(PicturesFolder, NoPlainFileAtTheName) {
    // A folder that differs from both the home folder and ~/Pictures, so getting it shows that
    // what stands at the name was treated as no file at all.
    setenv("XDG_PICTURES_DIR", (root / "env").c_str(), 1);
    fs::create_directories(userDirs());
    EXPECT_EQ(Ask().folder, (root / "env").string()) << "a folder";
    fs::remove(userDirs());
    // A FIFO with no writer would block a reader for ever.
    ASSERT_EQ(mkfifo(userDirs().c_str(), 0600), 0);
    EXPECT_EQ(Ask().folder, (root / "env").string()) << "a FIFO";
    fs::remove(userDirs());
    // Reading this would give zero bytes without end, so it must be turned away by its kind or cut
    // short.
    fs::create_symlink("/dev/zero", userDirs());
    EXPECT_EQ(Ask().folder, (root / "env").string()) << "a device";
    fs::remove(userDirs());
    // Opening it fails with too many levels of links, which has to count like a missing file.
    fs::create_symlink(userDirs(), userDirs());
    EXPECT_EQ(Ask().folder, (root / "env").string()) << "a link to itself";
    fs::remove(userDirs());
    unsetenv("XDG_PICTURES_DIR");

    // Read fails (EIO at address 0): as when xdg-user-dir fails, ~/Pictures,
    // else home.
    fs::create_symlink("/proc/self/mem", userDirs());
    // A failed read is not the same as no file: with no file and no variable the answer would be
    // the home folder.
    EXPECT_EQ(Ask().folder, (home / "Pictures").string()) << "read fails";
    fs::remove(home / "Pictures");
    EXPECT_EQ(Ask().folder, home.string()) << "read fails, no ~/Pictures";
    fs::remove(userDirs());
    // The check for the unreadable file below expects this folder again.
    fs::create_directories(home / "Pictures");

    // Without read permission: xdg-user-dir fails there too.
    Write(userDirs(), "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    // A process with root's powers would read the file in spite of this, so the question goes
    // through AskWithoutOverride.
    fs::permissions(userDirs(), fs::perms::none);
    EXPECT_EQ(AskWithoutOverride(), (home / "Pictures").string()) << "unreadable";
}

TEST_F(PicturesFolder, WithoutHome) {
    Write(root / "config" / "user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    // Given outright, because the usual ~/.config cannot be found without HOME.
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    for (bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "HOME empty" : "HOME unset");
        if (empty)
            setenv("HOME", "", 1);
        else
            unsetenv("HOME");
        // The line needs $HOME and there is no home folder to fall back on, so this is a refusal
        // and not a folder.
        const Answer none = Ask();
        EXPECT_EQ(none.found, 0);
        EXPECT_EQ(none.failure, ENOENT);
        EXPECT_EQ(none.folder, "");
        // An absolute path needs no HOME, so the same setup now gives a folder.
        Write(root / "config" / "user-dirs.dirs", "XDG_PICTURES_DIR=\"" + root.string() +
                                                      "/elsewhere\"\n");
        EXPECT_EQ(Ask().folder, (root / "elsewhere").string());
        // Puts the line with $HOME back for the second round.
        Write(root / "config" / "user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    }
}

// A path that does not fit is refused, never cut: cut at 4095 bytes and its
// slashes stripped, the one below named $HOME/p, which is a folder.
TEST_F(PicturesFolder, APathThatDoesNotFitIsRefused) {
    // The slashes stand before "sub" and so are not trailing ones to strip. The path would lead to
    // p/sub, which exists, so its length is the reason for the refusal.
    const std::string tail = std::string(5000, '/') + "sub";
    Write(userDirs(), "XDG_PICTURES_DIR=\"$HOME/p" + tail + "\"\n");
    Answer answer = Ask();
    EXPECT_EQ(answer.found, 0);
    EXPECT_EQ(answer.failure, ENAMETOOLONG);
    EXPECT_EQ(answer.folder, "");

    // Without the file the variable is reached, and the same long path now comes from there.
    fs::remove(userDirs());
    setenv("XDG_PICTURES_DIR", ((home / "p").string() + tail).c_str(), 1);
    answer = Ask();
    EXPECT_EQ(answer.found, 0);
    EXPECT_EQ(answer.failure, ENAMETOOLONG) << "from the environment";
    EXPECT_EQ(answer.folder, "");

    // At the edge: the folder and its zero, and one byte less.
    const std::string bilder = (home / "Bilder").string();
    Write(userDirs(), "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    // Room for the name and its closing zero, with nothing to spare; the guard byte in Ask shows
    // whether more was written.
    answer = Ask(bilder.size() + 1);
    EXPECT_EQ(answer.found, 1);
    EXPECT_EQ(answer.folder, bilder);
    answer = Ask(bilder.size());
    EXPECT_EQ(answer.found, 0);
    EXPECT_EQ(answer.failure, ENAMETOOLONG);
    EXPECT_EQ(answer.folder, "");
    // At 1 and 2 there is room for little more than the closing zero, and at 0 not even for that;
    // the reason given stays the same.
    for (size_t size : {size_t(0), size_t(1), size_t(2)}) {
        answer = Ask(size);
        EXPECT_EQ(answer.found, 0) << size;
        EXPECT_EQ(answer.failure, ENAMETOOLONG) << size;
    }
    // The fallbacks too.
    fs::remove(userDirs());
    unsetenv("XDG_PICTURES_DIR");
    // The home folder's length without its closing zero, one byte too few.
    answer = Ask(home.string().size());
    EXPECT_EQ(answer.found, 0);
    EXPECT_EQ(answer.failure, ENAMETOOLONG) << "the home folder";
    Write(userDirs(), "XDG_PICTURES_DIR=\"$HOME/Gone\"\n");
    // One byte too few for ~/Pictures, though the shorter home folder would fit: it must refuse
    // and not slip to the next fallback.
    answer = Ask((home / "Pictures").string().size());
    EXPECT_EQ(answer.found, 0);
    EXPECT_EQ(answer.failure, ENAMETOOLONG) << "~/Pictures";
}

}  // namespace
