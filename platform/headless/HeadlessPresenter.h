#pragma once

#include <vector>

#include "platform/Presenter.h"

namespace tavrel {

// Shows nothing; keeps the last frame so a test can look at what was presented.
class HeadlessPresenter : public Presenter {
  public:
    bool Open() override { return true; }
    void Present(const uint16_t* pixels, int width, int height, int pitch) override;
    void Close() override {}

    int Presented() const { return presented_; }
    const std::vector<uint16_t>& LastFrame() const { return last_; }

  private:
    int presented_ = 0;
    std::vector<uint16_t> last_;
};

}  // namespace tavrel
