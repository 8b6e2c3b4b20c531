#include "platform/PackFile.h"

// Implemented with the pack and cache work; stubs keep the build whole until then.
namespace tavrel {

PackFile::~PackFile() { Close(); }
int PackFile::Open(const std::string&) { return 0; }
int PackFile::Close() { return 1; }
int PackFile::ExtractFile(std::string_view, const std::string&) { return 0; }
bool IsPlainFileName(std::string_view) { return false; }
bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace tavrel
