/*
 * Checks the tracker's targets from the table of sources up to the lists that offer them. The
 * first tests compare catalogue places and formulae directly; the others open the text list or the
 * graphics panel on a shared selection, press keys, and look at the chosen source and the position
 * worked out from it. That position depends on the mount and the clock as well as on the
 * selection, so tests set these first.
 */
#include "tracker/targets.h"

#include "tests/support/machine_test.h"
#include "tests/support/picture.h"
#include "tracker/graph/target_panel.h"
#include "tracker/screens/target_list.h"

namespace zuv::tracker {
namespace {

using namespace test;
using ::testing::ElementsAre;
using ::testing::MatchesRegex;

TEST(Targets, APulsarStandsWhereItsNameSays) {
    for (const Source source : {Source::P1641, Source::P1831, Source::P1858, Source::P1354}) {
        const TargetEntry& pulsar = EntryOf(source);
        const std::string name(pulsar.list_label);
        // The name holds the right ascension as hours and minutes: 1641 is 16 * 60 + 41 = 1001
        // minutes. The table's angle is brought to the same unit by 4 minutes to a degree, as 1440
        // minutes make 360 degrees.
        const double minutes = std::stoi(name.substr(1, 2)) * 60 + std::stoi(name.substr(3, 2));
        EXPECT_NEAR(AsDouble(pulsar.place.RA * RD) * 4, minutes, 1.1) << name;
        // Trunc() cuts towards zero, as the names do: a declination of 3.45 is named 3.
        EXPECT_EQ(Trunc(pulsar.place.DC * RD), std::stoi(name.substr(5, 3))) << name;
    }
}

TEST(Targets, AreWorkedOutWithTheTrackersOwnFormulae) {
    const Moment moment = MomentAt({1994, 6, 1, 12, 0});
    const Sighting sun = SightTarget(Source::Sun, {}, moment);
    EXPECT_EQ(sun.RA, SunAt(moment, Formulae::Tracker).RA);
    EXPECT_NE(sun.RA, SunAt(moment, Formulae::Planner).RA) << "the tracker's orbit is rounder";

    // On its meridian north of the zenith a body is due north: azimuth 0 for the tracker, where
    // the planner's arctangent makes it 360.
    const struct {
        Source source;
        // The latitudes put each body north of the zenith. The Moon needs the far south, because
        // its declination can itself be well south of the equator.
        Real N;
    } cases[] = {{Source::Sun, -40 * DR}, {Source::Cassiopeia, 40 * DR}, {Source::Moon, -60 * DR}};
    for (const auto& [source, N] : cases) {
        SCOPED_TRACE(EntryOf(source).name);
        // A longitude equal to minus the Greenwich hour angle makes the local hour angle 0, which
        // is what being on the meridian means.
        const Site on_meridian{N, -SightTarget(source, {N, 0}, moment).GH};
        const Sighting seen = SightTarget(source, on_meridian, moment);
        EXPECT_EQ(PositionOf(seen, Mount::AzEl).AZ0, 0);
        const Equatorial place{seen.RA, seen.DC};
        EXPECT_EQ(FNA(Sight(place, on_meridian, moment, Formulae::Planner).AZ), 360);
    }
}

class TargetChoice : public MachineTest {
protected:
    TargetChoice() {
        setup.home.position = {48, 8, 45, 'N', 11, 37, 30, 'E'};
        target.TrackFlag = true;
    }

    void OpenList() {
        Start([this] { SourceChange(target, setup); });
    }

    filedata setup;
    TargetSelection target;
};

TEST_F(TargetChoice, TheListShowsLivePositionsAndWhichWayTheyGo) {
    // A quarter of an hour after noon at this longitude, with the Sun 22.05 degrees north.
    setup.Local_UTC = ClockMode::Local;
    setup.home.GMT = 1;
    setup.Summer_Winter = Season::Summer;
    // Less one hour for the zone and one for summer this is 11:26:15 UTC. The longitude of 11
    // degrees 37.5 minutes is worth 46.5 minutes, which gives 12:12:45 local mean time, and on
    // this date the Sun runs about two minutes ahead of that.
    SetClock({1994, 6, 1, 13, 26, 15});
    OpenList();
    EXPECT_TRUE(Shows(15, 4, "[F2]   ", White));
    EXPECT_TRUE(Shows(22, 4, "Sun           Noise Source", LightRed));
    EXPECT_THAT(Text(52, 4, 15), MatchesRegex("187\\.[89].   63\\.7. "));
    EXPECT_TRUE(Shows(15, 12, "[F10]  Az / El°      User Input      ......   ....."));
    EXPECT_TRUE(Shows(15, 22, "↑[F10] Grid Square   User Input      ......   ....."));

    // No arrow is shown at first, because a direction needs two positions to compare.
    Pass(2s);
    EXPECT_TRUE(Shows(67, 4, "↓", LightRed));
    EXPECT_THAT(Text(15, 15, 53), MatchesRegex("↑\\[F3]  P1858.* 3[0-9.]{5}  -[0-9.]{5} ↓"));

    // The list is still open and takes up the new mount at its next update. The columns then hold
    // Greenwich hour angle and declination: the Sun is about 31.5 minutes short of Greenwich noon,
    // or 7.9 degrees, hence 352.1.
    setup.AntennaeMount = Mount::Polar;
    Pass(1s);
    EXPECT_THAT(Text(52, 4, 16), MatchesRegex("352\\.1.   22\\.0. ↓"));
    EXPECT_TRUE(Shows(58, 5, "  0.00 ")) << "Aquarius lies on the equator";
    EXPECT_TRUE(Shows(58, 15, "   03.45"));
    EXPECT_THAT(Text(58, 17, 8), MatchesRegex("  -05\\.4."));
}

TEST_F(TargetChoice, KeysChooseLeaveOrAreIgnored) {
    OpenList();
    Press(CtrlF2, AltF1, "\x01");
    EXPECT_FALSE(front.Ended());
    Press(ShiftF6);
    EXPECT_EQ(target.Source, Source::Taurus);

    // With the flag clear, F10 and Shift-F10 offer no target of the user's own and just close the
    // list, like Esc, so Taurus stays chosen.
    target.TrackFlag = false;
    for (const KeyType key : {EscapeKey, CarriageReturn, TabKey, MinusKey, F10, ShiftF10}) {
        OpenList();
        Press(key);
        EXPECT_TRUE(front.Ended());
        EXPECT_EQ(target.SourceName, "Taurus A");
    }
}

TEST_F(TargetChoice, ATypedDirectionIsTakenAsItIsOnEitherMount) {
    target.UserAz = 77;
    OpenList();
    // The pair costs one tone, and the form then starts again at the azimuth with nothing taken
    // over.
    Press(F10, "360\r", "-5\r");
    EXPECT_THAT(front.tones, ElementsAre(HeardTone{800, 50ms}));
    EXPECT_TRUE(Shows(31, 22, "│ Azimuth  77.0 ")) << "asked again, with the old azimuth on offer";
    Press("123.4", "-7.5");
    EXPECT_EQ(target.SourceName, "User Azimuth");

    // The typed numbers are given back unchanged, without being turned into an hour angle and
    // declination for this mount.
    setup.AntennaeMount = Mount::Polar;
    const TargetPosition position = PositionOf(target, setup, MomentAt(Now()));
    EXPECT_EQ(position.AZ0, Real(123.4));
    EXPECT_EQ(position.EL0, Real(-7.5));
}

TEST_F(TargetChoice, ALocatorGivesItsBearingAlongTheGround) {
    // An elevation left from an earlier typed target, which must not show up in the locator's
    // position.
    target.UserEl = 30;
    OpenList();
    // Locator fields run from A to R, so JS is refused and the box stays empty for the next try.
    Press(ShiftF10, "JS00AA");
    EXPECT_TRUE(Shows(32, 22, "│Grid   ...... "));
    Press("fn20xr");
    EXPECT_EQ(target.SourceName, "FN20xr");
    EXPECT_EQ(target.DistLabel, "6509.6");

    const TargetPosition position = PositionOf(target, setup, MomentAt(Now()));
    EXPECT_NEAR(AsDouble(position.AZ0), 297.4, 1e-6);
    EXPECT_EQ(position.EL0, 0);
}

TEST_F(TargetChoice, ThePanelKeepsItsPageAndOffersNoUserTarget) {
    // Has to live for the whole test, since the panel draws in graphics mode.
    const GraphicsMode graphics;
    Start([this] { SourcePanel(target); });
    EXPECT_TRUE(Pictures({611, 228}, Anchor::Centre, "Omega", LightRed));
    // Tab turns to the second page, and F10 closes the panel with the Moon still chosen.
    Press(TabKey, F10);
    EXPECT_TRUE(front.Ended());
    EXPECT_EQ(target.Source, Source::Moon);
    EXPECT_TRUE(PixelsOf(Red).empty());

    Start([this] { SourcePanel(target); });
    EXPECT_TRUE(Pictures({611, 18}, Anchor::Centre, "↑[F1]", White));
    EXPECT_TRUE(Pictures({611, 28}, Anchor::Centre, "P1641", LightMagenta));
    // Though the page of shifted keys is on view, plain F2 still means the Sun.
    Press(F2);
    EXPECT_EQ(target.SourceName, "Sun");
}

}  // namespace
}  // namespace zuv::tracker
