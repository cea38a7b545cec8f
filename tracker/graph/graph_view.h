#pragma once

#include <array>
#include <string>

#include "tracker/control/view.h"

namespace zuv::tracker {

/// The band below the plot area: the target, the antenna, the motors and the status line.
class GraphView : public TrackingView {
public:
    explicit GraphView(const Drive& drive) : drive_(drive) {}

    /// Draws the band afresh. Each readout follows with its next report.
    void GraphicScreenDesignations(const TargetSelection& target);

    void ShowMotor(Direction direction, bool runs) override;
    void ShowMode(bool automatic) override;
    void ShowParking() override;
    void ShowParked() override;
    void ShowEndStop(Direction stop) override;
    void ShowTarget(const TargetPosition& position, const Moment& moment) override;
    void ShowAntenna() override;
    void ShowMoving(bool moving) override;

private:
    /// The azimuth and the elevation of a readout as they were last drawn.
    using Figures = std::array<std::string, 2>;

    const Drive& drive_;
    Figures target_shown_;
    Figures antenna_shown_;
    bool Frozen_ = false;  ///< the note of a running motor is shown
};

}  // namespace zuv::tracker
