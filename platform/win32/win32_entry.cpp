// The program's entry on Windows, before the C runtime starts. DLLs are then
// looked for in System32 only: OPENGL32, GLU32 and WINMM are delay-loaded (no
// KnownDLLs, so a DLL of that name beside the exe would be found first), and
// GDI32 loads OPENGL32 for the pixel format. SetDefaultDllDirectories is there
// from Windows 8, and on Windows 7 with update KB2533623; without it the
// usual search order stays.
//
// Every delay-loaded entry point is then bound at once. The stub that
// binutils' dlltool (2.40) puts before a first call keeps the integer
// argument registers only: the first call of glTranslatef or gluPerspective
// would get the helper's leftovers for its floating-point arguments.
#include <windows.h>

#include <delayimp.h>

#include <cstddef>

extern "C" IMAGE_DOS_HEADER __ImageBase;
extern "C" FARPROC WINAPI __delayLoadHelper2(PCImgDelayDescr dll, FARPROC* slot);
// The descriptors of the import libraries that cmake/win32_program.cmake makes.
extern "C" const ImgDelayDescr __DELAY_IMPORT_DESCRIPTOR_libopengl32_delay_a;
extern "C" const ImgDelayDescr __DELAY_IMPORT_DESCRIPTOR_libglu32_delay_a;
extern "C" const ImgDelayDescr __DELAY_IMPORT_DESCRIPTOR_libwinmm_delay_a;

extern "C" int WinMainCRTStartup();

// Bind each entry point of a delay-loaded DLL as its first call would.
static void BindAll(const ImgDelayDescr* dll) {
    char* base = reinterpret_cast<char*>(&__ImageBase);
    FARPROC* slots = reinterpret_cast<FARPROC*>(base + dll->rvaIAT);
    const IMAGE_THUNK_DATA* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + dll->rvaINT);
    for (size_t i = 0; names[i].u1.AddressOfData != 0; i++) __delayLoadHelper2(dll, &slots[i]);
}

extern "C" int Win32Entry() {
    typedef BOOL(WINAPI * SetDirectories)(DWORD);
    FARPROC found = GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories");
    if (found)
        reinterpret_cast<SetDirectories>(reinterpret_cast<void*>(found))(
            LOAD_LIBRARY_SEARCH_SYSTEM32);
    BindAll(&__DELAY_IMPORT_DESCRIPTOR_libopengl32_delay_a);
    BindAll(&__DELAY_IMPORT_DESCRIPTOR_libglu32_delay_a);
    BindAll(&__DELAY_IMPORT_DESCRIPTOR_libwinmm_delay_a);
    return WinMainCRTStartup();
}
