// The two ways of saving the picture. The PNG is the back buffer as read; the
// SVG is the scene drawn once more into the feedback buffer, with the same
// camera as the frame just drawn and the drawing it recorded.
#include "save/save_picture.h"

#include "frame/explore.h"
#include "frame/fly_camera.h"
#include "frame/frame_state.h"
#include "frame/key_table.h"
#include "frame/overlay.h"
#include "frame/save_message.h"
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
#include <ctime>

namespace {

struct Frame {
    const unsigned char* pixels;
    int width, height;
};

// In explore mode the picture says what it shows; otherwise it carries nothing more.
ExploreSummary Summary;
int Summarised;

int WriteFramePng(std::FILE* file, void* content) {
    const Frame* frame = static_cast<const Frame*>(content);
    if (!Summarised) return WritePng(file, frame->pixels, frame->width, frame->height);
    PngText texts[2 + MaxSceneParameters] = {{"Title", Summary.title}, {"Scene", Summary.scene}};
    for (int32_t i = 0; i < Summary.count; i++) texts[2 + i] = PngText{Summary.names[i], Summary.values[i]};
    return WritePngWithText(file, frame->pixels, frame->width, frame->height, texts, 2 + Summary.count);
}

int WritePictureSvg(std::FILE* file, void* content) {
    const SvgPicture& picture = *static_cast<const SvgPicture*>(content);
    if (!Summarised) return WriteSvg(file, picture);
    char description[MaxSceneParameters * 48 + 32];
    int used = std::snprintf(description, sizeof description, "scene %s", Summary.scene);
    for (int32_t i = 0; i < Summary.count && used > 0 && size_t(used) < sizeof description; i++)
        used += std::snprintf(description + used, sizeof description - size_t(used), "; %s = %s",
                              Summary.names[i], Summary.values[i]);
    return WriteDescribedSvg(file, picture, Summary.title, description);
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

void DrawSceneLines() {
    float width = 1.0f;
    glGetFloatv(GL_LINE_WIDTH, &width);
    glPassThrough(width);
    LoadCameraView();
    glColor3f(1.0f, 1.0f, 1.0f);
    SceneDrawing drawing = DrawnFrame.drawing;
    drawing.markLineWidths = 1;
    DrawScene(DrawnFrame.scene, drawing);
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
    glColor3f(1.0f, 1.0f, 1.0f);
    DrawOverlayText(CollectText);
    SvgPicture picture = {lines, count, width, height, Texts, TextCount};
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
    char folder[4096];
    char name[128] = "";
    int failure = ENOENT;
    if (viewport[2] <= 0 || viewport[3] <= 0) {
        failure = EINVAL;
    } else if (PlatformPicturesFolder(folder, sizeof folder)) {
        if (svg)
            failure = SaveSvg(folder, time, viewport[2], viewport[3], name, sizeof name);
        else
            failure = SavePng(folder, time, viewport[2], viewport[3], name, sizeof name);
    }
    SetSaveMessage(failure, name);
}

}  // namespace

void SavePictureOnKey() {
    const KeyPresses presses = TakeKeyPresses(V_VK_F12);
    if (presses.plain) SavePicture(false);
    if (presses.shifted) SavePicture(true);
}
