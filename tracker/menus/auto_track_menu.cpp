/*
 * Builds the auto track menus out of the current settings: a label carries the value, and its
 * action edits that value in place or steps it on. A submenu is itself an action, which runs a
 * second menu over the first with its own list of items. Because the lists are made again after a
 * choice, a change of mount or factor shows at once in the other labels that depend on it. Fields
 * are placed by absolute screen position, so names, menu areas and coordinates have to be changed
 * together.
 */
#include "tracker/menus/auto_track_menu.h"

#include "astro/setup/labels.h"
#include "console/write.h"
#include "real/text.h"
#include "tracker/control/steering.h"
#include "tracker/menus/setup_fields.h"

namespace zuv::tracker {
namespace {

// The largest entries.
constexpr int kMostAzimuth = 359;
// The home position alone may be entered as 360; the other azimuths stop at 359.
constexpr int kMostParkAzimuth = 360;
constexpr int kMostElevation = 90;
constexpr int kMostRestMinutes = 60;
constexpr int kMostPulses = 99999;
constexpr int kMostInTwoDigits = 99;

// For values from 0 up: 7 gives "07", and 123 stays as it is.
std::string TwoDigits(int value) { return Join(value < 10 ? "0" : "", Whole(value)); }
// Builds on the two-digit form: 7 becomes "07" and then "007", while 42 becomes "042".
std::string ThreeDigits(int value) { return Join(value < 100 ? "0" : "", TwoDigits(value)); }

/// A band in hundredths of a degree: "01.50°".
std::string BandText(Real band) {
    // The point goes after the second of four digits, so 75 is padded to "0075" and reads 00.75.
    const std::string digits = ZeroPadded(Round(band), 4);
    return Join(digits.substr(0, 2), '.', digits.substr(2, 2), kDegree);
}

// Anything but an Az/El mount gets the polar wording. Both wordings of a pair need the same
// length, since the field after them has a fixed column.
std::string_view ByMount(const filedata& setup, std::string_view az_el, std::string_view polar) {
    return setup.AntennaeMount == Mount::AzEl ? az_el : polar;
}

MenuItem WholeItem(std::string label, int& setting, SetupField field) {
    // The action keeps a reference to the setting, which must outlive the menu, but its own copy
    // of the field.
    return {std::move(label), [&setting, field] { WholeChange(setting, field); }};
}

MenuItem AzimuthItem(std::string_view name, int& setting, int x, int y,
                     int largest = kMostAzimuth) {
    return WholeItem(Join(name, ThreeDigits(setting), kDegree), setting, {x, y, 3, 3, largest});
}

MenuItem UpperElevationItem(std::string_view name, int& setting, int x, int y) {
    return WholeItem(Join(name, TwoDigits(setting), kDegree), setting,
                     {x, y, 2, 2, kMostElevation});
}

/// An elevation that may be negative. Its sign takes the last place of the name's leader, which
/// is the one before the closing blank.
MenuItem LowerElevationItem(Mount mount, std::string_view name, int& setting, int x, int y) {
    std::string label(name);
    // Giving up one place of the name keeps the digits in their columns when the sign comes in.
    if (setting < 0) label.erase(label.size() - 2, 1);
    label += ZeroPadded(setting, 2) + kDegree;
    // An unknown mount empties the label but keeps the item, so the rows below do not move up away
    // from their fields.
    if (mount != Mount::AzEl && mount != Mount::Polar) label.clear();
    return WholeItem(label, setting, {x, y, 3, 3, kMostElevation});
}

// Rows 11 to 14 follow the order of the items. An item put in between needs the `y` of those after
// it raised, as a field does not know which row its label is on.
MenuItems AnalogItems(filedata& setup) {
    return {
        AzimuthItem(ByMount(setup, "Azimuth    0v = ", "G.H.A.     0v = "), setup.az.At0v, 49, 11),
        AzimuthItem("          +5v = ", setup.az.At5v, 49, 12),
        LowerElevationItem(setup.AntennaeMount,
                           ByMount(setup, "Elevation  0v =  ", "Dec        0v =  "), setup.el.At0v,
                           49, 13),
        UpperElevationItem("          +5v =  ", setup.el.At5v, 50, 14),
    };
}

// The field must start where the figure does: the menu's left edge at 29, one column of margin and
// 22 characters of name give column 52. `width` differs between the axes, though both take up to
// five keys.
MenuItem PulsesItem(std::string_view name, AxisSetup& axis, int y, int width) {
    return {Join(name, "Pulses/360° "_cp, Fixed(axis.PulsesPerDegree, 5, 0)), [&axis, y, width] {
                PulsesChange(axis, {52, y, 5, width, kMostPulses});
            }};
}

MenuItem RunOnItem(std::string_view name, AxisSetup& axis, int y) {
    return {Join(name, "Motor Run-On   ", TwoDigits(axis.MotorRunOn)), [&axis, y] {
                RunOnChange(axis, {55, y, 2, 0, kMostInTwoDigits});
            }};
}

MenuItems PulseItems(filedata& setup) {
    return {
        PulsesItem(ByMount(setup, "Azimuth   ", "G.H.A.    "), setup.az, 11, 5),
        PulsesItem(ByMount(setup, "Elevation ", "Dec       "), setup.el, 12, 3),
        RunOnItem("Azimuth   ", setup.az, 13),
        RunOnItem("Elevation ", setup.el, 14),
    };
}

// The whole setup goes along with the axis, because a new factor is judged by the band that
// results from it.
MenuItem FactorItem(std::string_view name, filedata& setup, AxisSetup& axis, int y) {
    return {Join(name, Whole(axis.XFac)), [&setup, &axis, y] {
                XFacChange(setup, axis, {55, y, 2, 2, kMostInTwoDigits});
            }};
}

// Opens as a single row at 13, the very row of the parent item that leads to it; the elevation
// factor does the same at 14.
MenuItems AzFactorItems(filedata& setup) {
    const auto name = ByMount(setup, "Az Hysteresis Factor ... ", "GHA Hysteresis Factor .. ");
    return {FactorItem(name, setup, setup.az, 13)};
}

MenuItems ElFactorItems(filedata& setup) {
    const auto name = ByMount(setup, "El Hysteresis Factor ... ", "Dec Hysteresis Factor .. ");
    return {FactorItem(name, setup, setup.el, 14)};
}

MenuItem WindowItem(std::string_view name, filedata& setup, SpeedAxis axis, int y) {
    // One axis at most has the option, and the other shows dashes. The two fillers differ because
    // the azimuth name already ends in a dot; either way the label comes to 27 characters.
    const std::string window = setup.MotorSpeed == axis
                                   ? Join(" ± "_cp, TwoDigits(setup.MotorWindowDegrees), kDegree)
                                   : (axis == SpeedAxis::Azimuth ? ".. --" : " . --");
    return {Join(name, window), [&setup, axis, y] {
                MotorSpeedChange(setup, axis, {55, y, 2, 0, kMostInTwoDigits});
            }};
}

MenuItems MotorWindowItems(filedata& setup) {
    return {
        WindowItem("Motor Window Azimuth .", setup, SpeedAxis::Azimuth, 20),
        WindowItem("Motor Window Elevation", setup, SpeedAxis::Elevation, 21),
    };
}

// The leader shortens as the name grows, so the names end in the same column: ten dots with
// "Analog" and nine with "Digital" both make 31 characters.
std::string SensingLabel(Sensing sensing) {
    switch (sensing) {
        case Sensing::Analog: return "Mode Selected .......... Analog";
        case Sensing::Digital: return "Mode Selected ......... Digital";
        case Sensing::Pulse: return "Mode Selected ........... Pulse";
    }
    return "";
}

std::string PortLabel(Port port) {
    // A value outside the four ports gives an empty label in place of a wrong number.
    if (port < Port::Com1 || port > Port::Com4) return "";
    return "Communication Port ...... COMM" + Whole(static_cast<int>(port) + 1);
}

std::string MotorSpeedLabel(const filedata& setup) {
    const std::string window = ZeroPadded(setup.MotorWindowDegrees, 2) + kDegree;
    switch (setup.MotorSpeed) {
        case SpeedAxis::None: return "Motor Speed Option ........ Off";
        case SpeedAxis::Azimuth: return "Motor Speed Az Window ... ± "_cp + window;
        case SpeedAxis::Elevation: return "Motor Speed El Window ... ± "_cp + window;
    }
    return "";
}

}  // namespace

void AutoTrackMenu::Open() {
    RunSettingsMenu(menu_, KeySet::Full, [this] { return Items(); });
}

MenuItems AutoTrackMenu::Items() {
    // The actions outlive this call. They may capture `setup`, which refers to the caller's
    // settings, but not `mount`, `bands` or another local by reference.
    filedata& setup = setup_;
    const Mount mount = setup.AntennaeMount;
    // The hysteresis rows show the bands that follow from the factors, not the factors themselves,
    // which appear in the submenus.
    const AzEl bands = SelectAccuracy(setup);
    const auto name = [&](auto az_el, auto polar) { return ByMount(setup, az_el, polar); };
    const auto next_sensing = [&] {
        setup.DigAnalog = Next(setup.DigAnalog, Sensing::Analog, Sensing::Pulse);
    };
    const auto next_port = [&] { setup.ComPort = Next(setup.ComPort, Port::Com1, Port::Com4); };
    const auto other_mount = [&] { setup.AntennaeMount = OtherMount(setup.AntennaeMount); };
    // clang-format off
    return {
        {SensingLabel(setup.DigAnalog), UnlessDemonstrating(next_sensing)},
        {"Analog ...... Set Up Parameters", UnlessDemonstrating(Submenu(analog_, AnalogItems))},
        {"Pulse ....... Set Up Parameters", Submenu(pulses_, PulseItems)},
        AzimuthItem(name("Home Position Azimuth .... ",
                         "Home Position G.H.A ...... "),
                    setup.az.Park, 55, 10, kMostParkAzimuth),
        LowerElevationItem(mount, name("              Elevation ... ",
                                       "              Dec ......... "), setup.el.Park, 55, 11),
        WholeItem("Drive Update Period Mins .. " + TwoDigits(setup.DriveUpdate),
                  setup.DriveUpdate, {56, 12, 2, 2, kMostRestMinutes}),
        {Join(name("Az Motor Hysteresis .. ± "_cp,
                   "GHA Motor Hysteresis . ± "_cp), BandText(bands.az)),
         Submenu(az_factor_, AzFactorItems)},
        {Join(name("El Motor Hysteresis .. ± "_cp,
                   "Dec Motor Hysteresis . ± "_cp), BandText(bands.el)),
         Submenu(el_factor_, ElFactorItems)},
        AzimuthItem(name("Azimuth    Endstop #1 .... ",
                         "G.H.A.     Endstop #1 .... "), setup.az.EndStop1, 55, 15),
        AzimuthItem("           Endstop #2 .... ", setup.az.EndStop2, 55, 16),
        LowerElevationItem(mount, name("Elevation  Endstop #1 ..... ",
                                       "Dec        Endstop #1 ..... "), setup.el.EndStop1, 55, 17),
        UpperElevationItem("           Endstop #2 ..... ", setup.el.EndStop2, 56, 18),
        {PortLabel(setup.ComPort), UnlessDemonstrating(next_port)},
        {Join("Antennae Mount .......... ", name("Az/El", "Polar")),
         UnlessDemonstrating(other_mount)},
        {MotorSpeedLabel(setup), Submenu(motor_window_, MotorWindowItems)},
        {std::string(kSaveLabel), [&] { HomeSave(setup); }},
    };
    // clang-format on
}

AutoTrackMenu::Procedure AutoTrackMenu::Submenu(MenuType& submenu, MenuItems (*define)(filedata&)) {
    return [this, &submenu, define] {
        RunSettingsMenu(submenu, KeySet::Full, [&] { return define(setup_); });
        // Runs when the submenu closes and carries the place in this menu over to the general one:
        // item 3 is passed on as 3, while 15 is past that menu's end and becomes 1.
        general_setup_.Preselect(menu_.MenuSelection);
    };
}

/// The demonstration mode lives on simulated pulses, and refuses what would take it off them.
AutoTrackMenu::Procedure AutoTrackMenu::UnlessDemonstrating(Procedure change) {
    // Decided while the items are being made, so the item holds either the refusal or the change,
    // and does not look at the mode again when chosen.
    return drive_.Demo ? SoundDemoRefusal : std::move(change);
}

}  // namespace zuv::tracker
