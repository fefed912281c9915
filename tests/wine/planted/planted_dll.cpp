// A DLL planted beside a program: when anything loads it, it leaves an empty
// file, its own path with ".loaded" appended. Built as opengl32.dll, glu32.dll
// and winmm.dll, each exporting one function of the system DLL of its name,
// so that a program importing that function statically does load it.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    wchar_t path[MAX_PATH + 16];
    DWORD length = GetModuleFileNameW(self, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return TRUE;
    lstrcatW(path, L".loaded");
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    return TRUE;
}

#if defined(PLANTED_OPENGL32)
extern "C" __declspec(dllexport) unsigned __stdcall glGetError() { return 0; }
#elif defined(PLANTED_GLU32)
extern "C" __declspec(dllexport) const unsigned char* __stdcall gluErrorString(unsigned) {
    return nullptr;
}
#elif defined(PLANTED_WINMM)
extern "C" __declspec(dllexport) DWORD __stdcall timeGetTime() { return 0; }
#endif
