// The recording GL: defines the OpenGL and GLU entry points the system uses
// and logs every call with its exact arguments, so tests can compare the
// call sequence and every float bit for bit.
#pragma once

#include <string>
#include <vector>

struct GlCall {
    std::string name;
    std::vector<double> args;          // floats and ints widened exactly
    std::vector<unsigned char> data;   // bytes behind a pointer argument (glCallLists, glTexImage2D)
};

extern std::vector<GlCall> GlLog;

void GlLogClear();
// Next names handed out by glGenLists and glGenTextures.
void GlSetNextListBase(unsigned base);
void GlSetNextTexture(unsigned name);
// One call as text, floats with all their digits: "glTranslatef(-1.7999999523162842, 2, 0)".
std::string GlCallText(const GlCall& call);
// The whole log (or a slice) as lines of GlCallText, for readable failures.
std::string GlLogText(size_t from = 0, size_t to = static_cast<size_t>(-1));
// Calls with this name, in order.
std::vector<GlCall> GlCallsNamed(const std::string& name);

// What glReadPixels hands out: width x height RGB pixels, bottom row first,
// rows without gaps. Copied for reads of exactly that size; other reads fill zeros.
void GlSetReadPixels(int width, int height, const std::vector<unsigned char>& pixels);
// What glRenderMode(GL_RENDER) returns when leaving feedback mode: this many
// floats of the fixture are copied into the feedback buffer; a buffer smaller
// than the fixture gets -1, as GL reports an overflow.
void GlSetFeedback(const std::vector<float>& values);
