// Heap allocations of one frame: RenderFrame for every scene against the
// recording GL, counting every allocation the system makes in the frame. The
// only ones allowed are the Bezier generator's two scratch arrays per call,
// each released before the call returns.
//
// Counting: operator new and delete are replaced here; the malloc family is
// reached through the linker's --wrap (tests/CMakeLists.txt). Allocations made
// inside the recording GL and the scripted platform are test support, not the
// system's: those mark their own entry points (support_scope.h), and nothing
// is counted while one of them runs.
#include "fake_platform.h"
#include "gl_recorder.h"
#include "support_scope.h"
#include "system_state.h"

#include "app/window_proc.h"
#include "frame/explore.h"
#include "frame/frame_clock.h"
#include "frame/frame_state.h"
#include "frame/key_table.h"
#include "frame/render_frame.h"
#include "scene/scene_table.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

bool Counting;
int EventsLost;

struct RawEvent {
    char op;
    const char* kind;
    size_t size;
    const void* pointer;
};
RawEvent Raw[256];
int RawCount;

void Record(char op, const char* kind, size_t size, const void* pointer) {
    if (!Counting || TestSupportDepth > 0) return;
    if (RawCount == int(sizeof Raw / sizeof Raw[0])) {
        EventsLost++;
        return;
    }
    Raw[RawCount++] = RawEvent{op, kind, size, pointer};
}

}  // namespace

// ---- The heap entry points ----

extern "C" {
void* __real_malloc(size_t);
void* __real_calloc(size_t, size_t);
void* __real_realloc(void*, size_t);
void __real_free(void*);
void* __real_aligned_alloc(size_t, size_t);
int __real_posix_memalign(void**, size_t, size_t);
void* __real_memalign(size_t, size_t);
char* __real_strdup(const char*);
char* __real_strndup(const char*, size_t);

void* __wrap_malloc(size_t size) {
    void* p = __real_malloc(size);
    Record('a', "malloc", size, p);
    return p;
}
void* __wrap_calloc(size_t count, size_t size) {
    void* p = __real_calloc(count, size);
    Record('a', "calloc", count * size, p);
    return p;
}
void* __wrap_realloc(void* old, size_t size) {
    void* p = __real_realloc(old, size);
    Record('a', "realloc", size, p);
    return p;
}
void __wrap_free(void* p) {
    Record('f', "free", 0, p);
    __real_free(p);
}
void* __wrap_aligned_alloc(size_t alignment, size_t size) {
    void* p = __real_aligned_alloc(alignment, size);
    Record('a', "aligned_alloc", size, p);
    return p;
}
int __wrap_posix_memalign(void** out, size_t alignment, size_t size) {
    int result = __real_posix_memalign(out, alignment, size);
    Record('a', "posix_memalign", size, result == 0 ? *out : nullptr);
    return result;
}
void* __wrap_memalign(size_t alignment, size_t size) {
    void* p = __real_memalign(alignment, size);
    Record('a', "memalign", size, p);
    return p;
}
char* __wrap_strdup(const char* text) {
    char* p = __real_strdup(text);
    Record('a', "strdup", std::strlen(text) + 1, p);
    return p;
}
char* __wrap_strndup(const char* text, size_t limit) {
    char* p = __real_strndup(text, limit);
    Record('a', "strndup", limit, p);
    return p;
}
}  // extern "C"

// Replaced for the whole program, so that allocations made inside the C++
// run-time library on the system's behalf are seen as well.
void* operator new(size_t size) {
    void* p = __real_malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    Record('a', "operator new", size, p);
    return p;
}
void* operator new(size_t size, std::align_val_t alignment) {
    void* p = __real_aligned_alloc(size_t(alignment), (size + size_t(alignment) - 1) &
                                                          ~(size_t(alignment) - 1));
    if (!p) throw std::bad_alloc();
    Record('a', "operator new", size, p);
    return p;
}
void operator delete(void* p) noexcept {
    Record('f', "operator delete", 0, p);
    __real_free(p);
}
void operator delete(void* p, size_t) noexcept { operator delete(p); }
void operator delete(void* p, std::align_val_t) noexcept {
    Record('f', "operator delete", 0, p);
    __real_free(p);
}
void operator delete(void* p, size_t, std::align_val_t alignment) noexcept {
    operator delete(p, alignment);
}

namespace {

// One frame's heap events as text: "malloc 12 #1", "free #1", with #k the
// k-th block allocated in the frame.
std::vector<std::string> CountedFrame() {
    RawCount = 0;
    EventsLost = 0;
    Counting = true;
    RenderFrame();
    Counting = false;
    std::vector<std::string> lines;
    std::vector<const void*> blocks;
    for (int i = 0; i < RawCount; i++) {
        const RawEvent& e = Raw[i];
        if (e.op == 'a') {
            blocks.push_back(e.pointer);
            lines.push_back(std::string(e.kind) + " " + std::to_string(e.size) + " #" +
                            std::to_string(blocks.size()));
            continue;
        }
        std::string which = "of a block from before the frame";
        if (!e.pointer) which = "null";
        for (size_t b = 0; b < blocks.size(); b++)
            if (blocks[b] == e.pointer) which = "#" + std::to_string(b + 1);
        lines.push_back(std::string(e.kind) + " " + which);
    }
    if (EventsLost) lines.push_back(std::to_string(EventsLost) + " more events");
    return lines;
}

// Each Bezier call: coefficient and weight arrays of pointCount floats, the
// coefficient array released first.
std::vector<std::string> BezierScratch(const std::vector<int>& pointCounts) {
    std::vector<std::string> lines;
    int block = 0;
    for (int points : pointCounts) {
        const std::string size = std::to_string(points * sizeof(float));
        lines.push_back("malloc " + size + " #" + std::to_string(block + 1));
        lines.push_back("malloc " + size + " #" + std::to_string(block + 2));
        lines.push_back("free #" + std::to_string(block + 1));
        lines.push_back("free #" + std::to_string(block + 2));
        block += 2;
    }
    return lines;
}

std::vector<int> BezierCallsOfScene(int scene) {
    if (scene == 0) return {4, 5};
    if (scene == 1) return {3, 4, 5, 6, 7, 8, 3, 4, 5, 6, 7, 8, 4};
    return {};
}

size_t CallsNamed(const char* name) {
    size_t count = 0;
    for (const GlCall& call : GlLog) count += call.name == name;
    return count;
}

class FrameAllocations : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ResetSystemState();
        ClockStart(ProgramClock);
    }
    void TearDown() override { ResetSystemState(); }
};

TEST_P(FrameAllocations, OnlyTheBezierScratchArraysAreTakenFromTheHeap) {
    const int scene = GetParam();
    SceneId = scene;
    const std::vector<std::string> expected = BezierScratch(BezierCallsOfScene(scene));
    // The first frame of a context, two later ones (the spin and the flight
    // then use a measured rate), and one with the help screen held.
    for (int frame = 0; frame < 4; frame++) {
        KeyTable[V_VK_H] = frame == 3;
        GlLogClear();
        const std::vector<std::string> seen = CountedFrame();
        Fake.counter += 16667;  // about 60 frames per second on the fake counter
        ASSERT_EQ(SceneId, scene);
        EXPECT_EQ(seen, expected) << "scene " << scene << ", frame " << frame;
        // The frame was really drawn: cleared, the scene's strips, the overlay's text.
        EXPECT_EQ(CallsNamed("glClear"), 1u);
        EXPECT_GT(CallsNamed("glVertex3fv"), 0u);
        EXPECT_GT(CallsNamed("glCallLists"), 0u);
        EXPECT_EQ(CallsNamed("glVertex2i"), 0u) << "no panel with the mode off";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, FrameAllocations, ::testing::Range(0, SceneCount));

// Explore mode on, with a value stepped and its panel shown: still only the
// Bezier scratch arrays (the panel's texts are formatted into fixed buffers).
TEST_P(FrameAllocations, ExploreModeTakesNothingMoreFromTheHeap) {
    const int scene = GetParam();
    SceneId = scene;
    Explore.on = 1;
    const std::vector<std::string> expected = BezierScratch(BezierCallsOfScene(scene));
    for (int frame = 0; frame < 3; frame++) {
        if (frame == 1) MainWindowProc(FakeWindow(), V_WM_KEYDOWN, V_VK_OEM_PERIOD, 0);
        GlLogClear();
        const std::vector<std::string> seen = CountedFrame();
        Fake.counter += 16667;
        EXPECT_EQ(seen, expected) << "scene " << scene << ", frame " << frame;
        EXPECT_GT(CallsNamed("glTexCoord2f"), 0u) << "the panel's glyphs were drawn";
        EXPECT_GT(CallsNamed("glVertex2i"), CallsNamed("glTexCoord2f")) << "and its backing";
    }
}

// The counting itself sees what it must: a block taken and released by the
// system code's own kind of call, and nothing from inside the recording GL or
// the scripted platform.
TEST(FrameAllocationCounting, SeesTheHeapAndIgnoresTheRecorder) {
    ResetSystemState();
    RawCount = 0;
    Counting = true;
    // Kept out of the compiler's sight, so that the pairs are not elided.
    void* volatile block = std::malloc(24);
    std::free(block);
    int* volatile number = new int(5);
    delete number;
    {
        const std::vector<float> point{1, 2, 3};  // allocates here, then again inside the recorder
        glVertex3fv(point.data());
    }
    PlatformSetCursorPos(400, 300);  // the scripted platform logs a built string
    Counting = false;
    ASSERT_EQ(RawCount, 6);
    EXPECT_STREQ(Raw[0].kind, "malloc");
    EXPECT_EQ(Raw[0].size, 24u);
    EXPECT_EQ(Raw[1].op, 'f');
    EXPECT_EQ(Raw[1].pointer, Raw[0].pointer);
    EXPECT_STREQ(Raw[2].kind, "operator new");
    EXPECT_STREQ(Raw[3].kind, "operator delete");
    // The temporary vector's own block and its release; the recorder's log entry is not seen.
    EXPECT_EQ(Raw[4].size, 3 * sizeof(float));
    EXPECT_EQ(Raw[5].op, 'f');
    EXPECT_EQ(GlLog.size(), 1u);
    EXPECT_EQ(Fake.calls.back(), "SetCursorPos 400,300");
    ResetSystemState();
}

}  // namespace
