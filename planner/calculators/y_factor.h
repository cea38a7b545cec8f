#pragma once

// A receiver's noise, from the ratio of what it hears from a hot and from a quiet source.

#include <string_view>

#include "real/real.h"

namespace zuv::planner {

enum class TestFrequency { MHz144 = 144, MHz432 = 432 };
enum class HotSource { Sagittarius, Cygnus, Cassiopeia, OmegaM17, Taurus };
enum class QuietSource { Leo, Aquarius, Resistor };

std::string_view NameOf(HotSource source);
std::string_view NameOf(QuietSource source);

struct Measurement {
    TestFrequency f;
    Real G;  ///< antenna gain, dBi
    Real Y;  ///< dB, above 0
    HotSource hot = HotSource::Sagittarius;
    QuietSource quiet = QuietSource::Aquarius;

    /// At 432 MHz a resistor is warmer than the hot sources.
    bool MisusesResistor() const {
        return quiet == QuietSource::Resistor && f == TestFrequency::MHz432;
    }
};

/// In kelvin; negative when not even a noiseless receiver could measure such a Y factor.
Real ReceiverTemperature(const Measurement& measurement);

/// In dB, for a temperature of 0 K or more.
Real NoiseFigure(Real Tr);

}  // namespace zuv::planner
