// The animated save: frame k of a period of P seconds shows the trace at
// k / (r P) of the way, one frame 1 / r s, r the rate that keeps every
// mechanism's turn between two frames within 30 degrees (animation_rate.h),
// so the animation plays at the trace's own speed; from frame r P on the
// whole curve, for as long as the trace holds it, so the loop lasts the
// period and the hold. The frames
// are drawn from the record of the frame at the press, as the frame was drawn
// but for the frame-rate readout, with the camera as it was (nothing moves it
// meanwhile: the frame's own steps do not run), so the explore values and
// panel, the help screen, the spin and the captions stay as they were.
#include "save/save_animation.h"

#include "decimal/decimal.h"
#include "frame/frame_state.h"
#include "frame/key_actions.h"
#include "frame/key_table.h"
#include "frame/render_frame.h"
#include "frame/save_message.h"
#include "frame/trace.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "save/animation_rate.h"
#include "save/picture_texts.h"
#include "save/save_apng.h"
#include "save/save_file.h"

#include <GL/gl.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

struct Animation {
    unsigned char saving;
    FrameRecord record;  // the frame at the press; its trace is set frame by frame
    int width, height;
    AnimationRate rate;
    int steps;  // frames 0 .. steps - 1 run over the way
    int count;  // steps and the hold: from frame steps on the whole curve
    int done;
    std::tm time;
    char folder[4096];
};
Animation Saving;

// The texts of F12's picture in trace mode, the trace told as the whole period.
PictureTexts Texts;

void CollectTexts() {
    char period[16], trace[96];
    WriteGeneralDecimal(double(Trace.period), period, sizeof period);
    const int used = std::snprintf(trace, sizeof trace, "the whole way in %s s, %d frames of 1/%d s", period,
                                   Saving.count, Saving.rate.perSecond);
    if (Saving.rate.tooFast && used > 0 && size_t(used) < sizeof trace)
        std::snprintf(trace + used, sizeof trace - size_t(used), "; turns %ld deg a frame, over 30",
                      std::lround(Saving.rate.turn));
    BuildPictureTexts(Saving.record, trace, Texts);
}

// The reason a save too big for the system's file is refused: how many frames fit.
void RefuseTooMany() {
    const uint64_t around = LargestApng(Saving.width, Saving.height, 0, Texts.chunks, Texts.chunkCount);
    const uint64_t frame =
        LargestApng(Saving.width, Saving.height, 1, Texts.chunks, Texts.chunkCount) - around;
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
    Saving.rate = ChooseAnimationRate(MechanismTurn(Saving.record), double(Trace.period));
    Saving.steps = Saving.rate.steps;
    Saving.count = Saving.steps + Saving.rate.hold;
    Saving.done = 0;
    CollectTexts();
    errno = 0;
    std::FILE* file = OpenPictureFile(
        Saving.folder, LargestApng(Saving.width, Saving.height, Saving.count, Texts.chunks, Texts.chunkCount));
    if (!file) {
        if (errno == EFBIG)
            RefuseTooMany();
        else
            SetSaveMessage(errno ? errno : EIO, "");
        return;
    }
    errno = 0;
    if (!BeginApng(file, Saving.width, Saving.height, Saving.count, 1, Saving.rate.perSecond, Texts.chunks,
                   Texts.chunkCount)) {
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
// the overlay without the frame-rate readout (its cells stay black). The
// clock goes on, so the first frame after the save moves as far as one frame.
void DrawFrame(int done) {
    FrameRecord record = Saving.record;
    record.trace = CurveTrace{1, done >= Saving.steps ? 1.0 : double(done) / Saving.steps};
    DrawRecordedFrame(record, SavedFrame);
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
        const int failure =
            CommitPictureFile(Saving.folder, Saving.record.scene, Saving.time, PngFile, name, sizeof name);
        // Too fast a mechanism is told with the name: the file is there, but its motion aliases.
        const size_t length = std::strlen(name);
        if (!failure && Saving.rate.tooFast && length + 32 < sizeof name)
            std::snprintf(name + length, sizeof name - length, "; turns %ld deg a frame", std::lround(Saving.rate.turn));
        SetSaveMessage(failure, name);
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
