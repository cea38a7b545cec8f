/*
 * Traces the receiver's level while the antenna sweeps across the target. The constructor takes
 * the axis, direction, scale and starting edge from the graph state, so GraphAzEl has to name the
 * side before a plot is made. Follow then compares the sensed position with the previous one and,
 * after movement in the direction of the sweep, draws on to a new point.
 */
#include "tracker/graph/pattern.h"

#include <utility>

#include "tracker/control/steering.h"

namespace zuv::tracker {
namespace {

/// Degrees; the trace is broken where the position jumps further.
constexpr int kLongestJoin = 2;

Real StepOf(const filedata& setup, const GraphState& graph) {
    const AzEl bands = SelectAccuracy(setup);
    return IsAzimuthPattern(graph.GraphAzEl)
               ? GraphInc(setup.DigAnalog, setup.az, bands.az, graph.DegSelect)
               : GraphInc(setup.DigAnalog, setup.el, bands.el, graph.DegSelect);
}

/// The short way round, so that a sweep may pass through north.
Real DegreesBetween(Real from, Real to) {
    // From 359 to 1 degree the difference is -358, which rounds to -1 turn, and the result is 2.
    const Real turn = to - from;
    return (turn - kFullTurn * Rounded(turn / kFullTurn)) / kOneDegree;
}

/// The way the plot runs from `start` to `position`. A position behind the start counts as most of
/// a turn ahead, which takes it off the plot.
Real DegreesOnward(Real start, Real position, int heading) {
    Real turn = (position - start) * heading;
    // With heading 1 and a start at 10 degrees, a position of 9 gives -1 and so 359.
    if (turn < 0) turn += kFullTurn;
    return turn / kOneDegree;
}

Colour ChangeColor(bool azimuth, bool second) {
    if (azimuth) return second ? Yellow : LightGreen;
    return second ? White : LightMagenta;
}

}  // namespace

Real GraphInc(Sensing sensing, const AxisSetup& axis, Real band, PatternSpan span) {
    const int px = PixelsPerDegree(span);
    // The division makes the field a count per full turn: 720 means 2 pulses per degree, and 40
    // pixels per degree give a step of 20.
    if (sensing == Sensing::Pulse) return px / (axis.PulsesPerDegree / kFullTurnInDegrees);
    const int bands_per_degree = Round(kOneDegree / band);
    // A band wider than two degrees rounds to 0 per degree, which must not become a divisor, and
    // takes the formula below. Three bands in 40 pixels give a step of 13.
    if (sensing == Sensing::Digital && bands_per_degree > 0) {
        return Rounded(Real(px) / bands_per_degree);
    }
    return band / kOneDegree * px;
}

PatternPlot::PatternPlot(const filedata& setup, const Drive& drive, const GraphState& graph,
                         Receiver& receiver, Spacing spacing, bool second_colour, Real start)
    : drive_(drive),
      receiver_(receiver),
      spacing_(spacing),
      azimuth_(IsAzimuthPattern(graph.GraphAzEl)),
      heading_(SideOf(graph.GraphAzEl)),
      pixels_per_degree_(PixelsPerDegree(graph.DegSelect)),
      step_(StepOf(setup, graph)),
      start_(start),
      colour_(ChangeColor(azimuth_, second_colour)),
      position_(Position()),
      xz1_(heading_ > 0 ? kPlotArea.x1 : kPlotArea.x2),
      yy1_(kPlotArea.y2 - HeightOf(receiver.Measured())) {}

void PatternPlot::Follow() {
    // The position is stored even when no sample follows, so the next call measures from the
    // latest reading.
    const Real before = std::exchange(position_, Position());
    if (DegreesBetween(before, position_) * heading_ <= 0) return;
    if (spacing_ == Spacing::Linear) {
        GraphOutput();
    } else {
        GraphNonLinearPlot();
    }
}

Real PatternPlot::Position() const { return azimuth_ ? drive_.az.IndReal : drive_.el.IndReal; }

void PatternPlot::GraphOutput() {
    MoveTo(xz1_ + heading_ * step_, receiver_.Level(), /*joined=*/true);
}

void PatternPlot::GraphNonLinearPlot() {
    const int edge = heading_ > 0 ? kPlotArea.x1 : kPlotArea.x2;
    const Real x =
        edge + heading_ * Round(DegreesOnward(start_, position_, heading_) * pixels_per_degree_);
    MoveTo(x, receiver_.Measured(), Abs(x - xz1_) < kLongestJoin * pixels_per_degree_);
}

void PatternPlot::MoveTo(Real x, int level, bool joined) {
    const Point from{Round(xz1_), yy1_};
    // The new point is kept even where no line is drawn, so the trace resumes from it after a gap.
    xz1_ = x;
    yy1_ = kPlotArea.y2 - 1 - HeightOf(level);
    if (joined && x >= kPlotArea.x1 && x <= kPlotArea.x2) {
        DrawLine(from, {Round(x), yy1_}, Pen(colour_).Within(kPlotArea));
    }
}

}  // namespace zuv::tracker
