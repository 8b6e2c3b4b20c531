/*
 * Names a level's file and reads its start; the header word is read only to step past it to the
 * hero's coordinates.
 */
#include "engine/LevelFile.h"

#include <cstdint>

#include "platform/ByteStream.h"
#include "platform/RecordIO.h"

namespace tavrel {

std::string LevelFileName(int level) {
    return "level" + std::to_string(level) + ".lvl";
}

int ReadLevelFileHeader(ByteStream& file, LevelFileHeader& header) {
    uint16_t word = 0;
    return IoWord(file, 0, word) && IoCoord(file, 0, header.heroX) && IoCoord(file, 0, header.heroY)
               ? 1
               : 0;
}

}  // namespace tavrel
