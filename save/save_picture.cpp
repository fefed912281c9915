// The two ways of saving the picture. The PNG is the back buffer as read; the
// SVG is the scene drawn once more into the feedback buffer, with the same
// camera as the frame just drawn and the drawing it recorded.
#include "save/save_picture.h"

#include "equation/equation.h"
#include "frame/explore.h"
#include "frame/fly_camera.h"
#include "frame/frame_state.h"
#include "frame/key_actions.h"
#include "frame/key_table.h"
#include "frame/overlay.h"
#include "frame/render_frame.h"
#include "frame/save_message.h"
#include "frame/trace_readout.h"
#include "platform/platform.h"
#include "save/save_file.h"
#include "save/save_png.h"
#include "save/save_svg.h"
#include "scene/draw_scene.h"

#include <GL/gl.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

struct Frame {
    const unsigned char* pixels;
    int width, height;
};

// In explore mode the picture says what it shows, in trace mode where the
// trace stopped; otherwise it carries nothing more.
ExploreSummary Summary;
int Summarised;
char TracedLine[96];
const char* Traced;  // TracedLine, or null without a trace to tell

int WriteFramePng(std::FILE* file, void* content) {
    const Frame* frame = static_cast<const Frame*>(content);
    if (!Summarised && !Traced) return WritePng(file, frame->pixels, frame->width, frame->height);
    PngText texts[4 + MaxSceneParameters];
    int count = 0;
    if (Summarised) {
        texts[count++] = PngText{"Title", Summary.title};
        texts[count++] = PngText{"Scene", Summary.scene};
        if (Summary.equation) texts[count++] = PngText{"Equation", Summary.equation};
        for (int32_t i = 0; i < Summary.count; i++) texts[count++] = PngText{Summary.names[i], Summary.values[i]};
    }
    if (Traced) texts[count++] = PngText{"Trace", Traced};
    return WritePngWithText(file, frame->pixels, frame->width, frame->height, texts, count);
}

int WritePictureSvg(std::FILE* file, void* content) {
    const SvgPicture& picture = *static_cast<const SvgPicture*>(content);
    if (!Summarised && !Traced) return WriteSvg(file, picture);
    char description[MaxSceneParameters * 48 + EquationMaxText + 180] = "";
    int used = 0;
    if (Summarised) {
        used = std::snprintf(description, sizeof description, "scene %s", Summary.scene);
        if (Summary.equation && used > 0 && size_t(used) < sizeof description)
            used += std::snprintf(description + used, sizeof description - size_t(used), "; equation: %s",
                                  Summary.equation);
        for (int32_t i = 0; i < Summary.count && used > 0 && size_t(used) < sizeof description; i++)
            used += std::snprintf(description + used, sizeof description - size_t(used), "; %s = %s",
                                  Summary.names[i], Summary.values[i]);
    }
    if (Traced && used >= 0 && size_t(used) < sizeof description)
        std::snprintf(description + used, sizeof description - size_t(used), "%strace: %s",
                      used ? "; " : "", Traced);
    return WriteDescribedSvg(file, picture, Summarised ? Summary.title : nullptr, description);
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

void DrawSceneLines() {
    float width = 1.0f;
    glGetFloatv(GL_LINE_WIDTH, &width);
    glPassThrough(width);
    LoadCameraView();
    glColor3f(1.0f, 1.0f, 1.0f);
    FrameRecord record = DrawnFrame;
    record.drawing.markLineWidths = 1;
    DrawRecordedScene(record);
}

// The scene's lines in window coordinates, in a new malloc block of *count
// floats; null when memory runs out.
float* CaptureLines(int* count) {
    // Start small and grow, so ordinary scenes need one pass and none is cut.
    for (size_t size = size_t(1) << 16; size <= size_t(1) << 26; size *= 4) {
        float* buffer = static_cast<float*>(std::malloc(size * sizeof(float)));
        if (!buffer) return nullptr;
        glFeedbackBuffer(GLsizei(size), GL_3D_COLOR, buffer);
        glRenderMode(GL_FEEDBACK);
        DrawSceneLines();
        int used = glRenderMode(GL_RENDER);
        if (used >= 0) {
            *count = used;
            return buffer;
        }
        std::free(buffer);
    }
    return nullptr;
}

int SavePng(const char* folder, const std::tm& time, int width, int height, char* name,
            size_t nameSize) {
    unsigned char* pixels = ReadFrame(width, height);
    if (!pixels) return ENOMEM;
    Frame frame = {pixels, width, height};
    int failure =
        SavePictureFile(folder, DrawnFrame.scene, time, "png", WriteFramePng, &frame, name, nameSize);
    std::free(pixels);
    return failure;
}

int SaveSvg(const char* folder, const std::tm& time, int width, int height, char* name,
            size_t nameSize) {
    int count = 0;
    float* lines = CaptureLines(&count);
    if (!lines) return ENOMEM;
    TextCount = 0;
    BackingCount = 0;
    glColor3f(1.0f, 1.0f, 1.0f);
    DrawOverlayText(CollectText, CollectBacking);
    SvgPicture picture = {lines, count, width, height, Texts, TextCount, Backings, BackingCount};
    int failure =
        SavePictureFile(folder, DrawnFrame.scene, time, "svg", WritePictureSvg, &picture, name,
                        nameSize);
    std::free(lines);
    return failure;
}

// One picture of the frame just drawn, the SVG or the PNG; the outcome to the message.
void SavePicture(bool svg) {
    int viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    std::tm time = local ? *local : std::tm{};
    Summarised = SummariseExplore(DrawnFrame.scene, Summary);
    const char* traced = TraceReadout();
    Traced = traced ? std::strncpy(TracedLine, traced, sizeof TracedLine - 1) : nullptr;
    char folder[4096];
    char name[128] = "";
    int failure = ENOENT;
    if (viewport[2] <= 0 || viewport[3] <= 0) {
        failure = EINVAL;
    } else if (!PlatformPicturesFolder(folder, sizeof folder)) {
        if (errno == ENAMETOOLONG) failure = ENAMETOOLONG;
    } else if (svg) {
        failure = SaveSvg(folder, time, viewport[2], viewport[3], name, sizeof name);
    } else {
        failure = SavePng(folder, time, viewport[2], viewport[3], name, sizeof name);
    }
    SetSaveMessage(failure, name);
}

}  // namespace

// F12 and Shift+F12 are one key, taken once.
static_assert(KeyOf(SaveFramePicture) == KeyOf(SaveFrameDrawing));

void SavePictureOnKey() {
    const KeyPresses presses = TakeKeyPresses(KeyOf(SaveFramePicture));
    if (presses.plain) SavePicture(false);
    if (presses.shifted) SavePicture(true);
}
