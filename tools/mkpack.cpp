// mkpack DIR OUT.pk: packs every regular file of DIR, sorted by name.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tools/pack/PackWriter.h"

// Lists the directory, reads each file whole into a pack held in memory, and writes OUT.pk last,
// so an earlier failure leaves an existing output untouched. It returns 2 for a wrong argument
// count and 1 when reading or writing fails.
int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc != 3) {
        std::fprintf(stderr, "usage: mkpack DIR OUT.pk\n");
        return 2;
    }
    std::error_code error;
    std::vector<fs::path> files;
    // If the directory cannot be opened, the iterator starts at its end and the loop is skipped,
    // leaving the error for the check below. Subdirectories are not entered.
    for (const fs::directory_entry& entry : fs::directory_iterator(argv[1], error))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    if (error) {
        std::fprintf(stderr, "mkpack: cannot read %s\n", argv[1]);
        return 1;
    }
    // Directory iteration order is unspecified; sorting keeps the entry order repeatable.
    std::sort(files.begin(), files.end());
    tavrel::PackWriter pack;
    for (const fs::path& path : files) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        // An unreadable file must not go into the pack as an empty entry.
        if (!in.is_open() || in.bad()) {
            std::fprintf(stderr, "mkpack: cannot read %s\n", path.c_str());
            return 1;
        }
        pack.Add(path.filename().string(), data);
    }
    if (!pack.Write(argv[2])) {
        std::fprintf(stderr, "mkpack: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%zu files packed into %s\n", pack.Count(), argv[2]);
    return 0;
}
