// The save message: its text and when it was set, by the millisecond timer.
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

void SetSaveMessage(int failure, const char* name) {
    if (failure)
        std::snprintf(Message, sizeof Message, "Not saved: %s", std::strerror(failure));
    else
        std::snprintf(Message, sizeof Message, "Saved %s", name);
    MessageStart = PlatformTimeGetTime();
}

void SetSaveRefusal(const char* reason) {
    std::snprintf(Message, sizeof Message, "Not saved: %s", reason);
    MessageStart = PlatformTimeGetTime();
}

void SetSaveProgress(int done, int count) {
    std::snprintf(Message, sizeof Message, "Saving animation %d of %d", done, count);
    MessageStart = PlatformTimeGetTime();
}

void DrawSaveMessage() {
    if (!Message[0]) return;
    if (PlatformTimeGetTime() - MessageStart >= MessageMillis) {
        Message[0] = 0;
        return;
    }
    PrintAt(0, SaveMessageRow, Message, 0);
}

void ClearSaveMessage() { Message[0] = 0; }
