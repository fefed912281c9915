// Imports one function of each of OPENGL32, GLU32 and WINMM the ordinary way
// (a static import), as the program did before it delay-loaded them: beside
// planted DLLs of those names it loads all three, which shows that the plant
// works where the program is tested.
extern "C" {
__declspec(dllimport) unsigned __stdcall glGetError();
__declspec(dllimport) const unsigned char* __stdcall gluErrorString(unsigned);
__declspec(dllimport) unsigned long __stdcall timeGetTime();
}

int main() {
    glGetError();
    gluErrorString(0);
    timeGetTime();
    return 0;
}
