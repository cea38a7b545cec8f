/*
 * Runs one visit to the graphics screen. Begin resets the plot state and draws the screen, then
 * the loop in Run either acts on a waiting key or makes one control turn, until Esc or a lost
 * link. Keys are looked up in kCommands, whose functions work on the shared graph_, drive_ and
 * target_. Tracking is handed GraphLock as a callback, so GraphDrive decides the steps and moves
 * Tracking's motors. GraphRoutines is the way in, and on an adapter other than VGA it merely stops
 * the motors.
 */
#include "tracker/graph/graph_track.h"

#include <algorithm>

#include "console/alerts.h"
#include "platform/machine.h"
#include "tracker/control/sensing.h"
#include "tracker/control/tracking.h"
#include "tracker/graph/date_box.h"
#include "tracker/graph/gain.h"
#include "tracker/graph/graph_drive.h"
#include "tracker/graph/graph_view.h"
#include "tracker/graph/help_pages.h"
#include "tracker/graph/level_bar.h"
#include "tracker/graph/plot_files.h"
#include "tracker/graph/scale_marks.h"
#include "tracker/graph/scales.h"
#include "tracker/graph/scan.h"
#include "tracker/graph/screen_dump.h"
#include "tracker/graph/status_line.h"
#include "tracker/graph/target_panel.h"
#include "tracker/graph/time_plots.h"
#include "tracker/graph/trace.h"

namespace zuv::tracker {
namespace {

enum class Plane { Azimuth, Elevation };

/// Whether the control pass goes on while a command runs. A command that takes time or waits for
/// the user holds it up, and nothing watches the motors meanwhile, so it stops them first.
enum class Pass { GoesOn, HeldUp };

/// One visit to the graphics screen: its loop and what its keys do.
class GraphTrack {
public:
    GraphTrack(filedata& setup, BoxLink& link, Drive& drive, TargetSelection& target,
               GraphState& graph, Real SpeedFactor)
        : setup_(setup),
          link_(link),
          drive_(drive),
          target_(target),
          graph_(graph),
          SpeedFactor_(SpeedFactor) {}

    void Run();

private:
    /// A row of the key table.
    struct Command {
        KeyType key;
        Pass pass;
        void (*act)(GraphTrack&);
    };
    static const Command kCommands[];

    void Begin();
    void Act(KeyType key);

    // The screen.
    void ShowHelp() const { GraphicHelpDesignations(help_page_, setup_.AntennaeMount); }
    void ShowBand();
    void Redraw(Scale scale);
    Scale ScaleForTarget() const;
    void NextHelpPage();
    void ClearPlot();
    void NextSpan();
    void SwapScale();

    // The antenna.
    void GraphLock() { graph_drive_.GraphLock(tracking_.motors()); }
    void DropAutomaticDrive();
    void ChooseTarget();
    void StartTracking();
    void StartScan(Plane plane);
    void StartPattern(Plane plane, Spacing spacing);

    // The receiver.
    void ShowGain();
    void BeginTimePlot(PlotKind kind, TimeSpan span);
    void EchoTest();
    void ReceiverPlot(TimeSpan span);
    void ReceiverScan();
    void ChangeSweepCount();
    void LevelBar();

    // Files and paper.
    void FileCommand(KeyType key);
    void ProcessPlot();

    filedata& setup_;
    BoxLink& link_;
    Drive& drive_;
    TargetSelection& target_;
    GraphState& graph_;
    Real SpeedFactor_;

    GraphicsMode graphics_;
    HelpPage help_page_ = HelpPage::Plain;
    GraphView view_{drive_};
    Receiver receiver_{link_, drive_};
    GraphDrive graph_drive_{setup_, drive_, graph_, receiver_};
    // Built from view_, and its callback reaches graph_drive_, so both have to be declared above
    // it. The callback holds `this`, so the visit must stay where it was constructed.
    Tracking tracking_{setup_, link_, drive_, target_, view_, [this] { GraphLock(); }};
};

void GraphTrack::Run() {
    Begin();
    while (true) {
        // A waiting key goes first, and the round that handles it neither checks the link nor
        // steers. Commands that start a drive call GraphLock themselves for that reason.
        if (KeyPressed()) {
            const KeyType key = InKey().Key;
            if (key == EscapeKey) break;
            Act(key);
        } else if (IsLinkLost(link_, drive_)) {
            break;
        } else {
            tracking_.GraphTurn([this] { ChooseTarget(); });
        }
    }
    tracking_.motors().StopAll();
}

void GraphTrack::Begin() {
    // The three kept values are read before the assignment takes place, and every other field
    // falls back to its default. A setting that is to outlast a visit has to be added to this
    // list.
    graph_ = {.DegSelect = graph_.DegSelect,
              .ScanUpdateCount = graph_.ScanUpdateCount,
              .ThresholdRow = graph_.ThresholdRow};
    ShowBand();
    ShowHelp();
    TargetScreen(graph_);
    SetScaleCode(graph_);
    tracking_.Start();
    // A key typed ahead must not steer by a position from an earlier visit.
    tracking_.Pass();
}

// clang-format off
const GraphTrack::Command GraphTrack::kCommands[] = {
    {F1,       Pass::GoesOn, [](auto& t) { t.NextHelpPage(); }},
    {F2,       Pass::HeldUp, [](auto& t) { t.ChooseTarget(); }},
    {F3,       Pass::GoesOn, [](auto& t) { t.StartTracking(); }},
    {F4,       Pass::GoesOn, [](auto& t) { t.tracking_.Act(F4); }},
    {F5,       Pass::GoesOn, [](auto& t) { t.StartScan(Plane::Azimuth); }},
    {F6,       Pass::GoesOn, [](auto& t) { t.StartScan(Plane::Elevation); }},
    {F7,       Pass::GoesOn, [](auto& t) { t.ClearPlot(); }},
    {F8,       Pass::GoesOn, [](auto& t) { t.NextSpan(); }},
    {F9,       Pass::HeldUp, [](auto& t) { t.ReceiverPlot(TimeSpan::Short); }},
    {F10,      Pass::HeldUp, [](auto& t) { t.FileCommand(F10); }},
    {ShiftF2,  Pass::HeldUp, [](auto& t) { t.ProcessPlot(); }},
    {ShiftF3,  Pass::HeldUp, [](auto& t) { t.EchoTest(); }},
    {ShiftF4,  Pass::GoesOn, [](auto& t) { IndicatorEqualSource(t.setup_, t.drive_); }},
    {ShiftF5,  Pass::GoesOn, [](auto& t) { t.StartPattern(Plane::Azimuth, Spacing::Linear); }},
    {ShiftF6,  Pass::GoesOn, [](auto& t) { t.StartPattern(Plane::Elevation, Spacing::Linear); }},
    {ShiftF7,  Pass::GoesOn, [](auto& t) { t.ShowGain(); }},
    {ShiftF8,  Pass::GoesOn, [](auto& t) { t.SwapScale(); }},
    {ShiftF9,  Pass::HeldUp, [](auto& t) { t.ReceiverPlot(TimeSpan::Long); }},
    {ShiftF10, Pass::HeldUp, [](auto& t) { t.FileCommand(ShiftF10); }},
    {AltF2,    Pass::HeldUp, [](auto& t) { t.ReceiverScan(); t.DropAutomaticDrive(); }},
    {AltF5,    Pass::GoesOn, [](auto& t) { t.StartPattern(Plane::Azimuth, Spacing::NonLinear); }},
    {AltF6,    Pass::GoesOn, [](auto& t) { t.StartPattern(Plane::Elevation, Spacing::NonLinear); }},
    {AltF10,   Pass::HeldUp, [](auto& t) { t.FileCommand(AltF10); }},
    {CtrlF2,   Pass::HeldUp, [](auto& t) { t.ChangeSweepCount(); }},
    {CtrlF8,   Pass::HeldUp, [](auto& t) { t.LevelBar(); }},
    {CtrlF10,  Pass::HeldUp, [](auto& t) { t.FileCommand(CtrlF10); }},
    {SpaceKey, Pass::GoesOn, [](auto& t) { t.tracking_.Halt(); }},
};
// clang-format on

/// Any other key may move a motor by hand.
void GraphTrack::Act(KeyType key) {
    // The size of kCommands is known only from its definition, so Act has to stay below the table.
    // Of two rows with the same key, the first would win.
    const Command* command = std::ranges::find(kCommands, key, &Command::key);
    if (command == std::ranges::end(kCommands)) return tracking_.Jog(key);
    // The stop comes before the command, since the loop in Run stands still until the command
    // returns.
    if (command->pass == Pass::HeldUp) tracking_.motors().StopRunning();
    command->act(*this);
}

void GraphTrack::ShowBand() {
    target_.Select(target_.Source);
    if (target_.Source == Source::Typed) target_.SourceName = "Defined Az";
    view_.GraphicScreenDesignations(target_);
}

void GraphTrack::Redraw(Scale scale) {
    graph_.ScreenSelect = scale;
    ClearGraphicScreen(scale);
    TargetScreen(graph_);
}

/// The Sun is strong enough to show a whole pattern.
Scale GraphTrack::ScaleForTarget() const {
    return target_.Source == Source::Sun ? Scale::Pattern : Scale::Level;
}

void GraphTrack::NextHelpPage() {
    help_page_ = Next(help_page_, HelpPage::Plain, HelpPage::Alt);
    ShowHelp();
    graph_.GainCalculation = false;
}

void GraphTrack::ClearPlot() {
    graph_.DSP = false;
    graph_.GainCalculation = false;
    // With the Sun as target, repeated presses swap the scales: Pattern gives Level, and Level
    // gives Pattern. With another target the result is Level, whatever was shown before.
    Redraw(graph_.ScreenSelect == Scale::Pattern ? Scale::Level : ScaleForTarget());
    if (graph_.ScreenSelect == Scale::Level) SetScaleCode(graph_);
}

void GraphTrack::NextSpan() {
    graph_.DSP = false;
    // The drive is dropped ahead of the test below, so F8 ends automatic drive even when the span
    // stays as it is.
    DropAutomaticDrive();
    if (SideOf(graph_.GraphAzEl) == 0 && graph_.GraphAzEl != PlotKind::Scan) return;
    graph_.DegSelect = Next(graph_.DegSelect, PatternSpan::Narrow, PatternSpan::Wide);
    Horizontal_Scale(graph_.DegSelect);
    SetScaleCode(graph_);
}

void GraphTrack::SwapScale() {
    Redraw(graph_.ScreenSelect == Scale::Level ? Scale::Pattern : Scale::Level);
}

void GraphTrack::DropAutomaticDrive() {
    // The plot is given up in either case, but Halt is called only in automatic drive, so a motor
    // moved by hand is left alone.
    graph_drive_.AbandonPlot();
    if (drive_.Auto) tracking_.Halt();
}

void GraphTrack::ChooseTarget() {
    DropAutomaticDrive();
    SourcePanel(target_);
    ShowBand();
    ShowHelp();
    Redraw(ScaleForTarget());
    tracking_.Recalculate();
    // ShowBand has forgotten the figures drawn before, so both antenna figures are drawn here even
    // if the antenna has not moved.
    view_.ShowAntenna();
    // The fresh band carries the manual status, so a parking drive still under way has to be
    // announced again.
    if (drive_.Parking) view_.ShowParking();
}

void GraphTrack::StartTracking() {
    graph_.DSP = false;
    graph_.TimeScale = TimeSpan::Echo;
    Redraw(Scale::Level);
    graph_drive_.StartTracking(PlotKind::None);
    graph_drive_.EndRest();
    // The message goes up before the step, since GraphLock may follow it with one of its own, such
    // as "Tracking".
    ShowStatus(target_.Source == Source::Moon ? "Setting Echo" : "Moving to " + target_.SourceName,
               LightRed);
    GraphLock();
}

void GraphTrack::StartScan(Plane plane) {
    const bool azimuth = plane == Plane::Azimuth;
    // Read before the drive is told of the new side. Echo and receiver plots use the Level scale
    // too, so after an echo test on the Moon the scale already matches ScaleForTarget, and only
    // this flag brings about the redraw that removes the time axis.
    const bool has_time_axis =
        graph_.GraphAzEl == PlotKind::Echo || graph_.GraphAzEl == PlotKind::Receiver;
    graph_.DSP = false;
    if (graph_.ScreenSelect != ScaleForTarget() || has_time_axis) Redraw(ScaleForTarget());
    graph_drive_.StartScan(azimuth ? PlotKind::AzimuthMinus : PlotKind::ElevationMinus);
    ShowStatus(azimuth ? "Setting - Azimuth" : "Setting - Elevation", LightRed);
    GraphLock();
}

void GraphTrack::StartPattern(Plane plane, Spacing spacing) {
    graph_.DSP = false;
    graph_.ScreenSelect = Scale::Pattern;
    graph_.GainCalculation = false;
    graph_drive_.EndRest();
    // A pattern needs a scan before it, by F5 or F6, and an antenna that has settled since.
    // Pressed too early, the key stops the running motors, beeps and starts no plot.
    if (!graph_drive_.PlotReady()) {
        tracking_.motors().StopRunning();
        Beep();
        return;
    }
    ShowDateTime();
    if (plane == Plane::Azimuth) {
        graph_drive_.StartAzimuthPlot(spacing);
        ShowStatus("Plotting Azimuth", LightRed);
    } else {
        graph_drive_.StartElevationPlot(spacing);
        ShowStatus("Plotting Elevation", LightRed);
    }
    GraphLock();
    SetScaleCode(graph_);
}

void GraphTrack::ShowGain() {
    graph_.DSP = false;
    if (graph_.ScreenSelect == Scale::Pattern) Calculate_Antennae_Gain(graph_);
}

void GraphTrack::BeginTimePlot(PlotKind kind, TimeSpan span) {
    // Tested before GraphAzEl is overwritten below, while it still names the side that the antenna
    // was sent to.
    if (drive_.Auto && SideOf(graph_.GraphAzEl) != 0) {
        // The antenna is beside the target, and goes back to it afterwards.
        graph_drive_.StartTracking(kind);
        ClearStatus();
    }
    graph_drive_.AbandonPlot();
    // ProcessPlot does nothing unless this is set. No other function here sets it to true, while
    // several commands clear it.
    graph_.DSP = true;
    graph_.GraphAzEl = kind;
    graph_.TimeScale = span;
    graph_.ScreenSelect = Scale::Level;
    ClearGraphicScreen(graph_.ScreenSelect);
}

void GraphTrack::EchoTest() {
    BeginTimePlot(PlotKind::Echo, TimeSpan::Echo);
    MoonEchoScreen();
    graph_drive_.EndRest();
    SendEchoPulses(link_, drive_.Demo, SpeedFactor_);
    PlotMoonEcho(receiver_, SpeedFactor_);
    graph_drive_.NextColour();
    SetScaleCode(graph_);
}

void GraphTrack::ReceiverPlot(TimeSpan span) {
    BeginTimePlot(PlotKind::Receiver, span);
    ReceiverScreen(span);
    PlotReceiver(receiver_, span, SpeedFactor_);
    SetScaleCode(graph_);
}

void GraphTrack::ReceiverScan() {
    graph_.ScreenSelect = Scale::Scan;
    graph_drive_.StartTracking(PlotKind::Scan);
    ScanScreen(target_.SourceName, SpeedFactor_);

    // The choice of a target redraws the screen, so it has to wait for the end of the scan.
    bool target_wanted = false;
    // The callback returns false once a target choice has been asked for, which ends the scan.
    // While drive_.Target is set it returns before GraphTurn, so the scan goes on without control
    // turns.
    Scan(receiver_, graph_.ScanUpdateCount, [&] {
        drive_.InstantCalc = true;
        if (drive_.Target) return true;
        tracking_.GraphTurn([&] {
            tracking_.Halt();
            target_wanted = true;
        });
        return !target_wanted;
    });
    if (target_wanted) ChooseTarget();
}

void GraphTrack::ChangeSweepCount() {
    if (graph_.ScreenSelect != Scale::Scan) return;
    // Kept in graph_, so later scans use the same count, and Begin carries it over to the next
    // visit.
    graph_.ScanUpdateCount = ScanInput();
    ReceiverScan();
}

void GraphTrack::LevelBar() {
    graph_.DSP = false;
    // Calibrate returns with the key still waiting, so Run acts on it next: F7 clears the plot,
    // and Esc leaves Graph Track.
    Calibrate(receiver_);
    ClearGraphicScreen(graph_.ScreenSelect);
    Vertical_Scale(graph_.ScreenSelect);
}

void GraphTrack::FileCommand(KeyType key) {
    DropAutomaticDrive();
    switch (key) {
        case ShiftF10: LoadFile(graph_); break;
        case CtrlF10: EraseFile(); break;
        case AltF10: PrintError(); break;
        default: SaveFile(graph_); break;
    }
    ShowHelp();
}

void GraphTrack::ProcessPlot() {
    if (!graph_.DSP) return;
    ProcessTrace(graph_, SpeedFactor_);
    ShowHelp();
}

}  // namespace

void GraphRoutines(filedata& setup, BoxLink& link, Drive& drive, TargetSelection& target,
                   GraphState& graph, Real SpeedFactor) {
    if (DisplayAdapter() == Adapter::Vga) {
        // The probe takes a potentiometer at its 0 V end, or a pulse sensor that is on, for no box.
        // Graph Track tries the box all the same, and leaves when it falls silent.
        link.ClearInterfaceError();
        GraphTrack(setup, link, drive, target, graph, SpeedFactor).Run();
    } else {
        // Motors needs a view to report to, and the plain base class serves where nothing can be
        // drawn.
        TrackingView unseen;
        Motors(setup, link, drive, unseen).StopAll();
    }
}

}  // namespace zuv::tracker
