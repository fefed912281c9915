// The key table's storage and the press counts beside it.
#include "frame/key_table.h"

#include "frame/key_actions.h"
#include "platform/keys.h"

#include <cstring>

// Holds the input state and gathers key-downs per key until a reader takes them. CountKeyDown
// sorts each press by the Shift slot at that moment, and TakeKeyPresses hands the counts over.
unsigned char KeyTable[256];
int32_t WheelDelta;

namespace {

KeyPresses Presses[256];

}  // namespace

void CountKeyDown(uintptr_t key, bool repeat) {
    // The range check comes first, so the array index below stays within 0 to 255.
    if (key >= 256 || (repeat && !KeyRepeats(int(key)))) return;
    KeyPresses& presses = Presses[key];
    if (KeyTable[V_VK_SHIFT])
        presses.shifted++;
    else
        presses.plain++;
}

KeyPresses TakeKeyPresses(int key) {
    if (key < 0 || key >= 256) return KeyPresses{};
    const KeyPresses taken = Presses[key];
    // Two presses before a take come back once as 2, then as 0.
    Presses[key] = KeyPresses{};
    return taken;
}

int32_t TakeAllKeyPresses(int key) {
    const KeyPresses taken = TakeKeyPresses(key);
    return taken.plain + taken.shifted;
}

void ClearKeyPresses() { std::memset(Presses, 0, sizeof Presses); }

void ClearKeys() {
    std::memset(KeyTable, 0, sizeof KeyTable);
    std::memset(Presses, 0, sizeof Presses);
    WheelDelta = 0;
}
