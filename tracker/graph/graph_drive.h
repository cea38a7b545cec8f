#pragma once

#include <optional>

#include "tracker/control/steering.h"
#include "tracker/graph/pattern.h"

namespace zuv::tracker {

/// The drive decisions of Graph Track. They bring the antenna to the target, or to the side of it
/// that `GraphAzEl` names, and plot a pattern on the way.
class GraphDrive {
public:
    GraphDrive(const filedata& setup, Drive& drive, GraphState& graph, Receiver& receiver)
        : setup_(setup), drive_(drive), graph_(graph), receiver_(receiver) {}

    /// Switches to automatic drive towards the target, for a plot that is made there.
    void StartTracking(PlotKind kind);

    /// Likewise towards the minus side of the target, where a pattern begins.
    void StartScan(PlotKind side);

    /// The antenna has settled since the scan was started, so a pattern may be plotted.
    bool PlotReady() const { return PlotReady_; }

    /// Likewise across the target, from whichever side the antenna is on, with a plot.
    void StartAzimuthPlot(Spacing spacing);
    void StartElevationPlot(Spacing spacing);

    /// Gives up a plot that is not finished, for the plot area is about to show something else.
    void AbandonPlot() { plot_.reset(); }

    /// The next pattern takes the other colour of its kind.
    void NextColour() { second_colour_ = !second_colour_; }

    /// Lets the next step decide at once, and say anew if the target is below the horizon.
    void EndRest();

    /// One step.
    void GraphLock(Motors& motors);

private:
    void Start(PlotKind leg);
    void StartPlot(PlotKind leg, Spacing spacing);
    Aim AimOfLeg() const;
    void TakeUnfittedAxesAsOnTarget(Aim& aim);
    void Settle();
    void NoteLegEnd(const Aim& aim);
    Real PlotStart(PlotKind leg) const;

    const filedata& setup_;
    Drive& drive_;
    GraphState& graph_;
    Receiver& receiver_;
    std::optional<PatternPlot> plot_;
    bool second_colour_ = false;
    bool PlotReady_ = false;
    bool EndGraph_ = false;    ///< the latest leg led to the plus side
    bool arrived_ = false;     ///< "Tracking" has been shown for this drive
    bool BelowHoriz_ = false;  ///< "Below Horiz" has been shown for this setting

    /// Where the latest steps towards either side of the target led an axis. A plot from the left
    /// begins at the minus side, and one from the right at the plus side.
    struct LegEnds {
        std::optional<Real> StartPlot;
        std::optional<Real> EndPlot;
    };
    LegEnds az_ends_;
    LegEnds el_ends_;
};

}  // namespace zuv::tracker
