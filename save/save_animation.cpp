// The animated save: frame k of a period of P seconds shows the trace at
// k / (10 P) of the way, one frame a tenth of a second, so the animation plays
// at the trace's own speed; then the half second at the end as five more
// frames of the whole curve, as the trace holds it. The frames are drawn from
// the record of the frame at the press, with the camera as it was (nothing
// moves it meanwhile: the frame's own steps do not run), so the explore
// values, the spin and the captions stay as they were.
#include "save/save_animation.h"

#include "decimal/decimal.h"
#include "frame/explore.h"
#include "frame/fly_camera.h"
#include "frame/frame_clock.h"
#include "frame/frame_state.h"
#include "frame/key_actions.h"
#include "frame/key_table.h"
#include "frame/overlay.h"
#include "frame/render_frame.h"
#include "frame/save_message.h"
#include "frame/trace.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "save/save_apng.h"
#include "save/save_file.h"
#include "save/save_png.h"
#include "text/font.h"

#include <GL/gl.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>

namespace {

const int FramesPerSecond = 10;  // each frame shown 1 / FramesPerSecond s
const int HoldFrames = 5;        // the half second at the end of the way

struct Animation {
    unsigned char saving;
    FrameRecord record;  // the frame at the press; its trace is set frame by frame
    int width, height;
    int steps;  // frames 0 .. steps run over the way
    int count;  // steps + 1 + HoldFrames
    int done;
    std::tm time;
    char folder[4096];
};
Animation Saving;

// The texts of F12's picture in trace mode, the trace told as the whole period.
ExploreSummary Summary;
char TraceText[96];
PngText Texts[4 + MaxSceneParameters];

int CollectTexts() {
    int count = 0;
    if (SummariseExplore(Saving.record.scene, Summary)) {
        Texts[count++] = PngText{"Title", Summary.title};
        Texts[count++] = PngText{"Scene", Summary.scene};
        if (Summary.equation) Texts[count++] = PngText{"Equation", Summary.equation};
        for (int32_t i = 0; i < Summary.count; i++)
            Texts[count++] = PngText{Summary.names[i], Summary.values[i]};
    }
    char period[16];
    WriteGeneralDecimal(double(Trace.period), period, sizeof period);
    std::snprintf(TraceText, sizeof TraceText, "the whole way in %s s, %d frames of 1/%d s", period,
                  Saving.count, FramesPerSecond);
    Texts[count++] = PngText{"Trace", TraceText};
    return count;
}

// The reason a save too big for the system's file is refused: how many frames fit.
void RefuseTooMany(int textCount) {
    const uint64_t around = LargestApng(Saving.width, Saving.height, 0, Texts, textCount);
    const uint64_t frame = LargestApng(Saving.width, Saving.height, 1, Texts, textCount) - around;
    const uint64_t room = PlatformLargestFile();
    const uint64_t fit = room > around ? (room - around) / frame : 0;
    char reason[96];
    std::snprintf(reason, sizeof reason, "%d frames, at most %llu fit at this size",
                  Saving.count, static_cast<unsigned long long>(fit));
    SetSaveRefusal(reason);
}

void Start() {
    if (!Trace.on) {
        SetSaveRefusal("trace mode is off");
        return;
    }
    int viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (viewport[2] <= 0 || viewport[3] <= 0) {
        SetSaveMessage(EINVAL, "");
        return;
    }
    if (!PlatformPicturesFolder(Saving.folder, sizeof Saving.folder)) {
        SetSaveMessage(errno == ENAMETOOLONG ? ENAMETOOLONG : ENOENT, "");
        return;
    }
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    Saving.time = local ? *local : std::tm{};
    Saving.record = DrawnFrame;
    Saving.width = viewport[2];
    Saving.height = viewport[3];
    Saving.steps = int(std::lround(double(Trace.period) * FramesPerSecond));
    Saving.count = Saving.steps + 1 + HoldFrames;
    Saving.done = 0;
    const int textCount = CollectTexts();
    errno = 0;
    std::FILE* file = OpenPictureFile(
        Saving.folder, LargestApng(Saving.width, Saving.height, Saving.count, Texts, textCount));
    if (!file) {
        if (errno == EFBIG)
            RefuseTooMany(textCount);
        else
            SetSaveMessage(errno ? errno : EIO, "");
        return;
    }
    errno = 0;
    if (!BeginApng(file, Saving.width, Saving.height, Saving.count, 1, FramesPerSecond, Texts,
                   textCount)) {
        const int failure = errno ? errno : EIO;
        AbortPictureFile();
        SetSaveMessage(failure, "");
        return;
    }
    Saving.saving = 1;
    SetSaveProgress(0, Saving.count);
}

void Fail(int failure) {
    Saving.saving = 0;
    DropApng();
    AbortPictureFile();
    SetSaveMessage(failure, "");
}

// Frame done's picture: the frame's steps with the frozen record and camera,
// the overlay without the frame-rate readout (its cells stay black).
void DrawFrame(int done) {
    FrameRecord record = Saving.record;
    record.trace = CurveTrace{1, done >= Saving.steps ? 1.0 : double(done) / Saving.steps};
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    LoadCameraView();
    glColor3f(1.0f, 1.0f, 1.0f);
    DrawRecordedScene(record);
    glEnable(GL_TEXTURE_2D);
    // The clock goes on, so the first frame after the save moves as far as one frame.
    UpdateFrameRate();
    DrawOverlayText(PrintAt);
    glDisable(GL_TEXTURE_2D);
}

}  // namespace

void SaveAnimationOnKey() {
    if (TakeAllKeyPresses(KeyOf(SaveTraceAnimation)) > 0) Start();
}

int SavingAnimation() { return Saving.saving; }

void SaveAnimationFrame() {
    TakeKeyPresses(KeyOf(SaveTraceAnimation));  // a press while saving starts nothing afterwards
    // The pointer's moves meanwhile are dropped, so the camera does not jump after the save.
    PlatformSetCursorPos(ScreenCentreX, ScreenCentreY);
    DrawFrame(Saving.done);
    unsigned char* pixels = ReadFrame(Saving.width, Saving.height);
    errno = 0;
    if (!pixels || !AddApngFrame(pixels)) {
        Fail(pixels ? (errno ? errno : EIO) : ENOMEM);
    } else if (++Saving.done < Saving.count) {
        SetSaveProgress(Saving.done, Saving.count);
    } else if (!FinishApng()) {
        Fail(errno ? errno : EIO);
    } else {
        Saving.saving = 0;
        char name[128] = "";
        SetSaveMessage(CommitPictureFile(Saving.folder, Saving.record.scene, Saving.time, "png",
                                         name, sizeof name),
                       name);
    }
    glEnable(GL_TEXTURE_2D);
    DrawSaveMessage();
    glDisable(GL_TEXTURE_2D);
}

void AnimationResized(int width, int height) {
    if (Saving.saving && (width != Saving.width || height != Saving.height)) CancelAnimation();
}

void CancelAnimation() {
    if (!Saving.saving) return;
    Saving.saving = 0;
    DropApng();
    AbortPictureFile();
    SetSaveRefusal("cancelled");
}
