// The save message: its text and when it was first drawn, by the millisecond
// timer. The three seconds start at the first frame that draws it, not when it
// is set: a save cancelled by a minimise sets it while no frame is drawn, and
// it is still to be seen when the window is back.
#include "frame/save_message.h"

#include "frame/overlay_rows.h"
#include "platform/platform.h"
#include "text/font.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

static const uint32_t MessageMillis = 3000;

static char Message[128];
static uint32_t MessageStart;
static bool MessageShown;  // MessageStart holds the first frame that drew it

void SetSaveMessage(int failure, const char* name) {
    if (failure)
        std::snprintf(Message, sizeof Message, "Not saved: %s", std::strerror(failure));
    else
        std::snprintf(Message, sizeof Message, "Saved %s", name);
    MessageShown = false;
}

void SetSaveRefusal(const char* reason) {
    std::snprintf(Message, sizeof Message, "Not saved: %s", reason);
    MessageShown = false;
}

void SetSaveProgress(int done, int count) {
    std::snprintf(Message, sizeof Message, "Saving animation %d of %d", done, count);
    MessageShown = false;
}

void DrawSaveMessage() {
    if (!Message[0]) return;
    const uint32_t now = PlatformTimeGetTime();
    if (!MessageShown) {
        MessageStart = now;
        MessageShown = true;
    }
    if (now - MessageStart >= MessageMillis) {
        Message[0] = 0;
        return;
    }
    PrintAt(0, SaveMessageRow, Message, 0);
}

void ClearSaveMessage() { Message[0] = 0; }

const char* ShownSaveMessage() { return Message[0] ? Message : nullptr; }
