// The program's entry on Linux: AppMain, with SIGXFSZ ignored from the start.
// Past the file-size limit (ulimit -f) a write then fails with EFBIG, as on a
// full disk, and a save says "Not saved: File too large" and leaves nothing,
// where the signal's default action would end the program mid-write.
#include "platform/platform.h"

#include <csignal>

int main() {
    std::signal(SIGXFSZ, SIG_IGN);
    return AppMain();
}
