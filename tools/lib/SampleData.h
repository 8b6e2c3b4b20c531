#pragma once

#include <string>

namespace tavrel {

// Writes the sample data set ("g.pk", "s.pk" and the level files) into `dir`,
// which ends in '/'; false when a file cannot be written.
bool WriteSampleData(const std::string& dir);

}  // namespace tavrel
