#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrel {

class PackFile;

// The directories ("cache1", "cache2") that pictures and sounds are copied
// into from their packs before they are read. `dir` ends in '/'.
namespace cache_dir {

// Creates the directory, or accepts an existing real directory; refuses a
// symbolic link or anything that is not a directory.
bool Create(const std::string& dir);
// Whether `dir` holds a regular, non-hidden file named `name` in any case.
bool Contains(const std::string& dir, std::string_view name);
// The path to read `name` from: the cached file when there is one, else the
// entry freshly extracted from `pack`; none when neither has it.
std::optional<std::string> Locate(PackFile& pack, const std::string& dir, std::string_view name);
// Removes the regular files of `dir`, then the directory when it is empty.
// Subdirectories, links and other entries stay; a linked `dir` is left alone.
void Remove(const std::string& dir);

}  // namespace cache_dir

// The path of `name` in `dir`, whatever the case of its name on disk; none
// when no such regular file exists.
std::optional<std::string> FindFileNoCase(const std::string& dir, std::string_view name);

}  // namespace tavrel
