#include "platform/StretchMaps.h"

#include <algorithm>

namespace tavrel {

namespace {

constexpr size_t kFirstRoom = 1024;

}  // namespace

std::span<const int> StretchMaps::Get(int srcLen, int dstLen, int first, int count) {
    ++clock_;
    Map* oldest = &maps_[0];
    for (Map& m : maps_) {
        if (m.srcLen == srcLen && m.dstLen == dstLen && m.first == first &&
            m.offsets.size() == static_cast<size_t>(count)) {
            m.used = clock_;
            return m.offsets;
        }
        if (m.used < oldest->used)
            oldest = &m;
    }
    // The least lately used one is built again in its own storage.
    Map& m = *oldest;
    m.srcLen = srcLen;
    m.dstLen = dstLen;
    m.first = first;
    m.used = clock_;
    // Room for a screen's width and more from the start, so a map built anew
    // for another size fits in what it has.
    m.offsets.reserve(std::max<size_t>(kFirstRoom, static_cast<size_t>(count)));
    m.offsets.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        m.offsets[static_cast<size_t>(i)] =
            static_cast<int>(static_cast<long long>(first + i) * srcLen / dstLen);
    return m.offsets;
}

}  // namespace tavrel
