// stb_image_write's compressor, step for step, so that the saves keep their
// bytes: one block of fixed Huffman codes; each 3 bytes hashed into 16384
// buckets of the places seen last (the older half dropped when a bucket is
// full); the longest match within 32 KiB, the newest of equal ones, given up
// when the next byte starts a longer one; stored blocks instead when those are
// shorter. What differs is the memory: every growth is checked, and the
// buckets are taken from one growing block of places.
#include "save/save_deflate.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

const int Buckets = 16384;
const int Window = 32768;
const int LongestMatch = 258;

// The stream so far and the bits not yet a whole byte, the first lowest.
struct Stream {
    unsigned char* bytes;
    size_t used, room;
    uint32_t bits;
    int bitCount;
    bool failed;
};

// Room for count more bytes; false (and the stream failed) when there is no memory.
bool Reserve(Stream& out, size_t count) {
    if (out.failed) return false;
    if (out.room - out.used >= count) return true;
    size_t room = out.room;
    while (room - out.used < count) room *= 2;
    unsigned char* grown = static_cast<unsigned char*>(std::realloc(out.bytes, room));
    if (!grown) {
        out.failed = true;
        return false;
    }
    out.bytes = grown;
    out.room = room;
    return true;
}

void Put(Stream& out, unsigned byte) {
    if (Reserve(out, 1)) out.bytes[out.used++] = static_cast<unsigned char>(byte);
}

void PutBits(Stream& out, unsigned code, int count) {
    out.bits |= code << out.bitCount;
    out.bitCount += count;
    for (; out.bitCount >= 8; out.bitCount -= 8, out.bits >>= 8) Put(out, out.bits & 0xFFu);
}

// Huffman codes go out from their highest bit; PutBits takes the lowest first.
void PutCode(Stream& out, unsigned code, int count) {
    unsigned reversed = 0;
    for (int bit = 0; bit < count; bit++, code >>= 1) reversed = reversed << 1 | (code & 1);
    PutBits(out, reversed, count);
}

// The fixed code of a literal (0 to 255), the end (256) or a length (257 to 285).
void PutSymbol(Stream& out, int symbol) {
    if (symbol <= 143)
        PutCode(out, unsigned(0x30 + symbol), 8);
    else if (symbol <= 255)
        PutCode(out, unsigned(0x190 + symbol - 144), 9);
    else if (symbol <= 279)
        PutCode(out, unsigned(symbol - 256), 7);
    else
        PutCode(out, unsigned(0xC0 + symbol - 280), 8);
}

const unsigned short LengthBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                     31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258, 259};
const unsigned char LengthExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                     2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
const unsigned short DistanceBase[] = {1,    2,    3,    4,    5,    7,     9,     13,    17,    25,   33,
                                       49,   65,   97,   129,  193,  257,   385,   513,   769,   1025, 1537,
                                       2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577, 32768};
const unsigned char DistanceExtra[] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                       6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

void PutMatch(Stream& out, int length, int distance) {
    int code = 0;
    while (length > LengthBase[code + 1] - 1) code++;
    PutSymbol(out, code + 257);
    if (LengthExtra[code]) PutBits(out, unsigned(length - LengthBase[code]), LengthExtra[code]);
    code = 0;
    while (distance > DistanceBase[code + 1] - 1) code++;
    PutCode(out, unsigned(code), 5);
    if (DistanceExtra[code]) PutBits(out, unsigned(distance - DistanceBase[code]), DistanceExtra[code]);
}

int Bucket(const unsigned char* at) {
    uint32_t hash = uint32_t(at[0] + (at[1] << 8) + (at[2] << 16));
    hash ^= hash << 3;
    hash += hash >> 5;
    hash ^= hash << 4;
    hash += hash >> 17;
    hash ^= hash << 25;
    hash += hash >> 6;
    return int(hash & (Buckets - 1));
}

int MatchLength(const unsigned char* a, const unsigned char* b, int limit) {
    int length = 0;
    while (length < limit && length < LongestMatch && a[length] == b[length]) length++;
    return length;
}

// Each bucket's count, then its 2 * quality places, oldest first, in a pool
// that grows as buckets are first used (a picture of lines uses few of them).
struct Places {
    int* start;  // each bucket's in pool; 0 while unused (pool[0] is no bucket's)
    int* pool;
    size_t used, room, perBucket;  // in ints
};

// The bucket's count and places; none for a bucket not used yet.
const int* Read(const Places& places, int bucket) {
    static const int none = 0;
    return places.start[bucket] ? places.pool + places.start[bucket] : &none;
}

// The bucket to add a place to, taken from the pool at its first use (which
// moves the pool); null when there is no memory.
int* Take(Places& places, int bucket) {
    if (!places.start[bucket]) {
        if (places.room - places.used < places.perBucket) {
            const size_t most = 1 + size_t(Buckets) * places.perBucket;
            const size_t room = places.room * 2 < most ? places.room * 2 : most;
            int* grown = static_cast<int*>(std::realloc(places.pool, room * sizeof(int)));
            if (!grown) return nullptr;
            places.pool = grown;
            places.room = room;
        }
        places.start[bucket] = int(places.used);
        places.pool[places.used] = 0;
        places.used += places.perBucket;
    }
    return places.pool + places.start[bucket];
}

void Compress(Stream& out, const unsigned char* data, int length, int quality, Places& places) {
    PutBits(out, 1, 1);  // the last block
    PutBits(out, 1, 2);  // of fixed codes
    int i = 0;
    while (i < length - 3 && !out.failed) {
        const int hashed = Bucket(data + i);
        const int* bucket = Read(places, hashed);
        int best = 3, from = -1;
        for (int j = 1; j <= bucket[0]; j++)
            if (bucket[j] > i - Window) {
                const int found = MatchLength(data + bucket[j], data + i, length - i);
                if (found >= best) {
                    best = found;
                    from = bucket[j];
                }
            }
        int* taken = Take(places, hashed);
        if (!taken) {
            out.failed = true;
            return;
        }
        if (taken[0] == 2 * quality) {
            std::memmove(taken + 1, taken + 1 + quality, sizeof(int) * size_t(quality));
            taken[0] = quality;
        }
        taken[1 + taken[0]++] = i;
        if (from >= 0) {
            // Lazy: a longer match from the next byte on makes this byte a
            // literal (stb's window is one byte shorter here).
            bucket = Read(places, Bucket(data + i + 1));
            for (int j = 1; j <= bucket[0]; j++)
                if (bucket[j] > i - (Window - 1) &&
                    MatchLength(data + bucket[j], data + i + 1, length - i - 1) > best) {
                    from = -1;
                    break;
                }
        }
        if (from >= 0) {
            PutMatch(out, best, i - from);
            i += best;
        } else {
            PutSymbol(out, data[i]);
            i++;
        }
    }
    for (; i < length; i++) PutSymbol(out, data[i]);
    PutSymbol(out, 256);
    while (out.bitCount) PutBits(out, 0, 1);
}

void Store(Stream& out, const unsigned char* data, int length) {
    out.used = 2;  // after the stream's two header bytes
    for (int j = 0; j < length;) {
        const int block = length - j > 32767 ? 32767 : length - j;
        if (!Reserve(out, 5 + size_t(block))) return;
        Put(out, length - j == block);
        Put(out, block & 0xFF);
        Put(out, (block >> 8) & 0xFF);
        Put(out, ~block & 0xFF);
        Put(out, (~block >> 8) & 0xFF);
        std::memcpy(out.bytes + out.used, data + j, size_t(block));
        out.used += size_t(block);
        j += block;
    }
}

void PutAdler32(Stream& out, const unsigned char* data, int length) {
    unsigned s1 = 1, s2 = 0;
    int block = length % 5552;
    for (int j = 0; j < length; j += block, block = 5552) {
        for (int i = 0; i < block; i++) {
            s1 += data[j + i];
            s2 += s1;
        }
        s1 %= 65521;
        s2 %= 65521;
    }
    Put(out, s2 >> 8);
    Put(out, s2 & 0xFF);
    Put(out, s1 >> 8);
    Put(out, s1 & 0xFF);
}

}  // namespace

unsigned char* DeflateAsStb(const unsigned char* data, int length, int* outLength, int quality) {
    if (quality < 5) quality = 5;
    const size_t perBucket = 1 + 2 * size_t(quality);
    Places places = {static_cast<int*>(std::calloc(Buckets, sizeof(int))),
                     static_cast<int*>(std::malloc((1 + 64 * perBucket) * sizeof(int))), 1,
                     1 + 64 * perBucket, perBucket};
    Stream out = {static_cast<unsigned char*>(std::malloc(256)), 0, 256, 0, 0, false};
    out.failed = !places.start || !places.pool || !out.bytes;
    Put(out, 0x78);  // deflate, 32 KiB window
    Put(out, 0x5E);  // the level stb gives
    if (!out.failed) Compress(out, data, length, quality, places);
    std::free(places.start);
    std::free(places.pool);
    if (!out.failed && out.used > size_t(length) + 2 + size_t((length + 32766) / 32767) * 5)
        Store(out, data, length);
    PutAdler32(out, data, length);
    if (out.failed) {
        std::free(out.bytes);
        return nullptr;
    }
    *outLength = int(out.used);
    return out.bytes;
}
