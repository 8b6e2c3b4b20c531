// The rooms of the sample game where the whole-game play does more than walk,
// one row each, in level order. Each level's play is in its own file.
#include <iterator>

#include "RoomPlay.h"

namespace tavrel::test {

void PlayLevel02Room2(GameDriver& game);
void PlayLevel03Room1(GameDriver& game);
void PlayLevel03Room2(GameDriver& game);
void PlayLevel04Room1(GameDriver& game);
void PlayLevel04Room2(GameDriver& game);
void PlayLevel05Room2(GameDriver& game);
void FishUpTheKey(GameDriver& game);
void DigToThePlate(GameDriver& game);
void DrainThePool(GameDriver& game);
void SetTheFlags(GameDriver& game);
void ComposeTheSentence(GameDriver& game);
void LightTheLamps(GameDriver& game);
void ThawAndFire(GameDriver& game);
void PlayLevel12FirstRoom(GameDriver& game);
void PlayLevel12SecondRoom(GameDriver& game);
void PlayLevel13Cross(GameDriver& game);
void PlayLevel13BellAndBarrel(GameDriver& game);
void PlayLevel14FirstRoom(GameDriver& game);
void PlayLevel14SecondRoom(GameDriver& game);
void PlayLevel14ThirdRoom(GameDriver& game);
void PlayLevel15LastRoom(GameDriver& game);
void PlayLevel16Room2(GameDriver& game);
void PlayLevel17Room2(GameDriver& game);
void PlayLevel18Room1(GameDriver& game);
void PlayLevel18Room3(GameDriver& game);
void PlayLevel20BowsAndPhotographs(GameDriver& game);
void PlayLevel20BoardAndClocks(GameDriver& game);
void PlayLevel21Numbers(GameDriver& game);
void PlayLevel22Chain(GameDriver& game);
void PlayLevel22Sports(GameDriver& game);
void PlayLevel23Floor(GameDriver& game);
void PlayLevel23Portrait(GameDriver& game);
void PlayLevel24Levers(GameDriver& game);
void PlayLevel24SwitchCube(GameDriver& game);
void PlayLevel24Ladder(GameDriver& game);
void PlayLevel25Castle(GameDriver& game);
void PlayLevel25Safes(GameDriver& game);
void PlayLevel25Balls(GameDriver& game);
void PlayLevel25Geo(GameDriver& game);
void PlayLevel25Cards(GameDriver& game);
void PlayLevel25Bows(GameDriver& game);

namespace {

constexpr RoomPlay kRoomPlays[] = {
    {0, 0, nullptr},              // no room of the game: keeps the table from being empty
    {2, 1, PlayLevel02Room2},     // the trophies' pedestals
    {3, 0, PlayLevel03Room1},     // the door with the keypad
    {3, 1, PlayLevel03Room2},     // the six pieces' board
    {4, 0, PlayLevel04Room1},     // the gas
    {4, 1, PlayLevel04Room2},     // the door blown away
    {5, 1, PlayLevel05Room2},     // the cubes' board
    {7, 0, FishUpTheKey},         // the magnet
    {7, 1, DigToThePlate},        // the gravel pile
    {8, 0, DrainThePool},         // the water
    {8, 1, SetTheFlags},          // the flags puzzle
    {10, 0, ComposeTheSentence},  // the word puzzle
    {10, 2, LightTheLamps},       // the light switches
    {10, 3, ThawAndFire},         // the ice and the gun
    {12, 0, PlayLevel12FirstRoom},
    {12, 1, PlayLevel12SecondRoom},
    {13, 0, PlayLevel13Cross},
    {13, 1, PlayLevel13BellAndBarrel},
    {14, 0, PlayLevel14FirstRoom},
    {14, 1, PlayLevel14SecondRoom},
    {14, 2, PlayLevel14ThirdRoom},
    {15, 3, PlayLevel15LastRoom},
    {16, 1, PlayLevel16Room2},
    {17, 1, PlayLevel17Room2},
    {18, 0, PlayLevel18Room1},
    {18, 2, PlayLevel18Room3},
    {20, 0, PlayLevel20BowsAndPhotographs},
    {20, 2, PlayLevel20BoardAndClocks},
    {21, 1, PlayLevel21Numbers},
    {22, 0, PlayLevel22Chain},
    {22, 1, PlayLevel22Sports},
    {23, 1, PlayLevel23Floor},
    {23, 2, PlayLevel23Portrait},
    {24, 1, PlayLevel24Levers},
    {24, 2, PlayLevel24SwitchCube},
    {24, 3, PlayLevel24Ladder},
    {25, 0, PlayLevel25Castle},
    {25, 1, PlayLevel25Safes},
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
