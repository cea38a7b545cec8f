#include "tracker/setup.h"

#include "astro/setup/data_file.h"
#include "astro/setup/record.h"

namespace zuv::tracker {
namespace {

template <class Record, class Setup>
void Layout(Record& record, Setup& setup) {
    auto& position = setup.home.position;
    auto& az = setup.az;
    auto& el = setup.el;
    record.Text(setup.home.QTH, kQthLength);
    record.Text(setup.home.CALL, kCallLength);
    record(position.LAS, position.LOS, setup.ComputerTime, setup.home.GMT);
    record(position.LAD, position.LAM, position.LOD, position.LOM, position.Lase, position.Lose);
    record(setup.MinElev, setup.schedule.Tx, setup.schedule.Sequence, setup.schedule.SoundKey);
    record(az.At0v, el.At0v, az.At5v, el.At5v, setup.DigAnalog);
    record(setup.Summer_Winter, setup.FBand, setup.Local_UTC, setup.schedule.Period);
    record(az.Park, el.Park, az.EndStop1, az.EndStop2, el.EndStop1, el.EndStop2);
    record.Widened(setup.ComPort);
    record(setup.DriveUpdate, setup.AntennaeMount, az.MotorRunOn, el.MotorRunOn);
    record(az.PulsesPerDegree, el.PulsesPerDegree, az.ParkTemp, el.ParkTemp, az.XFac, el.XFac);
    record(setup.MotorWindowDegrees, setup.MotorSpeed);
}

}  // namespace

TimeZone filedata::Zone() const {
    return {Local_UTC == ClockMode::Utc ? ClockZone::Utc : ClockZone::Local, home.GMT,
            Summer_Winter};
}

filedata DecodeSetup(std::span<const std::uint8_t> record) {
    RecordReader reader(record);
    filedata setup;
    Layout(reader, setup);
    return setup;
}

Bytes EncodeSetup(filedata setup) {
    setup.DigAnalog = setup.own_sensing.value_or(setup.DigAnalog);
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
    if (setup.Local_UTC == ClockMode::Local) {
        setup.Local_UTC = ClockMode::Utc;
    } else if (setup.Local_UTC == ClockMode::Utc) {
        setup.Local_UTC = ClockMode::Local;
    }
    KeepClockIn(setup.Zone().clock);
}

}  // namespace zuv::tracker
