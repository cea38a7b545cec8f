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

/// The commands that take time or wait for the user. Nothing watches the motors meanwhile.
constexpr KeyType kLongCommands[] = {F2,       F9,    F10,    ShiftF2, ShiftF3, ShiftF9,
                                     ShiftF10, AltF2, AltF10, CtrlF2,  CtrlF8,  CtrlF10};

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
    Tracking tracking_{setup_, link_, drive_, target_, view_, [this] { GraphLock(); }};
};

void GraphTrack::Run() {
    Begin();
    while (true) {
        if (KeyPressed()) {
            const KeyType key = InKey().Key;
            if (key == EscapeKey) break;
            if (std::ranges::count(kLongCommands, key) > 0) tracking_.motors().StopRunning();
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

void GraphTrack::Act(KeyType key) {
    switch (key) {
        case F1: return NextHelpPage();
        case F2: return ChooseTarget();
        case F3: return StartTracking();
        case F4: tracking_.Act(F4); return;
        case F5: return StartScan(Plane::Azimuth);
        case F6: return StartScan(Plane::Elevation);
        case F7: return ClearPlot();
        case F8: return NextSpan();
        case F9: return ReceiverPlot(TimeSpan::Short);
        case ShiftF2: return ProcessPlot();
        case ShiftF3: return EchoTest();
        case ShiftF4: return IndicatorEqualSource(setup_, drive_);
        case ShiftF5: return StartPattern(Plane::Azimuth, Spacing::Linear);
        case ShiftF6: return StartPattern(Plane::Elevation, Spacing::Linear);
        case ShiftF7: return ShowGain();
        case ShiftF8: return SwapScale();
        case ShiftF9: return ReceiverPlot(TimeSpan::Long);
        case AltF2: ReceiverScan(); return DropAutomaticDrive();
        case AltF5: return StartPattern(Plane::Azimuth, Spacing::NonLinear);
        case AltF6: return StartPattern(Plane::Elevation, Spacing::NonLinear);
        case CtrlF2: return ChangeSweepCount();
        case CtrlF8: return LevelBar();
        case F10:
        case ShiftF10:
        case CtrlF10:
        case AltF10: return FileCommand(key);
        case SpaceKey: return tracking_.Halt();
        default: return tracking_.Jog(key);
    }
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
    Redraw(graph_.ScreenSelect == Scale::Pattern ? Scale::Level : ScaleForTarget());
    if (graph_.ScreenSelect == Scale::Level) SetScaleCode(graph_);
}

void GraphTrack::NextSpan() {
    graph_.DSP = false;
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
    view_.ShowAntenna();
    if (drive_.Parking) view_.ShowParking();
}

void GraphTrack::StartTracking() {
    graph_.DSP = false;
    graph_.TimeScale = TimeSpan::Echo;
    Redraw(Scale::Level);
    graph_drive_.StartTracking(PlotKind::None);
    graph_drive_.EndRest();
    ShowStatus(target_.Source == Source::Moon ? "Setting Echo" : "Moving to " + target_.SourceName,
               LightRed);
    GraphLock();
}

void GraphTrack::StartScan(Plane plane) {
    const bool azimuth = plane == Plane::Azimuth;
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
    if (drive_.Auto && SideOf(graph_.GraphAzEl) != 0) {
        // The antenna is beside the target, and goes back to it afterwards.
        graph_drive_.StartTracking(kind);
        ClearStatus();
    }
    graph_drive_.AbandonPlot();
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
    graph_.ScanUpdateCount = ScanInput();
    ReceiverScan();
}

void GraphTrack::LevelBar() {
    graph_.DSP = false;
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
        GraphTrack(setup, link, drive, target, graph, SpeedFactor).Run();
    } else {
        TrackingView unseen;
        Motors(setup, link, drive, unseen).StopAll();
    }
}

}  // namespace zuv::tracker
