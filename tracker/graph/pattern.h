#pragma once

// The plot of an antenna pattern: the receiver's level against the offset from the target.

#include "tracker/control/drive.h"
#include "tracker/graph/receiver.h"
#include "tracker/graph/state.h"

namespace zuv::tracker {

/// Where a sample goes: a fixed step on from the one before, or at the sensed position.
enum class Spacing { Linear, NonLinear };

/// The pixels from one sample of a linear plot to the next, for an axis with the hysteresis `band`.
Real GraphInc(Sensing sensing, const AxisSetup& axis, Real band, PatternSpan span);

/// One sweep across the target, towards the side that `GraphAzEl` names.
class PatternPlot {
public:
    /// Takes the level at which the trace begins. Each kind has two colours. A non-linear plot puts
    /// `start`, the point of the axis that the antenna set out from, at the edge it begins at.
    PatternPlot(const filedata& setup, const Drive& drive, const GraphState& graph,
                Receiver& receiver, Spacing spacing, bool second_colour, Real start);

    /// Adds a sample if the antenna has moved on since the previous call.
    void Follow();

private:
    Real Position() const;
    void GraphOutput();
    void GraphNonLinearPlot();
    void MoveTo(Real x, int level, bool joined);

    const Drive& drive_;
    Receiver& receiver_;
    Spacing spacing_;
    bool azimuth_;
    int heading_;  ///< 1 from the left, -1 from the right
    int pixels_per_degree_;
    Real step_;
    Real start_;
    Colour colour_;

    // Of the latest sample.
    Real position_;
    Real xz1_;
    int yy1_;
};

}  // namespace zuv::tracker
