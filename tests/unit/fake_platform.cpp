// Scripted implementation of platform.h for the unit tests.
#include "fake_platform.h"

#include "support_scope.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

// The one state all the functions below share: a test sets the answers before running code and
// reads the records afterwards.
FakePlatformState Fake;

// Only the addresses matter: three separate objects give three distinct non-null handles. Nothing
// may be read through them as a window, device or context.
static char windowTag, deviceTag, contextTag;
PlatformWindow* FakeWindow() { return reinterpret_cast<PlatformWindow*>(&windowTag); }
PlatformDevice* FakeDevice() { return reinterpret_cast<PlatformDevice*>(&deviceTag); }
PlatformContext* FakeContext() { return reinterpret_cast<PlatformContext*>(&contextTag); }

// Also drops the window procedure, the message queue and the swap hook. The save's stream and
// temporary name live outside this state, so only PlatformCloseFile ends a save.
void FakeReset() { Fake = FakePlatformState(); }

static void Log(const std::string& call) { Fake.calls.push_back(call); }

int PlatformMessageBox(const char* text, const char* caption, unsigned type) {
    const SupportScope inside;
    Fake.boxes.push_back(FakeBox{text, caption, type});
    Log(std::string("MessageBox: ") + text);
    // Answers are used up in the order queued, whichever box asks, so a test must queue them in
    // the order the boxes appear.
    if (!Fake.boxAnswers.empty()) {
        int answer = Fake.boxAnswers.front();
        Fake.boxAnswers.pop_front();
        return answer;
    }
    // The mask strips icon and other flags, so a Yes/No box with an icon is still recognised.
    return (type & V_MB_TYPEMASK) == V_MB_YESNO ? V_IDNO : V_IDOK;
}

int PlatformRegisterClass(PlatformWindowProc proc) {
    const SupportScope inside;
    Log("RegisterClass");
    // After a scripted failure the earlier procedure, or null, stays in place, and that is what
    // PlatformDispatchMessage will use.
    if (Fake.registerResult) Fake.windowProc = proc;
    return Fake.registerResult;
}
int PlatformUnregisterClass() {
    const SupportScope inside;
    Log("UnregisterClass");
    return Fake.unregisterResult;
}

int PlatformChangeDisplayMode(int width, int height, int bits) {
    const SupportScope inside;
    Log("ChangeDisplayMode " + std::to_string(width) + "x" + std::to_string(height) + "x" +
        std::to_string(bits));
    // Only a successful change sets the flag, while restoring always clears it, so a test can see
    // whether a changed mode was left behind.
    if (Fake.displayModeResult == V_DISP_CHANGE_SUCCESSFUL) Fake.displayModeChanged = true;
    return Fake.displayModeResult;
}
void PlatformRestoreDisplayMode() {
    const SupportScope inside;
    Log("RestoreDisplayMode");
    Fake.displayModeChanged = false;
}

PlatformWindow* PlatformCreateWindow(const char* title, int clientWidth, int clientHeight,
                                     PlatformWindowStyle style, const PlatformPixelFormat* format) {
    const SupportScope inside;
    Log(std::string("CreateWindow ") + (style == STYLE_FULLSCREEN ? "fullscreen" : "windowed"));
    Fake.lastTitle = title;
    Fake.lastStyle = style;
    Fake.lastClientWidth = clientWidth;
    Fake.lastClientHeight = clientHeight;
    // The format is copied, so the record outlives the caller's struct; format must not be null.
    // The records are filled in even when creation is scripted to fail.
    Fake.lastFormat = *format;
    return Fake.createWindowFails ? nullptr : FakeWindow();
}
void PlatformShowWindow(PlatformWindow*) {
    const SupportScope inside;
    Log("ShowWindow");
}
void PlatformSetForegroundWindow(PlatformWindow*) {
    const SupportScope inside;
    Log("SetForegroundWindow");
}
void PlatformSetFocus(PlatformWindow*) {
    const SupportScope inside;
    Log("SetFocus");
}
int PlatformDestroyWindow(PlatformWindow*) {
    const SupportScope inside;
    Log("DestroyWindow");
    return Fake.destroyWindowResult;
}
void PlatformGetClientSize(PlatformWindow*, int* width, int* height) {
    const SupportScope inside;
    Log("GetClientSize");
    *width = Fake.clientWidth;
    *height = Fake.clientHeight;
}

PlatformDevice* PlatformGetDevice(PlatformWindow*) {
    const SupportScope inside;
    Log("GetDevice");
    return Fake.getDeviceFails ? nullptr : FakeDevice();
}
int PlatformReleaseDevice(PlatformWindow*, PlatformDevice*) {
    const SupportScope inside;
    Log("ReleaseDevice");
    return Fake.releaseDeviceResult;
}
int PlatformChoosePixelFormat(PlatformDevice*, const PlatformPixelFormat*) {
    const SupportScope inside;
    Log("ChoosePixelFormat");
    return Fake.choosePixelFormatResult;
}
// The chosen format's index is ignored, so the result depends on the script alone.
int PlatformSetPixelFormat(PlatformDevice*, int, const PlatformPixelFormat*) {
    const SupportScope inside;
    Log("SetPixelFormat");
    return Fake.setPixelFormatResult;
}

PlatformContext* PlatformCreateContext(PlatformDevice*) {
    const SupportScope inside;
    Log("CreateContext");
    return Fake.createContextFails ? nullptr : FakeContext();
}
int PlatformMakeCurrent(PlatformDevice* device, PlatformContext* context) {
    const SupportScope inside;
    // Two nulls mean letting go of the current context, which has its own log text and scripted
    // result. With either handle given, the call counts as making a context current.
    if (!device && !context) {
        Log("MakeCurrent null");
        // A failed release leaves contextCurrent as it was. PlatformDeleteContext never touches
        // the flag, so deleting without releasing shows up as a context still current.
        if (Fake.releaseCurrentResult) Fake.contextCurrent = false;
        return Fake.releaseCurrentResult;
    }
    Log("MakeCurrent");
    if (Fake.makeCurrentResult) Fake.contextCurrent = true;
    return Fake.makeCurrentResult;
}
int PlatformDeleteContext(PlatformContext*) {
    const SupportScope inside;
    Log("DeleteContext");
    return Fake.deleteContextResult;
}
// The test's swap hook may run system code: outside the support scope.
void PlatformSwapBuffers(PlatformDevice*) {
    // Counted before the hook runs, so the hook sees 1 during the first swap.
    Fake.swaps++;
    // Calling an empty std::function would throw, hence the test.
    if (Fake.onSwap) Fake.onSwap();
}

int PlatformPeekMessage(PlatformMessage* message) {
    const SupportScope inside;
    // With an empty queue the caller's message is left untouched.
    if (Fake.queue.empty()) return 0;
    *message = Fake.queue.front();
    Fake.queue.pop_front();
    return 1;
}
// Runs system code (the window procedure): outside the support scope.
intptr_t PlatformDispatchMessage(const PlatformMessage* message) {
    if (!Fake.windowProc) return 0;
    return Fake.windowProc(message->window, message->message, message->wParam, message->lParam);
}
intptr_t PlatformDefWindowProc(PlatformWindow*, unsigned message, uintptr_t, intptr_t) {
    const SupportScope inside;
    Log("DefWindowProc " + std::to_string(message));
    return 0;
}
void PlatformPostQuitMessage(int exitCode) {
    const SupportScope inside;
    Log("PostQuitMessage " + std::to_string(exitCode));
    // Quit joins the back of the queue, so messages already waiting are read before it.
    Fake.queue.push_back(PlatformMessage{nullptr, V_WM_QUIT, uintptr_t(exitCode), 0});
}

void PlatformShowCursor(int show) {
    const SupportScope inside;
    Log(show ? "ShowCursor 1" : "ShowCursor 0");
    // A net count: hiding once and showing once comes back to 0.
    Fake.cursorShown += show ? 1 : -1;
}
int PlatformGetCursorPos(int32_t* x, int32_t* y) {
    const SupportScope inside;
    if (Fake.cursorReadFails) return 0;
    *x = Fake.cursorX;
    *y = Fake.cursorY;
    return 1;
}
int PlatformSetCursorPos(int32_t x, int32_t y) {
    const SupportScope inside;
    Log("SetCursorPos " + std::to_string(x) + "," + std::to_string(y));
    // Moves the scripted cursor, so the next PlatformGetCursorPos returns this position.
    Fake.cursorX = x;
    Fake.cursorY = y;
    return 1;
}

int PlatformQueryPerformanceFrequency(int64_t* frequency) {
    const SupportScope inside;
    *frequency = Fake.counterFrequency;
    // A frequency of 0 makes this call and PlatformQueryPerformanceCounter report failure, though
    // both still write their value.
    return Fake.counterFrequency != 0;
}
int PlatformQueryPerformanceCounter(int64_t* count) {
    const SupportScope inside;
    *count = Fake.counter;
    return Fake.counterFrequency != 0;
}
uint32_t PlatformTimeGetTime() {
    const SupportScope inside;
    // Time stands still until the test changes millis.
    return Fake.millis;
}

int PlatformPicturesFolder(char* path, size_t size) {
    // The size must cover the terminator too: the default "/nonexistent" has 12 characters and
    // needs 13 bytes. On failure path becomes an empty string if it has any room, and errno tells
    // a missing folder from a short buffer.
    if (Fake.picturesFolder.empty() || Fake.picturesFolder.size() >= size) {
        if (size > 0) path[0] = 0;
        errno = Fake.picturesFolder.empty() ? ENOENT : ENAMETOOLONG;
        return 0;
    }
    std::strcpy(path, Fake.picturesFolder.c_str());
    return 1;
}

// The test's own files, through the C library, under one temporary name:
// the tests do not race themselves.
static std::FILE* SaveStream;
// Not empty exactly while there may be a temporary file for PlatformCloseFile to remove.
static std::string SaveTemporary;

// A save runs create, write, flush, publish, close. The temporary lies in the target folder, so
// publishing can be a plain rename.
std::FILE* PlatformCreateFile(const char* folder) {
    SaveTemporary = std::string(folder) + "/.fake-save.part";
    SaveStream = std::fopen(SaveTemporary.c_str(), "wb");
    if (!SaveStream) SaveTemporary.clear();
    return SaveStream;
}
int PlatformFlushFile() {
    // fclose writes out what is still buffered, so a late write error surfaces here. The stream
    // must be open, and it is gone even when fclose fails; the null below keeps PlatformCloseFile
    // from closing it twice.
    int failure = std::fclose(SaveStream) == 0 ? 0 : errno;
    SaveStream = nullptr;
    return failure;
}
int PlatformPublishFile(const char* path, const char* type) {
    Fake.publishedType = type;
    // On POSIX systems rename would silently replace an existing file, so the name is probed
    // first.
    if (FILE* existing = std::fopen(path, "rb")) {
        std::fclose(existing);
        return EEXIST;
    }
    if (std::rename(SaveTemporary.c_str(), path) != 0) return errno;
    // The file now belongs to its final name; clearing this stops PlatformCloseFile from trying to
    // remove it. After a failed publish the name stays and the temporary is deleted there.
    SaveTemporary.clear();
    return 0;
}
// Can follow any step of a save, failed ones included; a second call finds nothing to do.
void PlatformCloseFile() {
    if (SaveStream) std::fclose(SaveStream);
    SaveStream = nullptr;
    if (!SaveTemporary.empty()) std::remove(SaveTemporary.c_str());
    SaveTemporary.clear();
}

uint64_t PlatformLargestFile() { return Fake.largestFile; }

void PlatformUseKey(int vk) {
    const SupportScope inside;
    Fake.usedKeys.insert(vk);
}

void PlatformTextInput(int on) {
    const SupportScope inside;
    Fake.textInput = on;
    Fake.textInputCalls.push_back(on);
}

int PlatformClipboardLine(char* text, size_t size) {
    const SupportScope inside;
    // The size test also keeps size - 1 below from wrapping.
    if (Fake.clipboardEmpty || size == 0) return 0;
    const size_t end = Fake.clipboard.find_first_of("\r\n");
    // With no line break, end is npos and the whole text is taken. For "y=x\r\nz" and a size of 3
    // the line "y=x" is cut to "y=".
    const std::string line = Fake.clipboard.substr(0, end).substr(0, size - 1);
    std::memcpy(text, line.c_str(), line.size() + 1);
    return 1;
}

void PlatformSetUrlFragment(const char* text) {
    const SupportScope inside;
    // PlatformUrlFragment reads this back, but urlFragmentChanged stays as it was, so the
    // program's own change is not reported to it.
    Fake.urlFragment = text;
}

int PlatformUrlFragmentChanged() {
    const SupportScope inside;
    const bool changed = Fake.urlFragmentChanged;
    Fake.urlFragmentChanged = false;
    return changed;
}

void PlatformSetPictureText(const char* caption, const char* lines, int marked, const char* news) {
    const SupportScope inside;
    Fake.pictureTexts.push_back(std::string(caption) + "|" + lines + "|" + std::to_string(marked) + "|" + news);
}

int PlatformPrefersReducedMotion() {
    const SupportScope inside;
    return Fake.reducedMotion;
}

int PlatformUrlFragment(char* text, size_t size) {
    const SupportScope inside;
    // A fragment that does not fit with its terminator is refused whole rather than cut, and text
    // is left untouched.
    if (Fake.urlFragment.empty() || Fake.urlFragment.size() >= size) return 0;
    std::strcpy(text, Fake.urlFragment.c_str());
    return 1;
}
