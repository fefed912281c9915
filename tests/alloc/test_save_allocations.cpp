// Every heap allocation of a save refused in turn: F12's PNG, and the first
// and a later frame of M's animated PNG. Each row of the table makes the Nth
// allocation of that save fail: alone; with every one after it, as when
// memory has run out; with every later growth of a block, as when only small
// blocks are still to be had. Each must end as a refusal, "Not saved: " with
// ENOMEM's words, leaving no file. In the sanitizer build a write past a
// buffer, or a block left behind on the way out, is a report as well.
//
// Failing: the malloc family is reached through the linker's --wrap
// (tests/CMakeLists.txt), as in the frame allocation test; allocations inside
// the recording GL and the scripted platform are test support and never fail.
#include "fake_platform.h"
#include "gl_recorder.h"
#include "key_presses.h"
#include "support_scope.h"
#include "system_state.h"

#include "frame/key_table.h"
#include "frame/render_frame.h"
#include "frame/save_message.h"
#include "frame/frame_state.h"
#include "frame/trace.h"
#include "save/save_animation.h"
#include "save/save_picture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Volatile: the compiler takes malloc for a call that reads and writes none
// of the program's variables, and would move the arming past it.
enum Failing { Alone, Onward, GrowthsOnward };
volatile bool Armed;
volatile int Seen;      // allocations since armed
volatile int FailFrom;  // the first to fail, counted from 1; 0: none
volatile Failing Mode;  // and which after it
volatile int Refused;
const char* Kinds[1 << 16];  // of the first allocations seen

// growth: a block already held made larger.
bool Refuse(const char* kind, bool growth) {
    if (!Armed || TestSupportDepth > 0) return false;
    const int seen = Seen + 1;
    if (seen <= int(sizeof Kinds / sizeof Kinds[0])) Kinds[seen - 1] = kind;
    Seen = seen;
    const bool later = seen > FailFrom && (Mode == Onward || (Mode == GrowthsOnward && growth));
    const bool refuse = FailFrom > 0 && (seen == FailFrom || later);
    if (refuse) {
        Refused = Refused + 1;
        errno = ENOMEM;
    }
    return refuse;
}

void Arm(int failFrom, Failing mode) {
    Seen = 0;
    Refused = 0;
    FailFrom = failFrom;
    Mode = mode;
    Armed = true;
}

void Disarm() { Armed = false; }

}  // namespace

extern "C" {
void* __real_malloc(size_t);
void* __real_calloc(size_t, size_t);
void* __real_realloc(void*, size_t);

void* __wrap_malloc(size_t size) { return Refuse("malloc", false) ? nullptr : __real_malloc(size); }
void* __wrap_calloc(size_t count, size_t size) {
    return Refuse("calloc", false) ? nullptr : __real_calloc(count, size);
}
void* __wrap_realloc(void* old, size_t size) {
    return Refuse("realloc", old != nullptr) ? nullptr : __real_realloc(old, size);
}
}  // extern "C"

namespace {

const int Width = 48, Height = 32;

// Rows that partly compress: gradients with a sprinkling of noise, so that
// the stream grows past its first block several times.
std::vector<unsigned char> Pixels(int seed) {
    std::vector<unsigned char> pixels(Width * Height * 3);
    unsigned noise = 12345u + unsigned(seed);
    for (int i = 0; i < Width * Height; i++) {
        noise = noise * 1103515245u + 12345u;
        const int x = i % Width, y = i / Width;
        pixels[i * 3] = (unsigned char)(x * 5 + seed);
        pixels[i * 3 + 1] = (unsigned char)(noise >> 28 == 0 ? noise >> 16 : y * 7);
        pixels[i * 3 + 2] = (unsigned char)((x * y + seed * 3) % 251);
    }
    return pixels;
}

std::vector<std::string> FolderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// The message row as DrawSaveMessage draws it now.
std::string Message() {
    GlLogClear();
    DrawSaveMessage();
    for (const GlCall& call : GlLog)
        if (call.name == "glCallLists") return std::string(call.data.begin(), call.data.end());
    return "";
}

const std::string OutOfMemory = std::string("Not saved: ") + std::strerror(ENOMEM);

// "allocation 3 of 9, a calloc, and every later one"
std::string Row(int n, const std::vector<std::string>& kinds, Failing mode) {
    static const char* const after[] = {", alone", ", and every later one", ", and every later growth"};
    return "allocation " + std::to_string(n) + " of " + std::to_string(kinds.size()) + ", a " +
           kinds[size_t(n - 1)] + after[mode];
}

class SaveAllocations : public ::testing::TestWithParam<Failing> {
protected:
    void SetUp() override {
        ResetSystemState();
        folder = fs::temp_directory_path() /
                 ("vendrasso-save-allocations-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        Fake.picturesFolder = folder.string();
        SceneId = 4;  // the parabola: its frame takes nothing from the heap
        glViewport(0, 0, Width, Height);
    }
    void TearDown() override {
        Disarm();
        ResetSystemState();
        fs::remove_all(folder);
    }
    void Empty() {
        for (const std::string& name : FolderNames(folder)) fs::remove(folder / name);
        ClearSaveMessage();
    }
    // The kinds of the allocations of a save that was not failed.
    std::vector<std::string> KindsSeen() {
        const int seen = Seen;
        const int kept = std::min(seen, int(sizeof Kinds / sizeof Kinds[0]));
        std::vector<std::string> kinds(Kinds, Kinds + kept);
        kinds.resize(size_t(seen), "(not kept)");
        return kinds;
    }
    fs::path folder;
};

// F12 with allocations failing from failFrom on as mode says.
void SaveF12(int failFrom, Failing mode) {
    GlSetReadPixels(Width, Height, Pixels(0));
    Tap(V_VK_F12);
    DrawFrameScene();
    Arm(failFrom, mode);
    SavePictureOnKey();
    Disarm();
}

TEST_P(SaveAllocations, EachFailureOfAPngSaveIsARefusalWithNoFile) {
    const Failing mode = GetParam();
    SaveF12(0, Alone);
    const int count = Seen;
    const std::vector<std::string> kinds = KindsSeen();
    ASSERT_EQ(FolderNames(folder).size(), 1u) << "saved when nothing fails";
    EXPECT_EQ(Message().compare(0, 6, "Saved "), 0);
    ASSERT_GE(count, 3) << "the frame, the rows, the stream";
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "realloc"), kinds.end())
        << "the stream grows on the way";
    for (int n = 1; n <= count; n++) {
        SCOPED_TRACE(Row(n, kinds, mode));
        Empty();
        SaveF12(n, mode);
        EXPECT_GE(int(Refused), 1);
        EXPECT_EQ(Message(), OutOfMemory);
        EXPECT_TRUE(FolderNames(folder).empty());
    }
}

// M, then the passes of frames 0 .. frame, the last with allocations failing
// from failFrom on as mode says; false when the save went on past it.
bool SaveAnimationUpTo(int frame, int failFrom, Failing mode) {
    ResetTraceState();
    Trace.on = 1;
    Trace.period = 1.5f;
    GlSetReadPixels(Width, Height, Pixels(0));
    Tap(V_VK_M);
    DrawFrameScene();
    SaveAnimationOnKey();
    for (int pass = 0; pass <= frame && SavingAnimation(); pass++) {
        // A later frame differs from the one before in a rectangle of it.
        std::vector<unsigned char> pixels = Pixels(0);
        if (pass > 0)
            for (int y = 5; y < 20; y++)
                for (int x = 3 + pass; x < 30 + pass; x++) pixels[size_t(y * Width + x) * 3 + 1] ^= 0x5A;
        GlSetReadPixels(Width, Height, pixels);
        if (pass == frame) Arm(failFrom, mode);
        SaveAnimationFrame();
        Disarm();
    }
    return !SavingAnimation();
}

TEST_P(SaveAllocations, EachFailureOfAnAnimationFrameIsARefusalWithNoFile) {
    const Failing mode = GetParam();
    // The first frame is the whole picture, the second the rectangle that changed.
    for (int frame : {0, 1}) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        Empty();
        EXPECT_FALSE(SaveAnimationUpTo(frame, 0, Alone)) << "still saving";
        const int count = Seen;
        const std::vector<std::string> kinds = KindsSeen();
        ASSERT_GE(count, 3) << "the frame, the rows, the stream";
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), "realloc"), kinds.end())
            << "the stream grows on the way";
        while (SavingAnimation()) SaveAnimationFrame();
        ASSERT_EQ(FolderNames(folder).size(), 1u) << "saved when nothing fails";
        EXPECT_EQ(Message().compare(0, 6, "Saved "), 0);
        for (int n = 1; n <= count; n++) {
            SCOPED_TRACE(Row(n, kinds, mode));
            Empty();
            EXPECT_TRUE(SaveAnimationUpTo(frame, n, mode)) << "the save goes on";
            EXPECT_GE(int(Refused), 1);
            EXPECT_EQ(Message(), OutOfMemory);
            EXPECT_TRUE(FolderNames(folder).empty());
        }
    }
}

std::string ModeName(const ::testing::TestParamInfo<Failing>& info) {
    static const char* const names[] = {"Alone", "Onward", "GrowthsOnward"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Failing, SaveAllocations, ::testing::Values(Alone, Onward, GrowthsOnward),
                         ModeName);

// The hook itself: it fails exactly the allocations it is told to, and none
// of the test support's.
TEST(SaveAllocationHook, FailsTheNthAndOnwardOnly) {
    Arm(2, Alone);
    void* volatile first = std::malloc(8);
    void* volatile second = std::malloc(8);
    void* volatile third = std::calloc(1, 8);
    Disarm();
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(second, nullptr);
    EXPECT_NE(third, nullptr);
    EXPECT_EQ(int(Refused), 1);
    std::free(first);
    std::free(third);
    Arm(2, Onward);
    void* volatile block = std::malloc(8);
    void* volatile grown = std::realloc(block, 64);
    {
        const SupportScope inside;
        void* volatile support = std::malloc(8);
        EXPECT_NE(support, nullptr);
        std::free(support);
    }
    void* volatile later = std::malloc(8);
    Disarm();
    EXPECT_NE(block, nullptr);
    EXPECT_EQ(grown, nullptr);
    EXPECT_EQ(later, nullptr);
    EXPECT_EQ(int(Seen), 3);
    std::free(block);
    // Growths only: a new block still comes, a larger one does not.
    Arm(1, GrowthsOnward);
    void* volatile refused = std::malloc(8);
    void* volatile small = std::malloc(8);
    void* volatile larger = std::realloc(small, 64);
    void* volatile fresh = std::realloc(nullptr, 8);
    Disarm();
    EXPECT_EQ(refused, nullptr);
    EXPECT_NE(small, nullptr);
    EXPECT_EQ(larger, nullptr);
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(int(Refused), 2);
    std::free(small);
    std::free(fresh);
}

}  // namespace
