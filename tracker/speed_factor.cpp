#include "tracker/speed_factor.h"

namespace zuv::tracker {
namespace {

Real Milliseconds(Duration length) {
    return std::chrono::duration<double, std::milli>(length).count();
}

}  // namespace

Real MeasureSpeedFactor() {
    constexpr Duration kNominal = 2s;
    // The uptime knows neither midnight nor summer time.
    const Duration start = Uptime();
    Delay(kNominal);
    return Milliseconds(kNominal) / Milliseconds(Uptime() - start);
}

Duration Scaled(Duration nominal, Real SpeedFactor) {
    return Round(Milliseconds(nominal) * SpeedFactor) * 1ms;
}

}  // namespace zuv::tracker
