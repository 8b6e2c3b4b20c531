#pragma once

#include <string>

namespace tavrel {

class ByteStream;

// A level has one to six rooms; the per-part arrays hold no more.
inline constexpr int kMaxLevelParts = 6;

// The name of a level's file in the program directory: "level7.lvl".
std::string LevelFileName(int level);

// The start of a level file: a header word and where the hero starts.
struct LevelFileHeader {
    int heroX = 0;
    int heroY = 0;
};

// Reads the header word and the hero's start (sign-extended); 0 when the file ends first.
int ReadLevelFileHeader(ByteStream& file, LevelFileHeader& header);

}  // namespace tavrel
