/*
 * Runs the program from start-up to the end of its menus. The setup is loaded first because it
 * names the port, then the link is tried, the speed measured and the title shown before the menu
 * bar takes over. The setup, link, drive, target and DX station are shared by reference, so a
 * choice made in one screen carries over to the next.
 */
#include "tracker/tracker.h"

#include "console/window.h"
#include "platform/machine.h"
#include "tracker/graph/graph_track.h"
#include "tracker/menus/auto_track_menu.h"
#include "tracker/menus/menu_bar.h"
#include "tracker/screens/auto_track.h"
#include "tracker/screens/track.h"
#include "tracker/screens/warnings.h"
#include "tracker/speed_factor.h"
#include "tracker/splash/splash.h"

namespace zuv::tracker {
namespace {

/// Opens the port afresh for either tracking screen, which both start or are refused by this alone.
/// Encoders that do not answer refuse the start.
bool ReadyToTrack(const filedata& setup, BoxLink& link, const Drive& drive) {
    // With internal pulses the port is not opened again and its errors cannot refuse the start.
    if (drive.InternalPulses) return true;
    link.Initialise_Port(setup.ComPort, setup.DigAnalog);
    // An interface error refuses the start only with digital sensing; any other kind goes ahead
    // despite it.
    if (!link.Interface_Error() || setup.DigAnalog != Sensing::Digital) return true;
    InterfaceErrorMessage();
    Delay(200ms);
    return false;
}

void RunMenus(filedata& setup, BoxLink& link, Real SpeedFactor) {
    Drive drive;
    TargetSelection target;
    std::optional<Station> dx;
    GraphState graph;

    MenuBar bar = DefineBarMenu(drive);
    GeneralSetupMenu general_setup(setup, target);
    AutoTrackMenu auto_track_setup(setup, drive, general_setup);
    MenuType tracking_modes{.area = {10, 7, 26, 9}};

    const auto RealTimeTrackProc = [&] {
        // Real-time tracking gets no link, so it skips ReadyToTrack and can run without a working
        // port.
        Track(setup, target, dx, drive);
        // The bar may have the demonstration mode to announce.
        UpDateBar(bar);
        tracking_modes.WScr.reset();
    };
    const auto AutoTrackProc = [&] {
        if (ReadyToTrack(setup, link, drive)) AutoTrack(setup, link, drive, target, dx);
    };
    const auto GraphTrackProc = [&] {
        if (!ReadyToTrack(setup, link, drive)) return;
        GraphRoutines(setup, link, drive, target, graph, SpeedFactor);
    };
    tracking_modes.Item = {
        {"Real Time Track", RealTimeTrackProc},
        {"Auto Track", AutoTrackProc},
        {"Graph Track", GraphTrackProc},
    };
    // These handlers hold references to the menus and state above, all locals that stay alive
    // until StartMenu returns.
    bar.menu.Item = {
        {"Tracking Modes", [&] { GeneralMenuProc(tracking_modes, bar.keys); }},
        {"General Setup", [&] { general_setup.Open(); }},
        {"Auto Track Setup", [&] { auto_track_setup.Open(); }},
    };
    DefineMainScreen();
    StartMenu(bar);
}

}  // namespace

void RunTracker() {
    filedata setup = HOMEDATA();
    CursorOff();
    ClrScr();

    BoxLink link;
    link.Initialise_Port(setup.ComPort, setup.DigAnalog);
    WarnOfLink(link);

    ClrScr();
    const Real SpeedFactor = MeasureSpeedFactor();
    // The splash needs graphics, so without a VGA adapter a message takes its place and the menus
    // still follow.
    if (DisplayAdapter() == Adapter::Vga) {
        ShowSplash();
    } else {
        NoGraphicsMessage();
    }
    RunMenus(setup, link, SpeedFactor);
}

}  // namespace zuv::tracker
