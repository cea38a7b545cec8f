#include "tracker/splash/skyline.h"

#include "platform/graphics/draw.h"

namespace zuv::tracker {

void DrawSkyline() { DrawLine({120, 340}, {638, 340}, LightGrey); }

}  // namespace zuv::tracker
