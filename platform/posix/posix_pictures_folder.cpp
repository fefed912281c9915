// The pictures folder on Linux: the XDG_PICTURES_DIR line of the user's
// user-dirs.dirs, read here in the format GLib reads. The file looks like a
// shell fragment, but running it (as xdg-user-dir does) would run whatever
// else it holds and wait for that; nothing of it is run. As with
// xdg-user-dir, the environment's XDG_PICTURES_DIR counts only when the file
// has no such line, and the home folder when neither names one; a name that
// is no folder falls back to ~/Pictures, else the home folder. A path that
// does not fit the caller's buffer is refused, never cut.
#include "platform/platform.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Far more than any user-dirs.dirs holds; what lies beyond is not read.
const size_t MostRead = 64 * 1024;

const char Key[] = "XDG_PICTURES_DIR";

bool IsFolder(const char* path) {
    struct stat info;
    return path[0] == '/' && stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

enum UserDirs { NoFile, Unreadable, Read };

// The whole lines of the file's first MostRead bytes into text. As for
// xdg-user-dir, only a regular file counts; one it cannot read gives no
// folder at all, as the script then fails.
UserDirs ReadUserDirs(const char* home, std::string& text) {
    std::string path;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is to be ignored.
    if (config && config[0] == '/') {
        path = config;
    } else {
        if (!home) return NoFile;
        path = std::string(home) + "/.config";
    }
    path += "/user-dirs.dirs";
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return NoFile;
    // Not blocked by a FIFO or a device put at that name meanwhile.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Unreadable;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return NoFile;
    }
    // One byte more than is used tells a file cut short.
    std::string bytes(MostRead + 1, '\0');
    size_t length = 0;
    while (length < bytes.size()) {
        const ssize_t got = read(fd, &bytes[length], bytes.size() - length);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            close(fd);
            return Unreadable;
        }
        if (got == 0) break;
        length += size_t(got);
    }
    close(fd);
    if (length > MostRead) {
        // Cut short: its last line held whole ends the text.
        const size_t last = bytes.rfind('\n', MostRead - 1);
        length = last == std::string::npos ? 0 : last + 1;
    }
    bytes.resize(length);
    text.swap(bytes);
    return Read;
}

bool Blank(char c) { return c == ' ' || c == '\t'; }

// The folder an XDG_PICTURES_DIR line names, its escapes undone, as GLib takes
// the line: blanks before the key and around '=', the value in double quotes,
// "$HOME" or "/" at its start. Anything else the shell would read differently
// (an expansion, text after the value) makes it no such line.
bool ParseLine(const char* p, const char* end, const char* home, std::string& value) {
    while (p < end && Blank(*p)) p++;
    const size_t keyLength = sizeof Key - 1;
    if (size_t(end - p) < keyLength || std::memcmp(p, Key, keyLength) != 0) return false;
    p += keyLength;
    while (p < end && Blank(*p)) p++;
    if (p == end || *p++ != '=') return false;
    while (p < end && Blank(*p)) p++;
    if (p == end || *p++ != '"') return false;
    value.clear();
    if (end - p > 5 && std::memcmp(p, "$HOME", 5) == 0 && (p[5] == '/' || p[5] == '"')) {
        if (!home) return false;
        value = home;
        p += 5;
    } else if (p == end || *p != '/') {
        return false;
    }
    for (;;) {
        if (p == end) return false;
        char c = *p++;
        if (c == '"') break;
        if (c == '\\') {
            if (p == end) return false;
            c = *p++;
        } else if (c == '$' || c == '`') {
            return false;
        }
        if (c == 0) return false;
        value += c;
    }
    const char* after = p;
    while (p < end && Blank(*p)) p++;
    return p == end || (*p == '#' && p > after);
}

// The last XDG_PICTURES_DIR line's folder in text.
bool LastValue(const std::string& text, const char* home, std::string& value) {
    bool found = false;
    std::string line;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        const char* stop = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
        if (!stop) stop = end;
        if (ParseLine(p, stop, home, line)) {
            value.swap(line);
            found = true;
        }
        p = stop + 1;
    }
    return found;
}

void StripTrailingSlashes(std::string& path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
}

int Refuse(char* path, size_t size, int failure) {
    if (size > 0) path[0] = 0;
    errno = failure;
    return 0;
}

int Give(const std::string& folder, char* path, size_t size) {
    if (folder.size() >= size) return Refuse(path, size, ENAMETOOLONG);
    std::memcpy(path, folder.c_str(), folder.size() + 1);
    return 1;
}

}  // namespace

int PlatformPicturesFolder(char* path, size_t size) {
    const char* home = std::getenv("HOME");
    if (home && !home[0]) home = nullptr;
    std::string text, folder;
    const UserDirs userDirs = ReadUserDirs(home, text);
    if (userDirs != Unreadable) {
        if (userDirs != Read || !LastValue(text, home, folder)) {
            const char* named = std::getenv("XDG_PICTURES_DIR");
            if (named && named[0])
                folder = named;
            else if (home)
                folder = home;
        }
        StripTrailingSlashes(folder);
        // Too long a name is refused rather than passed over for another.
        if (!folder.empty() && folder.size() >= size) return Refuse(path, size, ENAMETOOLONG);
        if (!folder.empty() && IsFolder(folder.c_str())) return Give(folder, path, size);
    }
    if (!home) return Refuse(path, size, ENOENT);
    folder = std::string(home) + "/Pictures";
    if (IsFolder(folder.c_str())) return Give(folder, path, size);
    folder = home;
    StripTrailingSlashes(folder);
    return Give(folder, path, size);
}
