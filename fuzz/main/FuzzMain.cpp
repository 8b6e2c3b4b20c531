// The libFuzzer entry of one target, chosen by TAVREL_FUZZ_TARGET at build time.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzTargets.h"

namespace {
const tavrel::fuzz::Target target = tavrel::fuzz::FindTarget(TAVREL_FUZZ_TARGET);
}  // namespace

// The target's engines start here, outside the time limit of an input: an
// empty file is refused by every loader.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    target({});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    target({data, size});
    return 0;
}
