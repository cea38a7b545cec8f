#include "astro/live/readings.h"

#include "console/write.h"
#include "real/text.h"

namespace zuv {
namespace {

constexpr int kDopplerWidth = Length("-9999");
constexpr int kKilo = 1000;

bool FitsInHertz(Real shift) { return Abs(Int(shift)) <= 9999; }

}  // namespace

MountAngles AnglesFor(Mount mount, const Sighting& seen) {
    if (mount == Mount::Polar) return {FNA(seen.GH), FNA(seen.DC)};
    return {FNA(seen.AZ), FNA(seen.EL)};
}

void ShowDopplerLine(Real D1, Real BAND, Colour caption, Colour unit) {
    // The last blank takes away the end of a line that a shift of six characters made longer.
    Write(25, 14, caption, "Doppler Shift ", Fixed(Abs(BAND) / 1e6, 5, 0), " MHz ",
          Value(Fixed(Int(D1), 5, 0)), unit, " Hz ");
}

std::string DopplerText(Real shift) {
    const Real hertz = Int(shift);
    if (FitsInHertz(hertz)) return Fixed(hertz, kDopplerWidth, 0);
    return Fixed(hertz / kKilo, kDopplerWidth, hertz < 0 ? 1 : 2);
}

std::string DxDopplerText(Real D2) {
    return DopplerText(FitsInHertz(D2) ? D2 : Int(D2 / kKilo) * kKilo);
}

std::string SpatialOffsetText(Real offset) { return Fixed(offset, 3, 0) + kDegree; }

}  // namespace zuv
