// Makes data/font.bmp, the viewer's font image: DejaVu Sans Mono rendered with
// FreeType, white on black, 16 x 16 cells of 16 x 16 pixels. Set 0 (codes
// 0-95) is the regular face, set 1 (codes 128-223) the bold one.
//
// Build and run with tools/make_font.sh from the project root.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

const char* const RegularFace = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
const char* const BoldFace = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";

const int Cell = 16;          // pixels per cell side; 16 cells make a 256 x 256 image
const int Size = Cell * 16;
const int Advance = 11;       // the pen moves 11 units per glyph: nothing may reach past it
// The em in pixels: 14 rows is the largest height at which every ASCII glyph
// fits a cell's 16 rows; a 16-pixel-wide em widens the glyphs to a 10-pixel
// advance, so they fill the 11-unit step instead of floating apart.
const int PixelWidth = 16;
const int PixelHeight = 14;
const int Baseline = 12;      // rows from the top of a cell down to the baseline

// Grey coverage, rows from the top.
std::vector<unsigned char> Image(Size * Size, 0);

// Draw one character into the cell of its code; false when part of it fell
// outside the 11 x 16 pixels it may use.
bool DrawGlyph(FT_Face face, unsigned character, int code) {
    if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT)) return false;
    FT_GlyphSlot slot = face->glyph;
    int advance = int(slot->advance.x >> 6);
    int penX = (Advance - advance) / 2;  // centre the face's advance in ours
    int cellX = code % 16 * Cell, cellY = code / 16 * Cell;
    bool inside = true;
    for (unsigned y = 0; y < slot->bitmap.rows; y++) {
        for (unsigned x = 0; x < slot->bitmap.width; x++) {
            unsigned char value = slot->bitmap.buffer[y * unsigned(slot->bitmap.pitch) + x];
            if (!value) continue;
            int px = penX + slot->bitmap_left + int(x);
            int py = Baseline - slot->bitmap_top + int(y);
            if (px < 0 || px >= Advance || py < 0 || py >= Cell) {
                inside = false;
                continue;
            }
            Image[size_t(cellY + py) * Size + size_t(cellX + px)] = value;
        }
    }
    return inside;
}

void Put(std::vector<unsigned char>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; i++) out.push_back((value >> (8 * i)) & 0xFF);
}

// 24-bit, bottom-up, 40-byte information header; rows of 768 bytes need no padding.
bool WriteBmp(const char* path) {
    std::vector<unsigned char> file;
    uint32_t pixelBytes = Size * Size * 3;
    file.push_back('B');
    file.push_back('M');
    Put(file, 54 + pixelBytes, 4);
    Put(file, 0, 4);
    Put(file, 54, 4);
    Put(file, 40, 4);
    Put(file, Size, 4);
    Put(file, Size, 4);
    Put(file, 1, 2);
    Put(file, 24, 2);
    Put(file, 0, 4);            // uncompressed
    Put(file, pixelBytes, 4);
    Put(file, 2835, 4);         // 72 dots per inch
    Put(file, 2835, 4);
    Put(file, 0, 4);
    Put(file, 0, 4);
    for (int y = Size - 1; y >= 0; y--)
        for (int x = 0; x < Size; x++) file.insert(file.end(), 3, Image[size_t(y) * Size + size_t(x)]);
    FILE* out = std::fopen(path, "wb");
    if (!out) return false;
    bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    return std::fclose(out) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    const char* output = argc > 1 ? argv[1] : "data/font.bmp";
    FT_Library library;
    if (FT_Init_FreeType(&library)) return 1;
    const char* faces[2] = {RegularFace, BoldFace};
    int clipped = 0;
    for (int set = 0; set < 2; set++) {
        FT_Face face;
        if (FT_New_Face(library, faces[set], 0, &face) || FT_Set_Pixel_Sizes(face, PixelWidth, PixelHeight)) {
            std::fprintf(stderr, "cannot load %s\n", faces[set]);
            return 1;
        }
        // 32 (space) and 127 (delete) stay blank.
        for (unsigned character = 33; character < 127; character++) {
            int code = set == 0 ? int(character) - 32 : int(character) + 96;
            if (!DrawGlyph(face, character, code)) {
                std::fprintf(stderr, "set %d: '%c' does not fit its cell\n", set, character);
                clipped++;
            }
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    if (!WriteBmp(output)) {
        std::fprintf(stderr, "cannot write %s\n", output);
        return 1;
    }
    return clipped ? 2 : 0;
}
