#pragma once

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tavrel::test {

// Builds a record byte by byte, as the file format tables give it, so a test
// compares the game's writer against bytes it did not produce.
class RecordBytes {
  public:
    RecordBytes() { bytes_.reserve(1024); }
    RecordBytes& Word(int v) {
        const uint8_t b[2] = {static_cast<uint8_t>(v & 0xFF),
                              static_cast<uint8_t>((v >> 8) & 0xFF)};
        return Raw(b, 2);
    }
    RecordBytes& Int32(int32_t v) {
        uint8_t b[4];
        for (int i = 0; i < 4; ++i)
            b[i] = static_cast<uint8_t>(uint32_t(v) >> (8 * i));
        return Raw(b, 4);
    }
    RecordBytes& Float(float f) { return Int32(std::bit_cast<int32_t>(f)); }
    // A 16-bit length and the bytes, no terminator.
    RecordBytes& Text(std::string_view s) {
        Word(static_cast<int>(s.size()));
        return Raw(reinterpret_cast<const uint8_t*>(s.data()), s.size());
    }
    RecordBytes& Raw(const uint8_t* p, size_t n) {
        const size_t at = bytes_.size();
        bytes_.resize(at + n);
        for (size_t i = 0; i < n; ++i)
            bytes_[at + i] = p[i];
        return *this;
    }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }

  private:
    std::vector<uint8_t> bytes_;
};

// The common actor record: type, rectangle as left, right, top, bottom, the
// bitmap name, motion axis, hidden and the two sound names.
inline RecordBytes ActorRecord(int type, int l, int r, int t, int b, std::string_view bitmap = "",
                               int axis = 0, int hidden = 0, std::string_view s1 = "",
                               std::string_view s2 = "") {
    RecordBytes bytes;
    bytes.Word(type).Word(l).Word(r).Word(t).Word(b).Text(bitmap).Word(axis).Word(hidden);
    bytes.Text(s1).Text(s2);
    return bytes;
}

}  // namespace tavrel::test
