/*
 * Looks up a band's frequency and swaps the home station's period.
 */
#include "astro/setup/settings.h"

namespace zuv {

int Megahertz(Band band) {
    static constexpr int kFrequencies[] = {50, 144, 432, 1296, 2304, 3300, 5600, 10000, 24000};
    // Keeps the index inside the table: MHz144, stored as 2, reads index 1.
    if (band < Band::MHz50 || band > Band::MHz24000) return 0;
    return kFrequencies[static_cast<int>(band) - static_cast<int>(Band::MHz50)];
}

void Schedule::SwapTurns() {
    Tx = Next(Tx, Turn::First, Turn::Second);
    Sequence = Tx == Turn::First ? Phase::Receiving : Phase::Transmitting;
}

}  // namespace zuv
