#pragma once

#include "platform/random.h"
#include "tracker/box/link.h"
#include "tracker/control/drive.h"
#include "tracker/graph/state.h"

namespace zuv::tracker {

/// The receiver's output level, 0 to 255. Each reading takes the time of an exchange.
class Receiver {
public:
    Receiver(BoxLink& link, const Drive& drive) : link_(link), drive_(drive) {}

    /// As the box reports it; 0 from one that is silent.
    int Measured();

    /// The same, but noise takes its place while the hardware is simulated.
    int Level();

private:
    BoxLink& link_;
    const Drive& drive_;
    Random noise_{1};
};

/// The pixels that a level rises, on a plot that gives `plot_height` of them to the highest.
int HeightOf(int level, int plot_height = kPlotArea.y2 - kPlotArea.y1);

}  // namespace zuv::tracker
