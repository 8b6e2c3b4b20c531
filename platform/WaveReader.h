#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/SoundResult.h"

namespace tavrel {

// The "fmt " chunk of a WAVE file, as stored.
struct WaveFormat {
    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t samplesPerSec = 0;
    uint32_t avgBytesPerSec = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
};

inline constexpr uint16_t kWaveFormatPcm = 1;

// Reads a RIFF WAVE file: a "RIFF" chunk of form "WAVE" holding a "fmt " chunk of
// at least 16 bytes and a "data" chunk; other chunks are skipped. Only 8- and
// 16-bit PCM of one or two channels is taken. The file is read whole and every
// chunk size is checked against it, so a damaged file is refused, not overrun.
class RiffWaveFile {
  public:
    RiffWaveFile() = default;
    RiffWaveFile(const RiffWaveFile&) = delete;
    RiffWaveFile& operator=(const RiffWaveFile&) = delete;
    ~RiffWaveFile() { Close(); }

    // Reads the file, its format and finds its data; kSoundFailed with GetError
    // telling why when the file is missing or not a usable WAVE file.
    SoundResult Open(const std::string& path);
    // The same from bytes already in memory.
    SoundResult OpenBytes(std::vector<uint8_t> bytes);
    SoundResult ReadFormat();
    // Goes back to the start of the data; everything is unread again.
    SoundResult SeekToData();
    // Copies up to `buffer.size()` unread data bytes; `read` gets the count.
    SoundResult Read(std::span<uint8_t> buffer, uint32_t* read);
    SoundResult Close();

    // Bytes of wave data (whole frames only); 0 when nothing is open.
    uint32_t GetSize() const { return dataSize_; }
    const WaveFormat& GetFormat() const { return format_; }
    // The whole file as read; empty when nothing is open.
    std::span<const uint8_t> GetBytes() const { return bytes_; }
    // Why the last Open failed, for the log.
    const std::string& GetError() const { return error_; }

  private:
    SoundResult Refuse(std::string why);
    // Finds chunk `id` among the chunks from `from` to `end`; its body's offset
    // and size, both within the file.
    bool FindChunk(const char* id, size_t from, size_t end, size_t* body, uint32_t* size) const;

    std::vector<uint8_t> bytes_;
    size_t riffBody_ = 0;  // just behind "RIFF" and its size
    size_t riffEnd_ = 0;
    size_t dataOffset_ = 0;
    uint32_t dataSize_ = 0;
    uint32_t unread_ = 0;
    WaveFormat format_;
    std::string error_;
};

}  // namespace tavrel
