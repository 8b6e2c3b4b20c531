// make-sample-data DIR: writes the sample "g.pk", "s.pk" and level files into DIR.
#include <cstdio>
#include <string>

#include "tools/lib/SampleData.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-sample-data DIR\n");
        return 2;
    }
    std::string dir = argv[1];
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    if (!tavrel::WriteSampleData(dir)) {
        std::fprintf(stderr, "make-sample-data: cannot write the sample data into %s\n",
                     dir.c_str());
        return 1;
    }
    std::printf("sample data written to %s\n", dir.c_str());
    return 0;
}
