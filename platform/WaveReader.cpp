/*
 * Checks a WAVE file held in memory and hands out its sample bytes in pieces. Open reads the file
 * and passes the bytes to OpenBytes, which takes the format first and then locates the data, since
 * the data size is judged by the format. Read then moves through the data by lowering the unread
 * count, and SeekToData rewinds it. A refusal while opening empties the object and leaves only the
 * reason behind.
 */
#include "platform/WaveReader.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace tavrel {
namespace {

// Bounds what one sound may hold, so that a size field cannot ask for
// unbounded memory: the file, and ten minutes of audio.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;
constexpr uint32_t kMaxSeconds = 600;

// Values are stored low byte first: bytes 0x22 0x56 give 0x5622, which is 22050.
uint16_t Read16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
// Each byte is widened before its shift, because a high byte shifted by 24 would not fit a signed
// int.
uint32_t Read32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

SoundResult RiffWaveFile::Refuse(std::string why) {
    // Close leaves the error text alone, and the reason is stored after it, so it outlives the
    // reset.
    Close();
    error_ = std::move(why);
    return kSoundFailed;
}

SoundResult RiffWaveFile::Open(const std::string& path) {
    Close();
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return Refuse("cannot open the file");
    // The stream was opened at its end, so the position is the file size; it is checked before any
    // memory is taken.
    const std::streamoff size = in.tellg();
    if (size < 0 || static_cast<std::uintmax_t>(size) > kMaxFileBytes) {
        return Refuse("the file is too large");
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        return Refuse("cannot read the file");
    }
    return OpenBytes(std::move(bytes));
}

SoundResult RiffWaveFile::OpenBytes(std::vector<uint8_t> bytes) {
    Close();
    error_.clear();
    if (bytes.size() > kMaxFileBytes)
        return Refuse("the file is too large");
    bytes_ = std::move(bytes);
    if (const SoundResult r = ReadFormat(); !SoundSucceeded(r))
        return r;
    if (const SoundResult r = SeekToData(); !SoundSucceeded(r))
        return r;
    return kSoundOk;
}

// Keeps `at` no greater than `end`, so the unsigned subtraction cannot wrap. The first match wins,
// and a chunk running past the end stops the search even if the wanted one would follow.
bool RiffWaveFile::FindChunk(const char* id, size_t from, size_t end, size_t* body,
                             uint32_t* size) const {
    size_t at = from;
    while (end - at >= 8) {
        const uint32_t length = Read32(&bytes_[at + 4]);
        if (length > end - at - 8)
            return false;  // runs past its container
        if (std::memcmp(&bytes_[at], id, 4) == 0) {
            *body = at + 8;
            *size = length;
            return true;
        }
        // Chunks are padded to an even size; the last one's pad may be missing.
        at += 8 + static_cast<size_t>(length) + (length & 1);
        if (at > end)
            return false;
    }
    return false;
}

SoundResult RiffWaveFile::ReadFormat() {
    if (bytes_.size() < 12 || std::memcmp(bytes_.data(), "RIFF", 4) != 0 ||
        std::memcmp(&bytes_[8], "WAVE", 4) != 0) {
        return Refuse("not a RIFF WAVE file");
    }
    const uint32_t riffSize = Read32(&bytes_[4]);
    // The 12-byte check above keeps this subtraction from wrapping. A 44-byte file may state at
    // most 36; a smaller value leaves the trailing bytes out of the search.
    if (riffSize > bytes_.size() - 8)
        return Refuse("the RIFF chunk runs past the end of the file");
    if (riffSize < 4)
        return Refuse("the RIFF chunk is too short");
    riffBody_ = 8;
    riffEnd_ = 8 + static_cast<size_t>(riffSize);

    size_t body = 0;
    uint32_t size = 0;
    // Chunks begin 4 bytes into the body, behind the "WAVE" form name.
    if (!FindChunk("fmt ", riffBody_ + 4, riffEnd_, &body, &size)) {
        return Refuse("no whole \"fmt \" chunk");
    }
    if (size < 16)
        return Refuse("the \"fmt \" chunk is shorter than 16 bytes");
    const uint8_t* p = &bytes_[body];
    WaveFormat f;
    f.formatTag = Read16(p);
    f.channels = Read16(p + 2);
    f.samplesPerSec = Read32(p + 4);
    f.avgBytesPerSec = Read32(p + 8);
    f.blockAlign = Read16(p + 12);
    f.bitsPerSample = Read16(p + 14);
    if (f.formatTag != kWaveFormatPcm)
        return Refuse("not PCM");
    if (f.channels == 0 || f.channels > 2)
        return Refuse("not one or two channels");
    if (f.bitsPerSample != 8 && f.bitsPerSample != 16)
        return Refuse("not 8 or 16 bits");
    // Stereo at 16 bits must give 2 * 16 / 8 = 4 bytes per frame.
    if (f.blockAlign != f.channels * f.bitsPerSample / 8) {
        return Refuse("the block align does not fit the channels and bits");
    }
    if (f.samplesPerSec < 1000 || f.samplesPerSec > 192000) {
        return Refuse("the sample rate is out of range");
    }
    // Stored only after every check, so a nonzero block align elsewhere means an accepted format
    // and rules out dividing by zero.
    format_ = f;
    return kSoundOk;
}

SoundResult RiffWaveFile::SeekToData() {
    if (format_.blockAlign == 0)
        return kSoundNotInitialized;
    // The search runs once per file; later calls with data already found only rewind.
    if (dataSize_ == 0) {
        size_t body = 0;
        uint32_t size = 0;
        if (!FindChunk("data", riffBody_ + 4, riffEnd_, &body, &size)) {
            return Refuse("no whole \"data\" chunk");
        }
        // Drops a partial last frame: 10 bytes at 4 per frame become 8.
        size -= size % format_.blockAlign;
        // Whole seconds are compared, so 600 passes and 601 is refused.
        if (size / format_.blockAlign / format_.samplesPerSec > kMaxSeconds) {
            return Refuse("the sound is longer than ten minutes");
        }
        dataOffset_ = body;
        dataSize_ = size;
    }
    unread_ = dataSize_;
    return kSoundOk;
}

// At the end of the data this still succeeds, with a count of 0, so callers must look at the
// count. A buffer that is not a multiple of the frame size can split a frame.
SoundResult RiffWaveFile::Read(std::span<uint8_t> buffer, uint32_t* read) {
    if (!read)
        return kSoundInvalidArg;
    *read = 0;
    if (bytes_.empty())
        return kSoundFailed;
    const uint32_t count =
        static_cast<uint32_t>(std::min<size_t>(buffer.size(), static_cast<size_t>(unread_)));
    // With 1000 data bytes and 400 unread, copying resumes 600 bytes into the data.
    const size_t from = dataOffset_ + (dataSize_ - unread_);
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(from), count, buffer.begin());
    unread_ -= count;
    *read = count;
    return kSoundOk;
}

// May be called repeatedly. Clearing the data size matters, as it makes SeekToData search again
// for the next file.
SoundResult RiffWaveFile::Close() {
    bytes_.clear();
    bytes_.shrink_to_fit();
    riffBody_ = riffEnd_ = dataOffset_ = 0;
    dataSize_ = unread_ = 0;
    format_ = WaveFormat{};
    return kSoundOk;
}

}  // namespace tavrel
