/*
 * Turns a level held in memory into a byte stream: three leading words, the menus, then the rooms,
 * with each list preceded by its count. The in-memory and on-disk variants only supply the stream
 * and share one writing path. A failure at any depth stops the writing and is passed up as false,
 * so the stream may then hold a partial level.
 */
#include "tools/lib/LevelWriter.h"

#include "platform/ByteStream.h"
#include "platform/RecordIO.h"

namespace tavrel {
namespace {

int Word(ByteStream& out, int value) {
    return IoWord(out, 1, value);
}

bool WritePart(ByteStream& out, const LevelPartData& part) {
    // IoText works on a copy, so the const part stays untouched.
    std::string background = part.background;
    if (!IoText(out, 1, background, kNameCapacity))
        return false;
    if (!Word(out, static_cast<int>(part.walls.size())))
        return false;
    for (const Rect& w : part.walls) {
        // Stored x1, x2, y1, y2.
        if (!Word(out, w.left) || !Word(out, w.right) || !Word(out, w.top) || !Word(out, w.bottom))
            return false;
    }
    if (!Word(out, static_cast<int>(part.actors.size())))
        return false;
    for (const auto& actor : part.actors) {
        // The actor's record begins with its type word.
        if (!actor || !actor->Serialize(out, 1, nullptr, nullptr))
            return false;
    }
    return true;
}

}  // namespace

bool WriteLevel(ByteStream& out, const LevelData& level) {
    if (!Word(out, level.header) || !Word(out, level.startX) || !Word(out, level.startY))
        return false;
    if (!Word(out, static_cast<int>(level.menus.size())))
        return false;
    for (const auto& menu : level.menus) {
        // A null menu fails the write instead of being skipped, since the count already written
        // includes it.
        if (!menu || !menu->Serialize(out, 1))
            return false;
    }
    if (!Word(out, static_cast<int>(level.parts.size())))
        return false;
    for (const LevelPartData& part : level.parts) {
        if (!WritePart(out, part))
            return false;
    }
    return true;
}

std::vector<uint8_t> LevelFileBytes(const LevelData& level) {
    MemoryStream out;
    if (!WriteLevel(out, level))
        return {};
    return out.Bytes();
}

bool WriteLevelFile(const std::string& path, const LevelData& level) {
    FileStream file;
    if (!file.Open(path, "wb"))
        return false;
    if (!WriteLevel(file, level))
        return false;
    // Closing counts as part of the write: any result but 1 is reported as failure.
    return file.Close() == 1;
}

}  // namespace tavrel
