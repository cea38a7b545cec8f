#include "astro/setup/planner_setup.h"

#include "astro/setup/data_file.h"
#include "astro/setup/record.h"
#include "platform/clock.h"

namespace zuv::planner {
namespace {

template <class Record, class Setup>
void Layout(Record& record, Setup& setup) {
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

TimeZone filedata::Zone() const {
    return {ComputerTime == ClockMode::Utc ? ClockZone::Utc : ClockZone::Local, home.GMT, T};
}

filedata DecodeSetup(std::span<const std::uint8_t> record) {
    RecordReader reader(record);
    filedata setup;
    Layout(reader, setup);
    return setup;
}

Bytes EncodeSetup(const filedata& setup) {
    RecordWriter writer;
    Layout(writer, setup);
    return writer.Written();
}

filedata HOMEDATA() {
    filedata setup = DecodeSetup(LoadRecord(kSetupFile, kSetupSize));
    KeepClockIn(setup.Zone().clock);
    return setup;
}

void HomeSave(const filedata& setup) { SaveRecord(kSetupFile, EncodeSetup(setup)); }

void ComputerChange(filedata& setup) {
    if (setup.ComputerTime == ClockMode::Local) {
        setup.ComputerTime = ClockMode::Utc;
    } else if (setup.ComputerTime == ClockMode::Utc) {
        setup.ComputerTime = ClockMode::Local;
    }
    KeepClockIn(setup.Zone().clock);
}

}  // namespace zuv::planner
