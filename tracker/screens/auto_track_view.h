/*
 * Text-screen side of the tracking display: the code that drives the antenna reports events
 * through the TrackingView interface, and these overrides put them on the screen. The view keeps
 * references and no copies, so each call sees the set-up, drive, target and DX station as they are
 * at that moment.
 */
#pragma once

#include <optional>

#include "tracker/control/view.h"

namespace zuv::tracker {

/// The text screen of automatic tracking.
class AutoTrackView : public TrackingView {
public:
    AutoTrackView(const filedata& setup, const Drive& drive, const TargetSelection& target,
                  const std::optional<Station>& dx)
        : setup_(setup), drive_(drive), target_(target), dx_(dx) {}

    void ShowStart() override;
    void ShowSetup() override;
    void ShowMotor(Direction direction, bool runs) override;
    void ShowMode(bool automatic) override;
    void ShowBelowHorizon() override;
    void ShowParking() override;
    void ShowParked() override;
    void ShowEndStop(Direction stop) override;
    void ShowEndStopSounded(Direction stop) override;
    void ShowTarget(const TargetPosition& position, const Moment& moment) override;
    void ShowLink(bool lost) override;
    void ShowSpeed(bool fast) override;
    void ShowAntenna() override;
    void ShowMoving(bool moving) override;
    void ShowClock(const DateTime& clock) override;

private:
    void ShowMoon(const Moment& moment) const;

    // These four objects must outlive the view. For `dx_`, pass a real std::optional: a plain
    // Station would convert to a temporary one, and the reference would dangle.
    const filedata& setup_;
    const Drive& drive_;
    const TargetSelection& target_;
    const std::optional<Station>& dx_;
};

}  // namespace zuv::tracker
