// The page's strerror, linked in place of the C library's (wrapped, as fopen
// is): the C library's words for the failures a save in the page can meet,
// without its table for every error of a system the page does not have.
#include <cerrno>

extern "C" const char* __wrap_strerror(int failure) {
    switch (failure) {
    case EINVAL: return "Invalid argument";
    case ENOENT: return "No such file or directory";
    case EIO: return "I/O error";
    case EFBIG: return "File too large";
    case ENOMEM: return "Out of memory";
    case EEXIST: return "File exists";
    case EBUSY: return "Resource busy";
    case ENAMETOOLONG: return "Filename too long";
    case EROFS: return "Read-only file system";
    }
    return "No error information";
}
