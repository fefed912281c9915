// Writes the page's scene key rows (SceneKeyRows) to standard output, for the
// build to put into the page's script; run under Node.
#include "platform/web/page/scene_keys_page.h"

#include <cstdio>

int main() { return std::fputs(SceneKeyRows().c_str(), stdout) < 0; }
