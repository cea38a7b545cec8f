#include "tracker/graph/receiver.h"

#include "tracker/control/sensing.h"

namespace zuv::tracker {

int Receiver::Measured() { return link_.GetData(Channel::Receiver).value_or(0); }

int Receiver::Level() {
    const int measured = Measured();
    if (!drive_.InternalPulses) return measured;
    // A product gives spikes over a low floor, as real noise does.
    constexpr int kStrengths = 5;
    constexpr int kLevels = 60;
    const int strength = noise_.Below(kStrengths);
    return strength * noise_.Below(kLevels);
}

int HeightOf(int level, int plot_height) { return Round(Real(level) * plot_height / kFullScale); }

}  // namespace zuv::tracker
