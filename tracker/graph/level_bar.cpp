#include "tracker/graph/level_bar.h"

#include "platform/graphics/draw.h"
#include "platform/keyboard.h"

namespace zuv::tracker {

void Calibrate(Receiver& receiver) {
    constexpr Pen kBarPen = Pen(Yellow).Mixing(Mix::Xor);
    int level = receiver.Measured();
    while (!KeyPressed()) {
        const Rect bar{81, 251 - HeightOf(level), 110, 249};
        DrawRectangle(bar, kBarPen);
        Delay(20ms);
        // The bar stays up during the reading, or it would flicker.
        level = receiver.Measured();
        DrawRectangle(bar, kBarPen);
    }
}

}  // namespace zuv::tracker
