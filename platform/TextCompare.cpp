/*
 * Compares and folds names byte by byte through one shared lowering step, so equality and folded
 * table keys cannot disagree.
 */
#include "platform/TextCompare.h"

namespace tavrel {
namespace {

// Only A to Z move, so 'A' (65) becomes 'a' (97); accented bytes pass unchanged.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

}  // namespace

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

std::string FoldCase(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        c = Lower(c);
    return folded;
}

}  // namespace tavrel
