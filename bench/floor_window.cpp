// The floor of our stack for start-up time and memory: only an SDL2 window
// with a GL context (the same attributes as the viewer's), cleared and
// swapped once. It talks to SDL directly because it is the yardstick for the
// platform layer, not a part of it. With --line it also draws one line before
// the swap, which shows what the renderer's first draw costs on its own.
#include "clock.h"
#include "platform/screen.h"

#include <GL/gl.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    const bool line = argc > 1 && std::strcmp(argv[1], "--line") == 0;
    const char* spawned = std::getenv("VENDRASSO_BENCH_T0_NS");
    const int64_t t0 = spawned ? std::atoll(spawned) : NowNs();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 5);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 6);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 5);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_Window* window = SDL_CreateWindow("floor", 0, 0, ScreenWidth, ScreenHeight, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "window or context: %s\n", SDL_GetError());
        return 1;
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (line) {
        glBegin(GL_LINES);
        glVertex2f(-0.5f, 0.0f);
        glVertex2f(0.5f, 0.0f);
        glEnd();
    }
    SDL_GL_SwapWindow(window);
    std::printf("first-frame-ns %lld\n", static_cast<long long>(NowNs() - t0));
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
