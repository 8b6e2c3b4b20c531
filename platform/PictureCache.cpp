/*
 * Keeps decoded pictures in a list ordered by use and a map from key to list position; the two and
 * the byte total must change together.
 */
#include "platform/PictureCache.h"

#include "platform/FileBytes.h"

namespace tavrel {

bool PictureCache::Fill(std::string_view how, const std::string& path, Surface& surface) {
    const auto found = byHow_.find(std::string(how));
    if (found == byHow_.end())
        return false;
    const Entry& entry = **found->second;
    if (!FileHolds(path, entry.file) || !surface.CopyPicture(entry.picture))
        return false;
    // Splicing moves the entry without invalidating the iterator held in the map.
    order_.splice(order_.begin(), order_, found->second);
    return true;
}

void PictureCache::Keep(std::string_view how, std::span<const uint8_t> file,
                        const Surface& surface) {
    auto entry = std::make_unique<Entry>();
    entry->how = how;
    entry->file.assign(file.begin(), file.end());
    // One entry may take at most a quarter of the limit, 6 MiB of the default 24; a refusal leaves
    // an older entry in place.
    if (!entry->picture.CopyPicture(surface) || entry->Bytes() > limit_ / 4)
        return;
    if (const auto old = byHow_.find(entry->how); old != byHow_.end()) {
        bytes_ -= (*old->second)->Bytes();
        order_.erase(old->second);
        byHow_.erase(old);
    }
    bytes_ += entry->Bytes();
    const std::string key = entry->how;
    order_.push_front(std::move(entry));
    byHow_[key] = order_.begin();
    while (bytes_ > limit_ && !order_.empty()) {
        bytes_ -= order_.back()->Bytes();
        // The map goes first, as its key is read from the entry destroyed next.
        byHow_.erase(order_.back()->how);
        order_.pop_back();
    }
}

void PictureCache::Clear() {
    byHow_.clear();
    order_.clear();
    bytes_ = 0;
}

}  // namespace tavrel
