#include "tools/lib/SampleData.h"

#include "tools/pack/PackWriter.h"

namespace tavrel {

bool WriteSampleData(const std::string& dir) {
    // The packs grow as the game loads more pictures and sounds.
    PackWriter pictures;
    PackWriter sounds;
    return pictures.Write(dir + "g.pk") && sounds.Write(dir + "s.pk");
}

}  // namespace tavrel
