/*
 * Draws the band below the plot area and keeps it in step with the reports it receives.
 * GraphicScreenDesignations clears the band, draws the labels and forgets the figures shown, so
 * the next report of each readout is drawn in full. After that ShowTarget and ShowAntenna go
 * through Update, which compares with the remembered figures and touches only those that changed.
 * The drive is read here and not altered.
 */
#include "tracker/graph/graph_view.h"

#include <utility>

#include "console/readout_digits.h"
#include "console/write.h"
#include "platform/graphics/text.h"
#include "real/text.h"
#include "tracker/graph/status_line.h"

namespace zuv::tracker {
namespace {

constexpr Rect kBand{0, 280, 639, 349};
constexpr Font kReadoutFont{.size = 3};

struct ReadoutPlace {
    Colour colour;
    int label_x;
    // The order matches the figures in Update, azimuth first, although the azimuth is the lower
    // line on the screen.
    std::array<Rect, 2> areas;  ///< of the azimuth and the elevation
};

constexpr ReadoutPlace kTargetPlace{Yellow, 10, {{{50, 325, 225, 349}, {50, 300, 225, 325}}}};
constexpr ReadoutPlace kAntennaPlace{
    LightCyan, 600, {{{430, 325, 595, 349}, {430, 300, 595, 325}}}};

struct MotorGlyph {
    Direction direction;
    Point at;
    std::string_view glyph;
};

constexpr MotorGlyph kMotorGlyphs[] = {
    {Direction::Up, {320, 315}, "▲"_cp},
    {Direction::Down, {320, 340}, "▼"_cp},
    {Direction::CCW, {305, 328}, "◄"_cp},
    {Direction::CW, {335, 328}, "►"_cp},
};

/// Digits with a point before the last two.
std::string Degrees(std::span<const int> digits) {
    std::string text;
    for (const int digit : digits) {
        text += Whole(digit);
    }
    // The digits 1 2 3 4 5 give "12345" and then "123.45". At least two digits are needed, since
    // the place of the point is counted back from the end.
    return text.insert(text.size() - 2, ".");
}

/// Draws only a figure that differs from the one shown.
void Update(const ReadoutPlace& place, std::span<std::string> shown, const AzEl& position,
            std::string_view sign) {
    const Readout readout = AzElSearchConvertIndicator(position.az, position.el);
    const std::array figures{Degrees(readout.AI), Join(sign, Degrees(readout.EI))};
    for (std::size_t i = 0; i < figures.size(); ++i) {
        // The exchange stores the new figure and hands back the old one, so one step both compares
        // and remembers. An emptied entry differs from every figure, because a figure contains a
        // point.
        if (std::exchange(shown[i], figures[i]) == figures[i]) continue;
        const Rect area = place.areas[i];
        ClearArea(area);
        DrawText({area.x1 + 1, area.y1 + 1}, Anchor::TopLeft, figures[i], place.colour,
                 kReadoutFont);
    }
}

}  // namespace

void GraphView::GraphicScreenDesignations(const TargetSelection& target) {
    ClearArea(kBand);
    for (const ReadoutPlace& place : {kTargetPlace, kAntennaPlace}) {
        DrawText({place.label_x, 340}, Anchor::BottomLeft, "Az", place.colour);
        DrawText({place.label_x, 315}, Anchor::BottomLeft, "El", place.colour);
    }
    const std::string distance =
        target.Source == Source::Locator ? Join(' ', target.DistLabel, " km") : "";
    DrawText({1, 290}, Anchor::Left, target.SourceName + distance, kTargetPlace.colour);
    DrawText({639, 290}, Anchor::Right, "Antennae", kAntennaPlace.colour);
    for (const MotorGlyph& motor : kMotorGlyphs) {
        ShowMotor(motor.direction, drive_.Runs(motor.direction));
    }
    ShowManualTrack();
    target_shown_ = {};
    antenna_shown_ = {};
    // Clearing the band has wiped the moving note too, so the next ShowMoving(true) has to draw it
    // again.
    Frozen_ = false;
}

void GraphView::ShowMotor(Direction direction, bool runs) {
    for (const MotorGlyph& motor : kMotorGlyphs) {
        if (motor.direction != direction) continue;
        DrawText(motor.at, Anchor::Centre, motor.glyph, runs ? LightRed : White);
    }
}

void GraphView::ShowMode(bool automatic) {
    if (automatic) {
        // While the antenna is parking, the end of automatic drive leaves the status line alone,
        // so "Parking" stays readable.
        ShowStatus("Auto Track", LightRed);
    } else if (!drive_.Parking) {
        ShowManualTrack();
    }
}

void GraphView::ShowParking() { ShowStatus("Parking", LightCyan); }

void GraphView::ShowParked() { ShowStatus("Parked", LightCyan); }

void GraphView::ShowEndStop(Direction /*stop*/) { ShowStatus("End Stop", LightRed); }

void GraphView::ShowTarget(const TargetPosition& /*position*/, const Moment& /*moment*/) {
    const std::string_view sign = drive_.Target ? "-" : drive_.set_point.el < 0 ? " -" : " ";
    Update(kTargetPlace, target_shown_, drive_.set_point, sign);
}

void GraphView::ShowAntenna() {
    Update(kAntennaPlace, antenna_shown_, drive_.Indicator(), drive_.el.IndReal < 0 ? "-" : " ");
}

void GraphView::ShowMoving(bool moving) {
    if (std::exchange(Frozen_, moving) == moving) return;
    ClearStatusNote();
    if (moving) DrawText({kStatusCentre.x, 296}, Anchor::Centre, "Updating Az/El", LightRed);
}

}  // namespace zuv::tracker
