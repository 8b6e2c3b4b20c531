#pragma once

#include "platform/Rect.h"
#include "platform/Surface.h"

namespace tavrel {

class GraphicsEngine;

// Draws `source` of a picture stretched into `destination` with its colour
// key. 0 without a picture: surface -1 names the back-buffer copy, which no
// object means to draw.
int BlitKeyed(GraphicsEngine& gfx, SurfID picture, const Rect& source, const Rect& destination);
// The whole picture stretched into `destination`.
int BlitWholeKeyed(GraphicsEngine& gfx, SurfID picture, const Rect& destination);

}  // namespace tavrel
