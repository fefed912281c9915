// The animated PNG's memory and size, in the real window (SDL2, Mesa): a trace
// as it will look, drawn and read back frame by frame at 800 x 600 (the two
// epicycloids and the hypocycloid of scene 7 drawn up to the moving parameter in white, the
// fixed circles in blue, the rolling circles and their spokes in orange, the
// caption), each frame handed to the encoder, the file kept open and
// committed. The heap is counted through wrapped malloc, realloc, calloc and
// free: the live bytes at the start and their peak while writing. Prints
// frames, peak heap while writing, the file's size and the bound it was
// opened for. Run it in an X server of its own; it saves into a fresh
// folder under /tmp and removes it.
#include "app/render_window.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "save/save_apng.h"
#include "save/save_file.h"
#include "save/save_png.h"
#include "text/font.h"

#include <GL/gl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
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

// One of scene 7's rolling curves: a circle of radius r rolling outside
// (sign 1) or inside (-1) the fixed circle of radius R, drawn up to angle t.
static void Rolling(float cx, float cy, float R, float r, int sign, float t, float scale) {
    const float centre = R + sign * r;
    glColor3f(1.0f, 1.0f, 1.0f);
    glBegin(GL_LINE_STRIP);
    const int steps = 2000;
    for (int i = 0; i <= steps; i++) {
        const float a = t * float(i) / float(steps);
        glVertex2f(cx + scale * (centre * std::cos(a) - sign * r * std::cos(centre / r * a)),
                   cy + scale * (centre * std::sin(a) - r * std::sin(centre / r * a)));
    }
    glEnd();
    glColor3f(0.0f, 0.0f, 1.0f);
    glBegin(GL_LINE_LOOP);
    for (int i = 0; i < 200; i++)
        glVertex2f(cx + scale * R * std::cos(i * 0.0314159f), cy + scale * R * std::sin(i * 0.0314159f));
    glEnd();
    const float mx = cx + scale * centre * std::cos(t), my = cy + scale * centre * std::sin(t);
    glColor3f(1.0f, 0.6f, 0.1f);
    glBegin(GL_LINE_LOOP);
    for (int i = 0; i < 100; i++)
        glVertex2f(mx + scale * r * std::cos(i * 0.0628318f), my + scale * r * std::sin(i * 0.0628318f));
    glEnd();
    glBegin(GL_LINES);
    glVertex2f(mx, my);
    glVertex2f(cx + scale * (centre * std::cos(t) - sign * r * std::cos(centre / r * t)),
               cy + scale * (centre * std::sin(t) - r * std::sin(centre / r * t)));
    glEnd();
}

static void DrawTrace(float phase) {
    glViewport(0, 0, ScreenWidth, ScreenHeight);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, ScreenWidth, 0, ScreenHeight, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    const float turn = 6.2831853f * phase;
    Rolling(200, 330, 3, 1, 1, turn, 30);
    Rolling(600, 330, 2, 0.5f, 1, turn, 40);
    Rolling(400, 160, 4, 1, -1, turn, 28);
    glColor3f(1.0f, 1.0f, 1.0f);
    glEnable(GL_TEXTURE_2D);
    PrintAt(6, 0, "Epicycloids and hypocycloids", 1);
    glDisable(GL_BLEND);
}

// One animation of frames frames; 0 or the errno value.
static int Record(const char* folder, int frames, size_t* peak, long* size, uint64_t* bound) {
    const PngText texts[] = {{"Title", "Epicycloids and hypocycloids"}, {"Scene", "7"}};
    *bound = LargestApng(ScreenWidth, ScreenHeight, frames, texts, 2);
    const size_t start = Live;
    Peak = Live;
    std::FILE* file = OpenPictureFile(folder, *bound);
    if (!file) return errno;
    int failure = BeginApng(file, ScreenWidth, ScreenHeight, frames, 1, 10, texts, 2) ? 0 : errno;
    for (int frame = 0; !failure && frame < frames; frame++) {
        DrawTrace(frames > 1 ? float(frame) / float(frames - 1) : 1.0f);  // one frame: the whole curves
        unsigned char* pixels = ReadFrame(ScreenWidth, ScreenHeight);
        PlatformSwapBuffers(RenderDevice);
        if (!pixels || !AddApngFrame(pixels)) failure = pixels ? errno : ENOMEM;
    }
    if (!failure && !FinishApng()) failure = errno;
    if (failure) {
        DropApng();
        AbortPictureFile();
        return failure;
    }
    *size = ftell(file);
    std::tm time = {};
    time.tm_year = 2026 - 1900;
    time.tm_mday = 1;
    char name[96];
    failure = CommitPictureFile(folder, 7, time, "png", name, sizeof name);
    *peak = Peak - start;
    return failure;
}

int main() {
    if (access("data/font.bmp", R_OK) != 0 && chdir(VENDRASSO_SOURCE_DIR) != 0) return 1;
    char folder[] = "/tmp/vendrasso-bench-apng-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    if (!OpenRenderWindow("Vendrasso", ScreenWidth, ScreenHeight, 16, 0)) return 1;
    std::printf("frames  peak-heap-while-writing(bytes)  file(bytes)  bound(bytes)  max-rss(KB)\n");
    for (int frames : {1, 36, 60, 120, 240}) {
        size_t peak = 0;
        long size = 0;
        uint64_t bound = 0;
        const int failure = Record(folder, frames, &peak, &size, &bound);
        struct rusage usage;
        getrusage(RUSAGE_SELF, &usage);
        if (failure)
            std::printf("%6d  failed: %s\n", frames, std::strerror(failure));
        else
            std::printf("%6d  %10zu  %10ld  %12llu  %ld\n", frames, peak, size,
                        (unsigned long long)bound, usage.ru_maxrss);
    }
    CloseRenderWindow();
    std::filesystem::remove_all(folder);
    return 0;
}
