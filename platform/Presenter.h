#pragma once

#include <cstdint>

namespace tavrel {

// Shows a finished frame: 640 x 480 RGB565 pixels, `pitch` pixels per row.
class Presenter {
  public:
    virtual ~Presenter() = default;

    virtual bool Open() = 0;
    virtual void Present(const uint16_t* pixels, int width, int height, int pitch) = 0;
    virtual void Close() = 0;
};

}  // namespace tavrel
