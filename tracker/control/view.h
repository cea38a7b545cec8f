#pragma once

#include "astro/calendar.h"
#include "tracker/control/drive.h"
#include "tracker/targets.h"

namespace zuv::tracker {

/// What tracking reports as it goes. The text screen and the graphics screen each show their share
/// of it; this class itself shows nothing. None of these may wait while a motor runs.
class TrackingView {
public:
    TrackingView() = default;
    TrackingView(const TrackingView&) = delete;
    TrackingView& operator=(const TrackingView&) = delete;
    virtual ~TrackingView() = default;

    /// Tracking starts afresh, with the motors stopped.
    virtual void ShowStart() {}
    /// The set-up has been read from its file again.
    virtual void ShowSetup() {}

    // When something happens.
    virtual void ShowMotor(Direction /*direction*/, bool /*runs*/) {}
    virtual void ShowMode(bool /*automatic*/) {}
    virtual void ShowBelowHorizon() {}  ///< as the reason why automatic drive is refused
    virtual void ShowParking() {}
    virtual void ShowParked() {}
    virtual void ShowEndStop(Direction /*stop*/) {}
    virtual void ShowEndStopSounded(Direction /*stop*/) {}
    /// The set-point has been worked out anew.
    virtual void ShowTarget(const TargetPosition& /*position*/, const Moment& /*moment*/) {}

    // In every pass, in this order.
    virtual void ShowLink(bool /*lost*/) {}
    virtual void ShowSpeed(bool /*fast*/) {}  ///< only with two speeds
    virtual void ShowAntenna() {}
    virtual void ShowMoving(bool /*moving*/) {}
    virtual void ShowClock(const DateTime& /*clock*/) {}  ///< only while no motor runs
};

}  // namespace zuv::tracker
