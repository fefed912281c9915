// Input state shared by the whole program: the key table indexed by
// virtual-key code (slots 1 and 2 are the mouse buttons), written by the
// window procedure and by the readers that take a key once; the presses of
// each key, which the once-per-press readers take; the wheel.
#pragma once

#include <cstdint>

extern unsigned char KeyTable[256];

// A key's presses since its reader last took them, apart by whether Shift was
// held at the key-down. A press counts even when it ends before the next
// frame, and each key has one reader, so no reader sees another's key.
struct KeyPresses {
    int32_t plain;
    int32_t shifted;
};

// One key-down message of key (0..255; others are ignored). A press is a
// key-down without the repeat bit; the keys whose rows say so (key_rows.h:
// explore mode's N, '.' and ',', which step as a held key steps in a text
// field) count their repeats as presses too.
void CountKeyDown(uintptr_t key, bool repeat);
// key's presses since the last take; they are then zero.
KeyPresses TakeKeyPresses(int key);
// The same, with and without Shift alike.
int32_t TakeAllKeyPresses(int key);
// Every key up and no press waiting, as at program start.
void ClearKeys();
// No press waiting; the keys held stay held.
void ClearKeyPresses();

// The wheel's delta not yet taken (120 a notch, positive away from the user),
// written by the window procedure.
extern int32_t WheelDelta;
constexpr int32_t WheelNotch = 120;
