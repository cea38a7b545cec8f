/*
 * Runs the receiver scan: the lower panel shows the level during one sweep at a time, and the
 * upper one gains a step in decibels from each sweep's peak. ScanScreen has to draw the panels
 * first, for Scan clears only the lower one and adds to the upper. Between groups of sweeps Scan
 * hands control to the caller's `track`, and ScanInput asks for the size of such a group.
 */
#include "tracker/graph/scan.h"

#include <algorithm>
#include <utility>

#include "console/keys.h"
#include "console/write.h"
#include "platform/graphics/text.h"
#include "real/text.h"
#include "tracker/graph/date_box.h"
#include "tracker/graph/scales.h"

namespace zuv::tracker {
namespace {

constexpr Rect kUpperPanel{71, 1, 569, 124};
constexpr Rect kLowerPanel{71, 126, 569, 249};

constexpr int kSweepHeight = 123;  ///< pixels for the highest level
// About half the height of a sweep, so a peak at the highest level gives 20 log(123/62) = 5.95 dB,
// close to the +6 at the top of the upper panel.
constexpr int kZeroDecibelHeight = 62;
constexpr int kZeroDecibelRow = 62;
constexpr int kPixelsPerDecibel = 10;

void DrawTimeAxis(Real SpeedFactor) {
    constexpr int kMillisecondsPerMark = 100;
    constexpr Real kPixelsPerMark = 56.25;
    // At a factor of 1 the marks stand 56 pixels apart. A factor above 56.25 would truncate to 0,
    // and without the lower limit the loop would never advance.
    const int step = std::max(Trunc(kPixelsPerMark / SpeedFactor), 1);
    ClearHorizontalAxis();
    for (int mark = 0, x = kPlotArea.x1; x < kPlotArea.x2; ++mark, x += step) {
        DrawText({x, 251}, Anchor::Top, "↑"_cp, Cyan);
        DrawText({x, 256}, Anchor::Top, Whole(mark * kMillisecondsPerMark), Cyan, kSmallFont);
    }
    DrawText({320, 270}, Anchor::Top, "Time in mS", LightRed);
}

void DrawRule(int y, const Pen& pen) { DrawLine({kPlotArea.x1, y}, {kPlotArea.x2, y}, pen); }

/// Draws one sweep and returns its peak in decibels.
Real Sweep(Receiver& receiver) {
    Point last{kLowerPanel.x1, kLowerPanel.y2 - HeightOf(receiver.Level(), kSweepHeight)};
    // Starts at 1 because a silent receiver would otherwise ask for the logarithm of 0; it gives
    // about -35.8 dB instead.
    int peak = 1;
    for (int x = kLowerPanel.x1; x <= kLowerPanel.x2; ++x) {
        const int height = HeightOf(receiver.Level(), kSweepHeight);
        peak = std::max(peak, height);
        const Point next{x, kLowerPanel.y2 - height};
        DrawLine(std::exchange(last, next), next, LightCyan);
    }
    return 20 * Log10(Real(peak) / kZeroDecibelHeight);
}

void ResetLowerPanel(Real last_peak, int sweeps_left) {
    ClearArea(kLowerPanel);
    DrawText({556, 131}, Anchor::TopRight, Fixed(last_peak, 4, 1) + "dB", Cyan);
    DrawText({556, 141}, Anchor::TopRight, Whole(sweeps_left, 2), Cyan);
}

/// Up to three digits, and any other key ends them; 0 for none.
int ReadSweepCount() {
    constexpr int kMostDigits = 3;
    constexpr Point kPrompt{476, 141};
    ClearArea({405, 140, 569, 148});
    std::string text = "Scan...";
    int count = 0;
    for (int digits = 0; digits < kMostDigits; ++digits) {
        DrawText(kPrompt, Anchor::TopLeft, text, Cyan);
        const char digit = InKey().Letter();
        if (digit < '0' || digit > '9') break;
        text += digit;
        count = count * 10 + (digit - '0');
    }
    return count;
}

}  // namespace

void ScanScreen(std::string_view SourceName, Real SpeedFactor) {
    ClearArea(kPlotArea);
    DrawRectangle(kPlotArea, kGridColour);
    DrawText({320, 5}, Anchor::Top, "RECEIVER SCAN", LightRed);
    DrawText({320, 15}, Anchor::Top, SourceName, LightRed);
    ScanPanelLabels();
    DrawTimeAxis(SpeedFactor);
    DrawRule(125, kGridColour);
    DrawRule(kZeroDecibelRow, kGridColour);
    DrawRule(31, Pen(kGridColour).Dotted());
    DrawRule(94, Pen(kGridColour).Dotted());

    const DateTime start = Now();
    DrawText({522, 40}, Anchor::Top,
             Join(Whole(start.hour), ':', Whole(start.minute), ':', Whole(start.second)), Cyan);
}

void Scan(Receiver& receiver, int ScanUpdateCount, const std::function<bool()>& track) {
    Real peak = 0;
    int sweeps_left = 0;
    int row = kZeroDecibelRow;
    PutPixel({kUpperPanel.x1, row}, Yellow);
    for (int x = kUpperPanel.x1 + 1; x <= kUpperPanel.x2; ++x) {
        if (sweeps_left == 0) {
            if (!track()) break;
            sweeps_left = ScanUpdateCount;
        }
        // The count includes the sweep about to run, so a group of 30 shows 30 down to 1.
        // ScanUpdateCount must be at least 1: from 0 the countdown would turn negative and not
        // come back to `track`.
        ResetLowerPanel(peak, sweeps_left--);
        peak = Sweep(receiver);
        if (KeyPressed()) break;

        // A peak of 31 pixels is -6.0 dB and gives row 62 + 60 = 122; much weaker ones are held at
        // the panel's last row.
        const int next = std::clamp(kZeroDecibelRow - Round(kPixelsPerDecibel * peak),
                                    kUpperPanel.y1, kUpperPanel.y2);
        DrawLine({x, std::exchange(row, next)}, {x, next}, Yellow);
    }
    ShowDateTime();
    ClearHorizontalAxis();
}

int ScanInput() {
    constexpr int kMostSweeps = 499;
    int count = 0;
    while (count == 0) {
        count = ReadSweepCount();
    }
    // Scan makes at most 498 sweeps, so a larger group would not change when `track` is called.
    return std::min(count, kMostSweeps);
}

}  // namespace zuv::tracker
