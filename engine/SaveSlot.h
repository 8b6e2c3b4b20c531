#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace tavrel {

// The eight save slots are the files s0.sav to s7.sav in the program directory.
inline constexpr int kSaveSlotCount = 8;

// The slot's file: `programDir` (ending in '/') + "s" + slot + ".sav".
std::string SaveSlotPath(std::string_view programDir, int slot);

// "Level 7  3.14.2008 9:05": the level from the file's first two bytes and the
// local time of its last write.
std::string FormatSaveSlotLabel(int level, const std::tm& local);

// The label the load and save screen shows for the file at `path`, from its
// first two bytes read unsigned, whatever level they name. A missing file, and
// one that cannot be read that far, shows as an empty slot.
std::string ReadSaveSlotLabel(const std::string& path);

}  // namespace tavrel
