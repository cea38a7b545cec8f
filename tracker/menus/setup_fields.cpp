/*
 * Edits single settings through one shared number field, and turns what is typed into a value the
 * rest of the setup can hold: truncated, raised to a minimum, or asked for again.
 */
#include "tracker/menus/setup_fields.h"

#include <algorithm>

#include "console/number_field.h"
#include "console/screen.h"
#include "console/write.h"
#include "tracker/control/steering.h"

namespace zuv::tracker {
namespace {

constexpr Real kWidestBand = 100 * kOneDegree;
constexpr Real kNarrowestWindow = 0.1;

/// Esc gives `value`, and Enter alone `offered`.
Real Edit(const SetupField& field, Real value, Real offered) {
    const std::string pattern = Repeated('x', field.keys);
    CursorSmall();
    const Real entry = NumberCheck({.x = field.x,
                                    .y = field.y,
                                    .NumFig = field.keys,
                                    .places = field.width,
                                    .pattern = pattern,
                                    .MaxValue = field.largest,
                                    .refusal = Refusal::Beep},
                                   value, offered);
    CursorOff();
    return entry;
}

/// For a field whose offer may be shorter than the label's figure under it.
void Blank(const SetupField& field, int count) { Write(field.x, field.y, Blanks(count)); }

Real BandOf(const filedata& setup, const AxisSetup& axis) {
    const AzEl bands = SelectAccuracy(setup);
    // Tells the axes apart by address, so a copy of the azimuth axis would be taken for the
    // elevation.
    return &axis == &setup.az ? bands.az : bands.el;
}

}  // namespace

void WholeChange(int& setting, const SetupField& field) {
    setting = Trunc16(Edit(field, setting, setting));
}

void PulsesChange(AxisSetup& axis, const SetupField& field) {
    Blank(field, field.keys + 1);
    axis.PulsesPerDegree =
        std::max(Edit(field, axis.PulsesPerDegree, axis.PulsesPerDegree), kNotFitted);
}

void RunOnChange(AxisSetup& axis, const SetupField& field) {
    Blank(field, field.keys);
    WholeChange(axis.MotorRunOn, field);
}

void XFacChange(filedata& setup, AxisSetup& axis, const SetupField& field) {
    while (true) {
        WholeChange(axis.XFac, field);
        axis.XFac = std::max(axis.XFac, 1);
        // A factor of 1 is accepted whatever the band, which gives the loop a way out: after a
        // refusal the field offers 1, and both Esc and Enter alone then end it.
        if (axis.XFac == 1 || BandOf(setup, axis) <= kWidestBand) return;
        Beep();
        axis.XFac = 1;
    }
}

void MotorSpeedChange(filedata& setup, SpeedAxis axis, const SetupField& field) {
    Blank(field, field.keys);
    // The option belongs to one axis at a time. The axis without it is offered 0, and Enter alone
    // then leaves neither with it.
    const int offered = setup.MotorSpeed == axis ? setup.MotorWindowDegrees : 0;
    const int on_escape = axis == SpeedAxis::Elevation ? setup.MotorWindowDegrees : offered;
    const Real window = Edit(field, on_escape, offered);
    // The pattern takes whole digits, so this separates 0 from 1 and above.
    setup.MotorSpeed = window < kNarrowestWindow ? SpeedAxis::None : axis;
    setup.MotorWindowDegrees = Trunc16(window);
}

}  // namespace zuv::tracker
