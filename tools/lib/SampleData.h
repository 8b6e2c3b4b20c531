#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

// One file of a sample pack: its name in the pack and its bytes.
struct SampleFile {
    std::string name;
    std::vector<uint8_t> bytes;
};

// Every picture the game loads, as placeholders at the sizes the screens rely
// on: flat colours, outlines and a label. JPEG, PNG or BMP by the name's ending.
std::vector<SampleFile> SamplePictures();
// Every sound the game loads: short generated tones, and a few seconds of
// music for the intro and the outro.
std::vector<SampleFile> SampleSounds();
// The same two, built once in a process and kept: for whatever starts many
// games or packs in one run.
const std::vector<SampleFile>& SharedSamplePictures();
const std::vector<SampleFile>& SharedSampleSounds();

// Packs `files` into `path`, leaving out those `skip` names; false when it cannot be written.
bool WriteSamplePack(const std::string& path, const std::vector<SampleFile>& files,
                     const std::function<bool(std::string_view)>& skip = {});

// Writes the sample data set ("g.pk", "s.pk" and the level files) into `dir`,
// which ends in '/'; false when a file cannot be written.
bool WriteSampleData(const std::string& dir);

}  // namespace tavrel
