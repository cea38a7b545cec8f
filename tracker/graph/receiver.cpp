#include "tracker/graph/receiver.h"

#include "tracker/control/sensing.h"

namespace zuv::tracker {

int Receiver::Measured() { return link_.GetData(Channel::Receiver).value_or(0); }

int Receiver::Level() {
    const int measured = Measured();
    if (!drive_.InternalPulses) return measured;
    const int strength = noise_.Below(5);
    return strength * noise_.Below(60);
}

int HeightOf(int level, int full_scale) { return Round(Real(level) * full_scale / kFullScale); }

}  // namespace zuv::tracker
