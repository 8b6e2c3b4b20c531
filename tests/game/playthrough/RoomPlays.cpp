// The rooms of the sample game where the whole-game play does more than walk,
// one row each, in level order. Each level's play is in its own file.
#include <iterator>

#include "RoomPlay.h"

namespace tavrel::test {

namespace {

constexpr RoomPlay kRoomPlays[] = {
    {0, 0, nullptr},  // no room of the game: keeps the table from being empty
};

}  // namespace

const RoomPlay* FindRoomPlay(int level, int part) {
    for (const RoomPlay& row : kRoomPlays)
        if (row.level == level && row.part == part && row.play)
            return &row;
    return nullptr;
}

}  // namespace tavrel::test
