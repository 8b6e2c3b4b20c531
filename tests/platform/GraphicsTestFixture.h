#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/CacheDir.h"
#include "platform/GraphicsEngine.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessPresenter.h"
#include "platform/headless/ManualClock.h"
#include "tools/pack/ImageWriter.h"
#include "tools/pack/PackWriter.h"

namespace tavrel {

// A started graphics engine over the headless presenter, with a cache
// directory and a graphics pack built from the pictures a test adds.
class GraphicsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(temp.Path().empty());
        ASSERT_EQ(log.Open(temp / "tavrel.log"), 1);
        ASSERT_TRUE(cache_dir::Create(cache));
        gfx.SetCacheDir(cache);
        gfx.SetProgramDir(temp.Path());
        ASSERT_EQ(gfx.Init(1, kScreenWidth, kScreenHeight, 16), 1);
    }

    void Add(const std::string& name, const std::vector<uint8_t>& bytes) { pack.Add(name, bytes); }
    void AddPng(const std::string& name, const Image& image) { Add(name, EncodePng(image)); }
    void OpenPack() {
        ASSERT_TRUE(pack.Write(temp / "g.pk"));
        ASSERT_EQ(gfx.OpenPack(temp / "g.pk"), 1);
    }
    // The log without its opening stamp.
    std::string LogText() {
        const std::string all = testing::ReadFile(temp / "tavrel.log");
        const size_t stamp = all.find('\n', 1);
        return stamp == std::string::npos ? "" : all.substr(stamp + 1);
    }

    testing::TempDir temp;
    std::string cache = temp / "cache1/";
    ManualClock clock;
    Log log{clock};
    HeadlessPresenter presenter;
    PackWriter pack;
    GraphicsEngine gfx{log, presenter};
};

}  // namespace tavrel
