/*
 * Checks the mapping between SDL scancodes and DIK key codes in both directions. A round trip over
 * the listed codes shows that none lacks a key, but it would not notice two rows swapped in the
 * table, so a second test compares fixed pairs of numbers. Values without a partner give 0 in one
 * direction and -1 in the other.
 */
#include "platform/ScancodeTable.h"

#include <gtest/gtest.h>

#include "platform/KeyCodes.h"

namespace tavrel {
namespace {

// Every code the key configuration screen can name, and the fixed keys.
constexpr int kNamedCodes[] = {
    2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14, 15, 16, 17,  18,
    19,  20,  21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31, 32, 33, 34,  35,
    36,  37,  38,  39,  40,  42,  44,  45,  46,  47,  48,  49,  50, 51, 52, 53,  54,
    55,  56,  57,  71,  72,  73,  74,  75,  76,  77,  78,  79,  80, 81, 82, 156, 157,
    181, 184, 199, 200, 201, 203, 205, 207, 208, 209, 210, 211, 1,  59, 60, 61,  62};

// The trip starts from the key code because two scancodes can share one code, so starting from a
// scancode need not lead back to it.
TEST(ScancodeTable, EveryNamedKeyHasAKeyAndBack) {
    for (int code : kNamedCodes) {
        const int scancode = ScancodeFromKeyCode(code);
        ASSERT_GT(scancode, 0) << code;
        EXPECT_EQ(KeyCodeFromScancode(scancode), code) << code;
    }
}

TEST(ScancodeTable, KeysLandOnTheirCodes) {
    // SDL scancode numbers (USB usages), written out so a swapped row shows.
    const struct {
        int scancode;
        int code;
    } cases[] = {
        {4, DIK_A},          {29, DIK_Z},         {30, DIK_1},           {39, DIK_0},
        {40, DIK_RETURN},    {41, DIK_ESCAPE},    {42, DIK_BACK},        {43, DIK_TAB},
        {44, DIK_SPACE},     {47, DIK_LBRACKET},  {51, DIK_SEMICOLON},   {53, DIK_GRAVE},
        {58, DIK_F1},        {61, DIK_F4},        {68, DIK_F11},         {69, DIK_F12},
        {79, DIK_RIGHT},     {80, DIK_LEFT},      {81, DIK_DOWN},        {82, DIK_UP},
        {74, DIK_HOME},      {75, DIK_PRIOR},     {78, DIK_NEXT},        {76, DIK_DELETE},
        {84, DIK_DIVIDE},    {85, DIK_MULTIPLY},  {88, DIK_NUMPADENTER}, {89, DIK_NUMPAD1},
        {98, DIK_NUMPAD0},   {224, DIK_LCONTROL}, {225, DIK_LSHIFT},     {226, DIK_LMENU},
        {228, DIK_RCONTROL}, {229, DIK_RSHIFT},   {230, DIK_RMENU},      {50, DIK_BACKSLASH},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyCodeFromScancode(c.scancode), c.code) << c.scancode;
    // Scancodes 49 and 50 both stand for this key. The table above maps 50 to the backslash, but
    // the way back gives 49.
    EXPECT_EQ(ScancodeFromKeyCode(DIK_BACKSLASH), 49);  // the usual of its two keys
}

TEST(ScancodeTable, UnknownKeysAndCodes) {
    // SDL's scancodes end below 512, so 511 is the last value in range and 512 the first outside;
    // the negative and the huge one must not index a table.
    for (int scancode : {-1, 0, 1, 3, 511, 512, 100000})
        EXPECT_EQ(KeyCodeFromScancode(scancode), 0);
    // 0x54 is within the range of a byte but has no key, while -1 and 256 lie just outside it.
    for (int code : {-1, 0, 0x54, 255, 256})
        EXPECT_EQ(ScancodeFromKeyCode(code), -1);
}

}  // namespace
}  // namespace tavrel
