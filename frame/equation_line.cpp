// The equation line's state, its keys and characters, and its rows of the
// overlay. Everything that comes while it is open waits in the state until
// the frame takes it, in the order it came, so that a key typed between two
// characters acts between them.
#include "frame/equation_line.h"

#include "equation/equation_examples.h"
#include "frame/backed_lines.h"
#include "frame/key_actions.h"
#include "frame/key_table.h"
#include "frame/overlay_rows.h"
#include "platform/platform.h"
#include "scene/typed_curve_scene.h"

#include <cstdio>
#include <cstring>

EquationLineState EquationLine;

namespace {

// Enter with Shift is still Enter: one key, taken once.
static_assert(KeyOf(OpenLine) == KeyOf(AcceptLine));

constexpr KeyText KeysLine = ModeKeyLine(EquationLineMode);
const char* const NotAscii = "refused: only ASCII characters can be typed";
const char* const TooLong = "too long: at most 200 characters";

EquationLineState& L = EquationLine;

void Say(const char* message, int32_t column) {
    std::snprintf(L.message, sizeof L.message, "%s", message);
    L.markColumn = column;
}

// The caret stays in sight: the 72 columns show from scroll on, and the end
// of a text that fits shows it from its start.
void FollowCaret() {
    const int32_t last = L.length + 1 - LineColumns;  // the scroll that shows the end
    if (L.scroll > last) L.scroll = last > 0 ? last : 0;
    if (L.caret < L.scroll) L.scroll = L.caret;
    if (L.caret > L.scroll + LineColumns - 1) L.scroll = L.caret - (LineColumns - 1);
}

void SetText(const char* text) {
    std::snprintf(L.text, sizeof L.text, "%s", text);
    L.length = int32_t(std::strlen(L.text));
    L.caret = L.length;
    L.scroll = 0;
    FollowCaret();
}

// An edit makes the text the one being typed.
void Edited() {
    L.walk = -1;
    L.example = -1;
    L.message[0] = 0;
    L.markColumn = 0;
}

void Insert(char character) {
    if (L.length >= EquationMaxText) {
        Say(TooLong, 0);
        return;
    }
    Edited();
    std::memmove(L.text + L.caret + 1, L.text + L.caret, size_t(L.length - L.caret + 1));
    L.text[L.caret++] = character;
    L.length++;
}

void Erase(int32_t at) {
    if (at < 0 || at >= L.length) return;
    Edited();
    std::memmove(L.text + at, L.text + at + 1, size_t(L.length - at));
    L.length--;
    if (L.caret > at) L.caret--;
}

// A character as typed: below 32 and 127 are keys' doing (Backspace, Ctrl+V)
// and ignored; one outside ASCII is refused whole.
void Type(uint32_t character) {
    if (character < 32 || character == 127) return;
    if (character > 127) {
        Say(NotAscii, 0);
        return;
    }
    Insert(char(character));
}

// The clipboard's first line, refused whole when a byte is outside ASCII;
// control characters (a tab) are dropped as typed ones are.
void Paste() {
    char line[4 * EquationMaxText + 1];
    if (!PlatformClipboardLine(line, sizeof line)) return;
    for (const unsigned char* at = reinterpret_cast<const unsigned char*>(line); *at; at++)
        if (*at > 127) {
            Say(NotAscii, 0);
            return;
        }
    for (const char* at = line; *at; at++) {
        Type(static_cast<unsigned char>(*at));
        if (L.message[0]) return;
    }
}

// The walk's entries, newest first: this run's accepted equations, then the examples.
int32_t WalkCount() { return L.acceptedCount + EquationExampleCount; }

void WalkTo(int32_t walk) {
    if (walk < -1 || walk >= WalkCount() || walk == L.walk) return;
    if (L.walk == -1) std::memcpy(L.draft, L.text, sizeof L.draft);
    L.message[0] = 0;
    L.markColumn = 0;
    L.walk = walk;
    L.example = -1;
    if (walk == -1) {
        SetText(L.draft);
    } else if (walk < L.acceptedCount) {
        SetText(L.accepted[L.acceptedCount - 1 - walk]);
    } else {
        L.example = walk - L.acceptedCount;
        SetText(EquationExamples[L.example].text);
    }
}

// The accepted text, once however often it is accepted in a row.
void Remember() {
    if (L.acceptedCount > 0 && std::strcmp(L.accepted[L.acceptedCount - 1], L.text) == 0) return;
    if (L.acceptedCount == LineHistoryCount) {
        std::memmove(L.accepted[0], L.accepted[1], sizeof L.accepted[0] * (LineHistoryCount - 1));
        L.acceptedCount--;
    }
    std::memcpy(L.accepted[L.acceptedCount++], L.text, sizeof L.accepted[0]);
}

void Open() {
    L.open = 1;
    L.shift = KeyTable[V_VK_SHIFT];
    L.control = KeyTable[V_VK_CONTROL];
    L.pendingCount = 0;
    // No key held before acts while the line is open; the mouse stays as it is.
    const unsigned char left = KeyTable[V_VK_LBUTTON], right = KeyTable[V_VK_RBUTTON];
    ClearKeys();
    KeyTable[V_VK_LBUTTON] = left;
    KeyTable[V_VK_RBUTTON] = right;
    PlatformTextInput(1);
}

void Close() {
    L.open = 0;
    L.pendingCount = 0;
    ClearKeyPresses();
    WheelDelta = 0;  // explore mode's steps wait for no wheel turned meanwhile
    PlatformTextInput(0);
}

void Accept() {
    EquationError error{};
    const float* letters = L.example >= 0 ? EquationExamples[L.example].letters : nullptr;
    if (AcceptTypedCurve(L.text, letters, error)) {
        Remember();
        L.walk = -1;
        L.example = -1;
        L.message[0] = 0;
        L.markColumn = 0;
        Close();
        return;
    }
    error.message[sizeof error.message - 1] = 0;
    Say(error.message, error.column);
    // The caret goes to the column named, so that the mark is in sight.
    if (error.column > 0) L.caret = error.column - 1 < L.length ? error.column - 1 : L.length;
}

// The row of the line's keys that key with these modifiers is, or -1.
int ActionOf(const LineInput& input) {
    for (int action = 0; action < KeyActionCount; action++) {
        const KeyRow& row = KeyRows[action];
        if (row.mode != EquationLineMode || row.key != input.key) continue;
        const bool fits = row.shift == WithControl ? input.control != 0
                          : input.control           ? false
                          : row.shift == EitherShift ? true
                                                     : (row.shift == WithShift) == (input.shift != 0);
        if (fits) return input.repeat && !row.repeats ? -1 : action;
    }
    return -1;
}

void Act(int action) {
    switch (action) {
        case AcceptLine: Accept(); break;
        case CloseLine: Close(); break;
        case CaretLeft: if (L.caret > 0) L.caret--; break;
        case CaretRight: if (L.caret < L.length) L.caret++; break;
        case CaretHome: L.caret = 0; break;
        case CaretEnd: L.caret = L.length; break;
        case EraseBack: Erase(L.caret - 1); break;
        case EraseForward: Erase(L.caret); break;
        case EarlierEquation: WalkTo(L.walk + 1); break;
        case LaterEquation: WalkTo(L.walk - 1); break;
        case PasteLine:
        case PasteLineShifted: Paste(); break;
        default: break;
    }
}

void Queue(const LineInput& input) {
    if (L.pendingCount < LinePendingCount) L.pending[L.pendingCount++] = input;
}

}  // namespace

void ResetEquationLineState() { EquationLine = EquationLineState{}; }

int EquationLineTakesKeyDown(uintptr_t key, bool repeat) {
    // A fresh press (no repeat) says the key went up meanwhile, also when its
    // key-up went elsewhere (the focus was lost while it was held).
    if (key == uintptr_t(KeyOf(CloseLine)) && L.escapeHeld) {
        if (repeat) return 1;
        L.escapeHeld = 0;
    }
    if (!L.open || key == uintptr_t(KeyOf(SwitchFullscreen)) || key >= 256) return 0;
    if (key == V_VK_SHIFT) {
        L.shift = 1;
    } else if (key == V_VK_CONTROL) {
        L.control = 1;
    } else {
        if (key == uintptr_t(KeyOf(CloseLine))) L.escapeHeld = 1;
        Queue(LineInput{int32_t(key), 0, L.shift, L.control, repeat});
    }
    return 1;
}

void EquationLineKeyUp(uintptr_t key) {
    if (key == uintptr_t(KeyOf(CloseLine))) L.escapeHeld = 0;
    if (key == V_VK_SHIFT) L.shift = 0;
    if (key == V_VK_CONTROL) L.control = 0;
}

void EquationLineCharacter(uintptr_t character) {
    if (L.open) Queue(LineInput{0, uint32_t(character > 0xFFFFFFFFu ? 0xFFFFFFFFu : character), 0, 0, 0});
}

int EquationLineOnKeys(int32_t scene) {
    if (!L.open) {
        if (TakeAllKeyPresses(KeyOf(OpenLine)) == 0 || scene != TypedCurveScene) return 0;
        Open();
        return 1;
    }
    // Each input acts on what the ones before it left; Enter or Esc ends the line's turn.
    int32_t taken = 0;
    while (L.open && taken < L.pendingCount) {
        const LineInput& input = L.pending[taken++];
        if (input.key == 0)
            Type(input.character);
        else
            Act(ActionOf(input));
    }
    L.pendingCount = 0;
    FollowCaret();
    return L.open;
}

int EquationLineRaise(const FrameRecord& record) { return record.line ? LineRowsTaken : 0; }

namespace {

char Shown[LineColumns + 1];
// The line's three rows are backed across the whole width, as a field is.
const char Blank[] = "                                                                        ";
static_assert(sizeof Blank == LineColumns + 1, "a row of blanks");
constexpr int BackingLines = 3;
BackedLine Lines[BackingLines + 4];

// The line's rows of record's frame: their backing, the keys (or the
// message), the text, its caret and the error's mark; 0 lines while it is closed.
int LayOutLine(const FrameRecord& record) {
    if (!record.line) return 0;
    int count = 0;
    const int rows[BackingLines] = {LineKeysRow, LineTextRow, LineMarkRow};
    for (int row : rows) Lines[count++] = BackedLine{0, row, 0, 0, Blank};
    Lines[count++] = BackedLine{0, LineKeysRow, 0, 0, L.message[0] ? L.message : KeysLine.text};
    std::snprintf(Shown, sizeof Shown, "%s", L.text + L.scroll);
    Lines[count++] = BackedLine{0, LineTextRow, 0, 0, Shown};
    Lines[count++] = BackedLine{L.caret - L.scroll, LineTextRow, 0, 0, "_"};
    const int32_t mark = L.markColumn - 1 - L.scroll;
    if (L.markColumn > 0 && mark >= 0 && mark < LineColumns) Lines[count++] = BackedLine{mark, LineMarkRow, 0, 0, "^"};
    return count;
}

}  // namespace

void DrawEquationLine(const FrameRecord& record) { DrawBackedLines(Lines, LayOutLine(record)); }

void PrintEquationLine(const FrameRecord& record, OverlayPrinter print, OverlayBacking back) {
    const int count = LayOutLine(record);
    if (count == 0) return;
    if (back)
        for (int i = 0; i < BackingLines; i++) back(Lines[i].column, Lines[i].row, LineColumns);
    PrintBackedLines(Lines + BackingLines, count - BackingLines, print, nullptr);
}
