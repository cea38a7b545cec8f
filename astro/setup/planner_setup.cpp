/*
 * Defines the planner's stored record and derives its time zone. One template lists the fields for
 * both reading and writing, so the two directions cannot drift apart.
 */
#include "astro/setup/planner_setup.h"

namespace zuv::planner {
namespace {

// The order of these calls is the file format: moving, adding or removing a field shifts all that
// follow it and makes existing files unreadable. Setup is const when writing.
template <class Record, class Setup>
void Fields(Record& record, Setup& setup) {
    auto& position = setup.home.position;
    auto& a = setup.station_a;
    auto& b = setup.station_b;
    record.Text(setup.home.QTH, kQthLength);
    record.Text(setup.home.CALL, kCallLength);
    record(position.LAS, position.LOS, setup.ColorValue, setup.ComputerTime, setup.home.GMT);
    record(a.Tx_Feed, a.Rx_NF, a.Rx_Feed, a.Ant_Gain);
    record(b.Tx_Feed, b.Rx_NF, b.Rx_Feed, b.Ant_Gain);
    record(a.Tx_Output, b.Tx_Output, a.Rx_BW, b.Rx_BW, setup.BW);
    record(position.LAD, position.LAM, position.LOD, position.LOM, position.Lase, position.Lose);
    record(setup.page.TopMargin, setup.page.BottomMargin, setup.page.PageLength);
    record(setup.MaxGHA, setup.MinDec, setup.MaxDec);
    record(setup.DT, setup.PP, setup.T, setup.B, setup.AntennaeMount);
    record(setup.schedule.Period, setup.schedule.Tx, setup.schedule.Sequence);
    record(setup.schedule.SoundKey);
}

}  // namespace

void RecordFields(RecordReader& record, filedata& setup) { Fields(record, setup); }
void RecordFields(RecordWriter& record, const filedata& setup) { Fields(record, setup); }

TimeZone filedata::Zone() const {
    // Any stored clock mode other than Utc counts as local time.
    return {ComputerTime == ClockMode::Utc ? ClockZone::Utc : ClockZone::Local, home.GMT, T};
}

}  // namespace zuv::planner
