/*
 * Once a frame the captions, panel or trace lines and save message are gathered into Next and
 * compared with Shown, the copy last handed to the platform. Only a difference in caption, lines
 * or marked line causes a new call, after which Next becomes Shown.
 */
#include "frame/page_text.h"

#include "frame/explore.h"
#include "frame/frame_state.h"
#include "frame/save_message.h"
#include "frame/trace_readout.h"
#include "platform/platform.h"
#include "scene/scene_table.h"

#include <cstdio>
#include <cstring>

namespace {

const size_t TextSize = 4096;  // every line of the panel, 72 columns each, fits

struct PageText {
    char caption[160];
    char lines[TextSize];
    int marked = -1;
    char markedLine[96];
    int32_t scene;
    char save[128];
};

PageText Shown;  // what the page was given last
PageText Next;   // what the frame just drawn shows
size_t Used;
int LineCount;

// Text that does not fit with its terminating zero is dropped whole, and used stays put.
void Append(char* to, size_t size, size_t& used, const char* text) {
    const size_t length = std::strlen(text);
    if (used + length + 1 >= size) return;
    std::memcpy(to + used, text, length + 1);
    used += length;
}

void AddLine(const char* text, bool marked) {
    // The 2 covers the newline and the zero, so a line enters whole with its newline or not at
    // all, and LineCount stays the index of the next line.
    if (Used + std::strlen(text) + 2 >= TextSize) return;
    if (marked) {
        Next.marked = LineCount;
        std::snprintf(Next.markedLine, sizeof Next.markedLine, "%s", text);
    }
    Append(Next.lines, TextSize, Used, text);
    Append(Next.lines, TextSize, Used, "\n");
    LineCount++;
}

void AddPanelLine(const char* text, int marked) { AddLine(text, marked != 0); }
void AddTraceLine(int, int, const char* text, int) { AddLine(text, false); }

void Gather() {
    // Used and LineCount describe Next.lines, so they restart with it.
    Next = PageText{};
    Next.scene = SceneId;
    Used = 0;
    LineCount = 0;
    if (SceneId >= 0 && SceneId < SceneCount) {
        size_t used = 0;
        for (const char* caption : SceneTable[SceneId].captions) {
            if (!caption) continue;
            if (used) Append(Next.caption, sizeof Next.caption, used, " ");
            Append(Next.caption, sizeof Next.caption, used, caption);
        }
        // A scene without a caption (the gallery) is named by its short name.
        if (!used) Append(Next.caption, sizeof Next.caption, used, SceneTable[SceneId].name);
    }
    ListExplorePanel(AddPanelLine);
    PrintTraceLines(DrawnFrame, AddTraceLine);
    if (const char* save = ShownSaveMessage()) {
        std::snprintf(Next.save, sizeof Next.save, "%s", save);
        AddLine(save, false);
    }
}

bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

}  // namespace

void ShowPageText() {
    Gather();
    // The save message needs no test of its own, since Gather also puts it among the lines.
    if (Same(Next.caption, Shown.caption) && Same(Next.lines, Shown.lines) && Next.marked == Shown.marked)
        return;
    const char* news = "";
    if (Next.save[0] && !Same(Next.save, Shown.save))
        news = Next.save;
    else if (Next.marked >= 0 && Shown.marked >= 0 && Next.scene == Shown.scene &&
             !Same(Next.markedLine, Shown.markedLine))
        news = Next.markedLine;
    PlatformSetPictureText(Next.caption, Next.lines, Next.marked, news);
    Shown = Next;
}

void ResetPageText() { Shown = PageText{}; }
