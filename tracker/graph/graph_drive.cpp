#include "tracker/graph/graph_drive.h"

#include <algorithm>
#include <utility>

#include "platform/graphics/text.h"
#include "tracker/graph/status_line.h"

namespace zuv::tracker {
namespace {

/// Quarters of a minute; it ends any rest of up to 25 minutes.
constexpr int kRestIsOver = 100;

/// From the target to either edge of the plot, in hundredths of a degree.
int HalfSpan(PatternSpan span) {
    return (kPlotArea.x2 - kPlotArea.x1) / 2 * kOneDegree / PixelsPerDegree(span);
}

Real WithinCircle(Real azimuth) {
    if (azimuth < 0) return azimuth + kFullTurn;
    return azimuth >= kFullTurn ? azimuth - kFullTurn : azimuth;
}

}  // namespace

void GraphDrive::StartTracking(PlotKind kind) {
    arrived_ = false;
    Start(kind);
}

void GraphDrive::StartScan(PlotKind side) {
    arrived_ = false;
    PlotReady_ = false;
    Start(side);
    EndRest();
}

void GraphDrive::StartAzimuthPlot(Spacing spacing) {
    StartPlot(EndGraph_ ? PlotKind::AzimuthMinus : PlotKind::AzimuthPlus, spacing);
}

void GraphDrive::StartElevationPlot(Spacing spacing) {
    // A coarse azimuth sensor may read more than a degree off while it is on the target.
    const Aim aim = AimOfLeg();
    const Real az_margin = std::max<Real>(kOneDegree, aim.start_factor * aim.band.az);
    const bool beyond = drive_.az.IndReal > drive_.set_point.az + az_margin ||
                        drive_.el.IndReal > drive_.set_point.el + kOneDegree;
    StartPlot(beyond ? PlotKind::ElevationMinus : PlotKind::ElevationPlus, spacing);
}

void GraphDrive::EndRest() {
    drive_.DriveCount = kRestIsOver;
    BelowHoriz_ = false;
}

void GraphDrive::GraphLock(Motors& motors) {
    if (drive_.Target) motors.StopRunning();
    if (IsResting(setup_, drive_)) return;
    if (drive_.Target) {
        if (!std::exchange(BelowHoriz_, true)) ShowStatus("Below Horiz", LightRed);
        return;
    }
    BelowHoriz_ = false;

    if (const int side = SideOf(graph_.GraphAzEl); side != 0) EndGraph_ = side > 0;
    if (plot_) plot_->Follow();

    Aim aim = AimOfLeg();
    NoteLegEnd(aim);
    TakeUnfittedAxesAsOnTarget(aim);
    SteerElevation(drive_, motors, aim);
    SteerAzimuth(setup_, drive_, motors, aim);
    if (IsSettled(setup_, drive_, aim)) Settle();
}

void GraphDrive::Start(PlotKind leg) {
    AbandonPlot();
    graph_.GraphAzEl = leg;
    drive_.Auto = true;
}

void GraphDrive::StartPlot(PlotKind leg, Spacing spacing) {
    Start(leg);
    EndRest();
    NextColour();
    plot_.emplace(setup_, drive_, graph_, receiver_, spacing, second_colour_, PlotStart(leg));
}

Aim GraphDrive::AimOfLeg() const {
    const int offset = SideOf(graph_.GraphAzEl) * HalfSpan(graph_.DegSelect);
    AzEl point = drive_.set_point;
    if (IsAzimuthPattern(graph_.GraphAzEl)) point.az = WithinCircle(point.az + offset);
    if (IsElevationPattern(graph_.GraphAzEl)) point.el += offset;
    return {point, SelectAccuracy(setup_),
            setup_.DigAnalog == Sensing::Analog ? kGraphAnalogStartFactor : 1};
}

void GraphDrive::NoteLegEnd(const Aim& aim) {
    const int side = SideOf(graph_.GraphAzEl);
    const bool azimuth = IsAzimuthPattern(graph_.GraphAzEl);
    LegEnds& ends = azimuth ? az_ends_ : el_ends_;
    const Real point = azimuth ? aim.point.az : aim.point.el;
    if (side < 0) ends.StartPlot = point;
    if (side > 0) ends.EndPlot = point;
}

/// The start stays put while the target moves on, so that the plot keeps its scale. Without a leg
/// to that side yet, it is where one would lead now.
Real GraphDrive::PlotStart(PlotKind leg) const {
    const bool azimuth = IsAzimuthPattern(leg);
    const LegEnds& ends = azimuth ? az_ends_ : el_ends_;
    // A leg to the plus side plots from the minus side, and the other way round.
    const std::optional<Real>& start = SideOf(leg) > 0 ? ends.StartPlot : ends.EndPlot;
    if (start) return *start;
    const Real target = azimuth ? drive_.set_point.az : drive_.set_point.el;
    const Real point = target - SideOf(leg) * HalfSpan(graph_.DegSelect);
    return azimuth ? WithinCircle(point) : point;
}

void GraphDrive::TakeUnfittedAxesAsOnTarget(Aim& aim) {
    if (!setup_.el.IsFitted()) aim.point.el = drive_.el.IndReal = drive_.set_point.el;
    if (!setup_.az.IsFitted()) aim.point.az = drive_.az.IndReal = drive_.set_point.az;
}

void GraphDrive::Settle() {
    // The antenna goes on following the target, and that is no part of the pattern.
    plot_.reset();
    if (!std::exchange(arrived_, true)) {
        ClearStatus();
        DrawText({kStatusCentre.x + 2, kStatusCentre.y}, Anchor::Centre, "Tracking", LightRed);
        PlotReady_ = true;
    }
    BeginRest(drive_);
}

}  // namespace zuv::tracker
