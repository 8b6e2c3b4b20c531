// The rooms of the sample game where the whole-game play does more than walk,
// one row each, in level order. Each level's play is in its own file.
#include <iterator>

#include "RoomPlay.h"

namespace tavrel::test {

void PlayLevel12FirstRoom(GameDriver& game);
void PlayLevel12SecondRoom(GameDriver& game);
void PlayLevel14FirstRoom(GameDriver& game);
void PlayLevel14SecondRoom(GameDriver& game);
void PlayLevel14ThirdRoom(GameDriver& game);
void PlayLevel15LastRoom(GameDriver& game);
void PlayLevel16Room2(GameDriver& game);
void PlayLevel17Room2(GameDriver& game);
void PlayLevel18Room1(GameDriver& game);
void PlayLevel18Room3(GameDriver& game);
void PlayLevel23Floor(GameDriver& game);
void PlayLevel23Portrait(GameDriver& game);
void PlayLevel24Levers(GameDriver& game);
void PlayLevel24SwitchCube(GameDriver& game);
void PlayLevel24Ladder(GameDriver& game);
void PlayLevel25Castle(GameDriver& game);
void PlayLevel25Balls(GameDriver& game);
void PlayLevel25Geo(GameDriver& game);
void PlayLevel25Cards(GameDriver& game);
void PlayLevel25Bows(GameDriver& game);

namespace {

constexpr RoomPlay kRoomPlays[] = {
    {0, 0, nullptr},  // no room of the game: keeps the table from being empty
    {12, 0, PlayLevel12FirstRoom},
    {12, 1, PlayLevel12SecondRoom},
    {14, 0, PlayLevel14FirstRoom},
    {14, 1, PlayLevel14SecondRoom},
    {14, 2, PlayLevel14ThirdRoom},
    {15, 3, PlayLevel15LastRoom},
    {16, 1, PlayLevel16Room2},
    {17, 1, PlayLevel17Room2},
    {18, 0, PlayLevel18Room1},
    {18, 2, PlayLevel18Room3},
    {23, 1, PlayLevel23Floor},
    {23, 2, PlayLevel23Portrait},
    {24, 1, PlayLevel24Levers},
    {24, 2, PlayLevel24SwitchCube},
    {24, 3, PlayLevel24Ladder},
    {25, 0, PlayLevel25Castle},
    {25, 2, PlayLevel25Balls},
    {25, 3, PlayLevel25Geo},
    {25, 4, PlayLevel25Cards},
    {25, 5, PlayLevel25Bows},
};

}  // namespace

const RoomPlay* FindRoomPlay(int level, int part) {
    for (const RoomPlay& row : kRoomPlays)
        if (row.level == level && row.part == part && row.play)
            return &row;
    return nullptr;
}

}  // namespace tavrel::test
