// One UTF-8 sequence at a time: a lead byte and its continuation bytes. A
// broken sequence is one replacement character, so that a character outside
// ASCII is always one message whatever its bytes.
#include "platform/sdl/sdl_characters.h"

uint32_t TakeCharacter(const char** text) {
    const unsigned char* at = reinterpret_cast<const unsigned char*>(*text);
    const unsigned lead = *at;
    if (!lead) return 0;
    int more = lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    uint32_t code = more == 3 ? lead & 0x07 : more == 2 ? lead & 0x0F : lead & 0x1F;
    if (lead >= 0xF8 || (lead >= 0x80 && lead < 0xC0)) {
        *text += 1;
        return 0xFFFD;
    }
    if (lead < 0x80) code = lead;
    at++;
    for (; more > 0; more--, at++) {
        if ((*at & 0xC0) != 0x80) {
            *text = reinterpret_cast<const char*>(at);
            return 0xFFFD;
        }
        code = code << 6 | (*at & 0x3F);
    }
    *text = reinterpret_cast<const char*>(at);
    return code;
}
