#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace tavrel {

// Where records are read from and written to: a file or a block of memory.
// A read is all or nothing: asking for more bytes than are left fails, so a
// file cut short fails the record that runs into its end.
class ByteStream {
  public:
    virtual ~ByteStream() = default;
    // Fills all of `out`; false when the stream ends first.
    virtual bool Read(std::span<uint8_t> out) = 0;
    // Stores all of `data`; false when it could not.
    virtual bool Write(std::span<const uint8_t> data) = 0;
};

// Records in memory: tests assemble bytes by hand and read them back, and the
// writers build a file's contents before it goes to disk.
class MemoryStream : public ByteStream {
  public:
    MemoryStream() = default;
    explicit MemoryStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

    bool Read(std::span<uint8_t> out) override;
    bool Write(std::span<const uint8_t> data) override;

    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    // Bytes not yet read.
    size_t Remaining() const { return bytes_.size() - pos_; }

  private:
    std::vector<uint8_t> bytes_;
    size_t pos_ = 0;
};

// Records in a buffered file; the stream owns the file and closes it.
class FileStream : public ByteStream {
  public:
    FileStream() = default;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;
    ~FileStream() override { Close(); }

    // `mode` as for fopen ("rb", "wb"); 1 when the file is open.
    int Open(const std::string& path, const char* mode);
    // 1 when nothing was open or everything reached the file.
    int Close();
    bool IsOpen() const { return file_ != nullptr; }

    bool Read(std::span<uint8_t> out) override;
    bool Write(std::span<const uint8_t> data) override;

  private:
    std::FILE* file_ = nullptr;
};

}  // namespace tavrel
