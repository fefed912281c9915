// The ways of saving the picture, one row each. The PNG is the back buffer as
// read; the SVG is the frame drawn once more from its record into the
// feedback buffer, with the same camera as the frame just drawn.
#include "save/save_picture.h"

#include "frame/fly_camera.h"
#include "frame/frame_state.h"
#include "frame/key_actions.h"
#include "frame/key_table.h"
#include "frame/render_frame.h"
#include "frame/save_message.h"
#include "frame/trace_readout.h"
#include "platform/platform.h"
#include "save/picture_texts.h"
#include "save/save_file.h"
#include "save/save_png.h"
#include "save/save_svg.h"

#include <GL/gl.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace {

// One save of the frame just drawn: where, when, its size and its texts.
struct PictureSave {
    const char* folder;
    std::tm time;
    int width, height;
    const PictureTexts* texts;
    const PictureType* type;
    char* name;
    size_t nameSize;
};

struct Frame {
    const unsigned char* pixels;
    int width, height;
    const PictureTexts* texts;
};

int WriteFramePng(std::FILE* file, void* content) {
    const Frame& frame = *static_cast<const Frame*>(content);
    return WritePngWithText(file, frame.pixels, frame.width, frame.height, frame.texts->chunks,
                            frame.texts->chunkCount);
}

struct Drawing {
    SvgPicture picture;
    const PictureTexts* texts;
};

int WritePictureSvg(std::FILE* file, void* content) {
    const Drawing& drawing = *static_cast<const Drawing*>(content);
    return WriteDescribedSvg(file, drawing.picture, drawing.texts->title, drawing.texts->description);
}

const int MaxTexts = 64;  // the captions, the help screen and the explore panel
SvgText Texts[MaxTexts];
int TextCount;

void CollectText(int column, int row, const char* text, int set) {
    if (TextCount == MaxTexts) return;
    float colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    Texts[TextCount++] = MakeSvgText(column, row, set, colour, text);
}

SvgBacking Backings[MaxTexts];
int BackingCount;

void CollectBacking(int column, int row, int cells) {
    if (BackingCount < MaxTexts) Backings[BackingCount++] = SvgBacking{column, row, cells};
}

// The frame again, its lines into the feedback buffer and its texts collected.
void DrawFrameLines() {
    float width = 1.0f;
    glGetFloatv(GL_LINE_WIDTH, &width);
    glPassThrough(width);
    FrameRecord record = DrawnFrame;
    record.drawing.markLineWidths = 1;
    TextCount = 0;
    BackingCount = 0;
    DrawRecordedFrame(record, FrameWay{LoadCameraView, 0, CollectText, CollectBacking});
}

// The frame's lines in window coordinates, in a new malloc block of *count
// floats; null when memory runs out.
float* CaptureLines(int* count) {
    // Start small and grow, so ordinary scenes need one pass and none is cut.
    for (size_t size = size_t(1) << 16; size <= size_t(1) << 26; size *= 4) {
        float* buffer = static_cast<float*>(std::malloc(size * sizeof(float)));
        if (!buffer) return nullptr;
        glFeedbackBuffer(GLsizei(size), GL_3D_COLOR, buffer);
        glRenderMode(GL_FEEDBACK);
        DrawFrameLines();
        int used = glRenderMode(GL_RENDER);
        if (used >= 0) {
            *count = used;
            return buffer;
        }
        std::free(buffer);
    }
    return nullptr;
}

int SavePng(const PictureSave& save) {
    unsigned char* pixels = ReadFrame(save.width, save.height);
    if (!pixels) return ENOMEM;
    Frame frame = {pixels, save.width, save.height, save.texts};
    int failure = SavePictureFile(save.folder, DrawnFrame.scene, save.time, *save.type, WriteFramePng,
                                  &frame, save.name, save.nameSize);
    std::free(pixels);
    return failure;
}

int SaveSvg(const PictureSave& save) {
    int count = 0;
    float* lines = CaptureLines(&count);
    if (!lines) return ENOMEM;
    Drawing drawing = {SvgPicture{lines, count, save.width, save.height, Texts, TextCount, Backings, BackingCount},
                       save.texts};
    int failure = SavePictureFile(save.folder, DrawnFrame.scene, save.time, *save.type, WritePictureSvg,
                                  &drawing, save.name, save.nameSize);
    std::free(lines);
    return failure;
}

// A format of the picture: its key (with its Shift, from the key's row), the
// file's extension and MIME type, and its writer. A new format is a row.
struct PictureFormat {
    KeyAction key;
    PictureType type;
    int (*save)(const PictureSave& save);
};
const PictureFormat Formats[] = {
    {SaveFramePicture, PngFile, SavePng},
    {SaveFrameDrawing, SvgFile, SaveSvg},
};

// One picture of the frame just drawn in format; the outcome to the message.
void SavePicture(const PictureFormat& format, const PictureTexts& texts) {
    int viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    char folder[4096];
    char name[128] = "";
    const PictureSave save = {folder, local ? *local : std::tm{}, viewport[2], viewport[3], &texts,
                              &format.type, name, sizeof name};
    int failure = ENOENT;
    if (viewport[2] <= 0 || viewport[3] <= 0) {
        failure = EINVAL;
    } else if (!PlatformPicturesFolder(folder, sizeof folder)) {
        if (errno == ENAMETOOLONG) failure = ENAMETOOLONG;
    } else {
        failure = format.save(save);
    }
    SetSaveMessage(failure, name);
}

}  // namespace

// The formats share one key, taken once: a press is the row of its Shift.
static_assert(KeyOf(SaveFramePicture) == KeyOf(SaveFrameDrawing) &&
              KeyRows[SaveFramePicture].shift == NoShift && KeyRows[SaveFrameDrawing].shift == WithShift);

void SavePictureOnKey() {
    const KeyPresses presses = TakeKeyPresses(KeyOf(SaveFramePicture));
    if (!presses.plain && !presses.shifted) return;
    PictureTexts texts;
    BuildPictureTexts(DrawnFrame, TraceReadout(DrawnFrame), texts);
    for (const PictureFormat& format : Formats)
        if (KeyRows[format.key].shift == WithShift ? presses.shifted : presses.plain) SavePicture(format, texts);
}
