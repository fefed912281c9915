// The animated PNG's memory and size, in the real window (SDL2, Mesa): the
// program's own animated save (M in trace mode) of scene 7 at 800 x 600, for
// each period from 1.5 s to 48 s (20 to 485 frames), a frame per pass as the
// frame loop runs it, each read back and streamed to the file kept open. The
// heap is counted through wrapped malloc, realloc, calloc and free: the live
// bytes at the press and their peak while writing. Prints the period, the
// frames, the peak heap while writing, the file's size and the process's
// peak RSS. Run it in an X server of its own; it saves into a fresh folder
// under /tmp and removes it.
#include "app/render_window.h"
#include "frame/frame_state.h"
#include "frame/key_table.h"
#include "frame/render_frame.h"
#include "frame/trace.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "save/save_animation.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

static size_t Live, Peak;

extern "C" {
void* __real_malloc(size_t);
void* __real_calloc(size_t, size_t);
void* __real_realloc(void*, size_t);
void __real_free(void*);

static void* Counted(void* block) {
    if (block) Live += malloc_usable_size(block);
    if (Live > Peak) Peak = Live;
    return block;
}
void* __wrap_malloc(size_t size) { return Counted(__real_malloc(size)); }
void* __wrap_calloc(size_t count, size_t size) { return Counted(__real_calloc(count, size)); }
void* __wrap_realloc(void* block, size_t size) {
    const size_t before = block ? malloc_usable_size(block) : 0;
    void* moved = __real_realloc(block, size);
    if (moved || size == 0) Live -= before;
    return Counted(moved);
}
void __wrap_free(void* block) {
    if (block) Live -= malloc_usable_size(block);
    __real_free(block);
}
}

// One save of a period of period seconds from the frame just drawn; the
// frames it took, or 0 when it was refused (the message says why).
static int Record(float period, size_t* peak) {
    Trace.period = period;
    RenderFrame();
    PlatformSwapBuffers(RenderDevice);
    const size_t start = Live;
    Peak = Live;
    CountKeyDown(V_VK_M, false);
    SaveAnimationOnKey();
    int frames = 0;
    for (; SavingAnimation(); frames++) {
        SaveAnimationFrame();
        PlatformSwapBuffers(RenderDevice);
    }
    *peak = Peak - start;
    return frames;
}

int main() {
    if (access("data/font.bmp", R_OK) != 0 && chdir(VENDRASSO_SOURCE_DIR) != 0) return 1;
    char folder[] = "/tmp/vendrasso-bench-apng-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    setenv("XDG_PICTURES_DIR", folder, 1);
    if (!OpenRenderWindow("Vendrasso", ScreenWidth, ScreenHeight, 16, 0)) return 1;
    SceneId = 7;
    Trace.on = 1;
    std::printf("period(s)  frames  peak-heap-while-writing(bytes)  file(bytes)  max-rss(KB)\n");
    for (float period : {1.5f, 6.0f, 12.0f, 24.0f, 48.0f}) {
        size_t peak = 0;
        const int frames = Record(period, &peak);
        uintmax_t size = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            size = entry.file_size();
            std::filesystem::remove(entry.path());
        }
        struct rusage usage;
        getrusage(RUSAGE_SELF, &usage);
        if (size == 0)
            std::printf("%9g  not saved\n", double(period));
        else
            std::printf("%9g  %6d  %10zu  %10ju  %ld\n", double(period), frames, peak, size,
                        usage.ru_maxrss);
    }
    CloseRenderWindow();
    std::filesystem::remove_all(folder);
    return 0;
}
