#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/ByteStream.h"

namespace tavrel {

// Record fields moved in either direction by one routine, so that what is
// written is read back by the same code. `write` 1 stores the value, 0 reads
// into it. Every number is little-endian; each call returns 1, or 0 when the
// stream failed (a read past the end leaves the value as it was).

inline int IoBytes(ByteStream& s, int write, uint8_t* bytes, size_t n) {
    return (write ? s.Write({bytes, n}) : s.Read({bytes, n})) ? 1 : 0;
}

// A 16-bit word, read back as 0 to 65535; writing keeps the low 16 bits.
template <class T>
int IoWord(ByteStream& s, int write, T& value) {
    static_assert(std::is_integral_v<T>);
    uint8_t b[2];
    if (write) {
        auto v = static_cast<uint16_t>(value);
        b[0] = static_cast<uint8_t>(v);
        b[1] = static_cast<uint8_t>(v >> 8);
        return IoBytes(s, 1, b, 2);
    }
    if (!IoBytes(s, 0, b, 2))
        return 0;
    value = static_cast<T>(static_cast<uint16_t>(b[0] | (b[1] << 8)));
    return 1;
}

// A coordinate stored as a 16-bit word: read back sign-extended, so a
// position left of or above the screen survives a save.
template <class T>
int IoCoord(ByteStream& s, int write, T& value) {
    static_assert(std::is_integral_v<T>);
    uint16_t w = static_cast<uint16_t>(value);
    if (!IoWord(s, write, w))
        return 0;
    if (!write)
        value = static_cast<T>(static_cast<int16_t>(w));
    return 1;
}

inline int IoInt32(ByteStream& s, int write, int32_t& value) {
    uint8_t b[4];
    auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<uint8_t>(v >> (8 * i));
    if (!IoBytes(s, write, b, 4))
        return 0;
    if (!write) {
        value = static_cast<int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) |
                                     (static_cast<uint32_t>(b[3]) << 24));
    }
    return 1;
}

inline int IoFloat(ByteStream& s, int write, float& value) {
    auto bits = std::bit_cast<int32_t>(value);
    if (!IoInt32(s, write, bits))
        return 0;
    if (!write)
        value = std::bit_cast<float>(bits);
    return 1;
}

// The 16-bit length of a text; reading refuses a length above `capacity`.
inline int IoTextLength(ByteStream& s, int write, uint16_t& length, size_t capacity) {
    if (!IoWord(s, write, length))
        return 0;
    return length <= capacity ? 1 : 0;
}

// A text's bytes without a terminator, `length` of them.
inline int IoTextBody(ByteStream& s, int write, std::string& text, uint16_t length) {
    if (write)
        return IoBytes(s, 1, reinterpret_cast<uint8_t*>(text.data()), length);
    std::string read(length, '\0');
    if (!IoBytes(s, 0, reinterpret_cast<uint8_t*>(read.data()), length))
        return 0;
    text = std::move(read);
    return 1;
}

// A text as a 16-bit length and its bytes. A stored length longer than the
// field's `capacity` fails the read: nothing is cut and nothing overruns.
// Writing a longer text fails too, so no file gets a text it cannot read back.
inline int IoText(ByteStream& s, int write, std::string& text, size_t capacity) {
    uint16_t length = static_cast<uint16_t>(text.size());
    if (write && text.size() > capacity)
        return 0;
    if (!IoTextLength(s, write, length, capacity))
        return 0;
    return IoTextBody(s, write, text, length);
}

}  // namespace tavrel
