#pragma once

#include <array>
#include <string_view>

// What the player has to enter in the code, number and password windows. Kept
// in one place so the windows and the pictures that give them away agree.
namespace tavrel::answers {

using LockCode = std::array<int, 5>;

inline constexpr LockCode kDoorLevel3 = {4, 7, 1, 9, 2};
inline constexpr LockCode kDoorLevel25 = {8, 3, 0, 6, 5};
inline constexpr LockCode kSafeLevel5 = {5, 2, 8, 4, 1};
inline constexpr LockCode kUpperSafeLevel25 = {1, 9, 7, 3, 6};  // golden coins
inline constexpr LockCode kLowerSafeLevel25 = {6, 0, 2, 5, 8};  // silver coins

// Level 21: the numbers after 1 1 2 3 5, each the sum of the two before it.
// The first is a single digit, the others two.
inline constexpr std::array<int, 4> kMathNumbers = {8, 13, 21, 34};

// Level 25's computers, compared without regard to case.
inline constexpr std::string_view kPassword = "lumen";
inline constexpr std::string_view kFirstPassword = "fenorast molvid";
inline constexpr std::string_view kSecondPassword = "fenorast miclatep";

}  // namespace tavrel::answers
