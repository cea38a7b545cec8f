/*
 * Runs the tracking screen as a loop: a waiting key is turned into an `AfterKey`, which decides
 * whether to make a pass, show a dialogue and start again, or leave. Without a key the loop makes
 * a pass, and that keeps the tracking going. Two keys that need an editor are handled here, and
 * the others go to `Tracking`, which reports through the view.
 */
#include "tracker/screens/auto_track.h"

#include "console/number_field.h"
#include "console/screen.h"
#include "console/write.h"
#include "tracker/control/sensing.h"
#include "tracker/control/tracking.h"
#include "tracker/screens/auto_track_view.h"
#include "tracker/screens/editors.h"
#include "tracker/screens/target_list.h"
#include "tracker/screens/warnings.h"

namespace zuv::tracker {
namespace {

constexpr NumberField kAzimuthField{.x = 41,
                                    .y = 18,
                                    .NumFig = 5,
                                    .places = 3,
                                    .decimal = 1,
                                    .pattern = "xxx.x",
                                    .MaxValue = 359.9,
                                    .refusal = Refusal::Beep};

constexpr NumberField kElevationField{.x = 42,
                                      .y = 18,
                                      .NumFig = 4,
                                      .places = 2,
                                      .decimal = 1,
                                      .pattern = "xx.x",
                                      .MaxValue = 90,
                                      .refusal = Refusal::Beep};

/// What is typed counts as its magnitude; a position that is kept keeps its sign as well.
Real CorrectedPosition(const NumberField& field, Real position) {
    const Real offered = position / kOneDegree;
    const Real entered = NumberCheck(field, offered);
    // An unchanged entry returns `position` itself, free of rounding, so callers can compare for
    // equality. With -5 degrees on offer, accepting keeps -5, but typing 5 gives +5.
    return entered == offered ? position : Abs(entered * kOneDegree);
}

/// Asks where the antenna really points.
void PulseAzElUpdate(const filedata& setup, Drive& drive) {
    Write(40, 17, "Azimuth");
    CursorSmall();
    TextColor(Yellow);
    // Held back from the drive, because the comparison below needs the old azimuth to tell whether
    // it was changed.
    const Real azimuth = CorrectedPosition(kAzimuthField, drive.az.IndReal);

    Write(40, 17, "Elevation");
    // The elevation field starts one column further right and is shorter, so it would not cover
    // the azimuth left there.
    Write(41, 18, Blanks(5));
    drive.el.IndReal = CorrectedPosition(kElevationField, drive.el.IndReal);
    if (azimuth != drive.az.IndReal) SetIndicator(setup, drive, {azimuth, drive.el.IndReal});

    Write(39, 18, Blanks(7));
    CursorOff();
}

}  // namespace

void AutoTrack(filedata& setup, BoxLink& link, Drive& drive, TargetSelection& target,
               std::optional<Station>& dx) {
    // Comes before `tracking`, which is given the view and so must not outlive it.
    AutoTrackView view(setup, drive, target, dx);
    Tracking tracking(setup, link, drive, target, view);

    const auto act = [&](KeyType key) {
        if (key == ShiftF3 && target.Source == Source::Moon) {
            // No pass is made while the editor waits for input, so the motors must not be left
            // running.
            tracking.motors().StopRunning();
            DxLocatorChange(dx);
            return AfterKey::Restart;
        }
        if (key == F5 && setup.DigAnalog == Sensing::Pulse) {
            tracking.motors().StopRunning();
            view.ShowMoving(false);
            PulseAzElUpdate(setup, drive);
            // The antenna's position may just have been corrected, so the figures are worked out
            // again before the next pass.
            tracking.Recalculate();
            return AfterKey::Pass;
        }
        return tracking.Act(key);
    };

    tracking.Start();
    while (true) {
        switch (KeyPressed() ? act(InKey().Key) : AfterKey::Pass) {
            case AfterKey::NextKey: break;
            case AfterKey::Pass: tracking.Pass(); break;
            case AfterKey::ChooseTarget:
                SourceChange(target, setup);
                tracking.Start();
                break;
            case AfterKey::WarnOfLink:
                WarnOfLink(link);
                tracking.Start();
                break;
            case AfterKey::Restart: tracking.Start(); break;
            case AfterKey::Leave: return;
        }
    }
}

}  // namespace zuv::tracker
