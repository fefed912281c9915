// Writes the page's key rows (PageKeyRows) to standard output, for the build
// to put into the page's script; run under Node.
#include "tools/page_keys/page_keys.h"

#include <cstdio>

int main() { return std::fputs(PageKeyRows().c_str(), stdout) < 0; }
