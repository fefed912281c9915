// The key table made of its rows (key_rows.h): every action of every mode with
// its key, so that the readers, the input's repeat rule, the key lines and the
// page's buttons take their keys from one place. The scene keys are the scene
// table's (scene/scene_keys.h).
#pragma once

#include "frame/key_rows.h"
#include "scene/scene_keys.h"

#include <cstdint>

// WithControl: Ctrl held, Shift either way (the line's paste).
enum KeyShift : unsigned char { NoShift, WithShift, EitherShift, WithControl };
enum KeyMode : unsigned char { Specified, ExploreMode, TraceMode, EquationLineMode };

struct KeyRow {
    int key;
    KeyShift shift;
    KeyMode mode;
    unsigned char repeats;  // every auto-repeat acts as a press
    const char* name;       // on the key lines and the page's button
    const char* word;       // on the mode's key line; null: not on it, "": shares the next row's
    int place;              // on the key line, from 1; 0 for none
    unsigned char button;   // the page has a button for it
    const char* page;       // the page's row it begins; null: its button joins the row above
};

#define KEY_ACTION(action, ...) action,
enum KeyAction : int32_t { KEY_ROWS(KEY_ACTION) KeyActionCount };
#undef KEY_ACTION

#define KEY_ROW(action, ...) {__VA_ARGS__},
inline constexpr KeyRow KeyRows[] = {KEY_ROWS(KEY_ROW)};
#undef KEY_ROW

constexpr int KeyOf(KeyAction action) { return KeyRows[action].key; }

// Whether the auto-repeats of key act as presses (a row of it says so). The
// equation line takes its repeats itself, while it is open.
constexpr bool KeyRepeats(int key) {
    for (const KeyRow& row : KeyRows)
        if (row.key == key && row.repeats && row.mode != EquationLineMode) return true;
    return false;
}

// mode's key line: its rows by their places, each key by its name and then
// its word, two spaces apart; a row whose word is "" shares the next one's
// ("O P step"), and a row with Shift is named "Shift" (its key is named
// already: "Shift fine").
constexpr KeyText ModeKeyLine(KeyMode mode) {
    KeyText line{};
    int length = 0;
    const int end = int(sizeof line.text) - 1;
    auto put = [&](const char* from) {
        while (*from && length < end) line.text[length++] = *from++;
    };
    // By index, not by pointer: the sanitizer build's null checks are no
    // constant expressions.
    const int rows = int(sizeof KeyRows / sizeof KeyRows[0]);
    for (int place = 1;; place++) {
        int found = -1;
        for (int i = 0; i < rows; i++)
            if (KeyRows[i].mode == mode && KeyRows[i].place == place) found = i;
        if (found < 0) break;
        const KeyRow& row = KeyRows[found];
        put(row.shift == WithShift ? "Shift" : row.name);
        put(" ");
        if (*row.word) {
            put(row.word);
            put("  ");
        }
    }
    while (length > 0 && line.text[length - 1] == ' ') line.text[--length] = 0;
    return line;
}
