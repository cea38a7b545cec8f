/*
 * Defines the stored layout of the set-up record once, for both directions. Both RecordFields
 * overloads run the same Fields template, so reading and writing cannot drift apart. Moving,
 * adding or dropping a field there changes the file format, and files saved earlier would be
 * misread.
 */
#include "tracker/setup.h"

namespace zuv::tracker {
namespace {

/// The sensing that is saved is the station's own, also while the demonstration stands in for it.
Sensing& StoredSensing(filedata& setup) { return setup.DigAnalog; }
// With DigAnalog at Pulse and own_sensing holding Analog, Analog is written. Without own_sensing,
// DigAnalog itself is.
Sensing StoredSensing(const filedata& setup) { return setup.own_sensing.value_or(setup.DigAnalog); }

// Setup is deduced as const when writing and non-const when reading, which also picks the matching
// StoredSensing overload.
template <class Record, class Setup>
void Fields(Record& record, Setup& setup) {
    auto& position = setup.home.position;
    auto& az = setup.az;
    auto& el = setup.el;
    record.Text(setup.home.QTH, kQthLength);
    record.Text(setup.home.CALL, kCallLength);
    record(position.LAS, position.LOS, setup.ComputerTime, setup.home.GMT);
    record(position.LAD, position.LAM, position.LOD, position.LOM, position.Lase, position.Lose);
    record(setup.MinElev, setup.schedule.Tx, setup.schedule.Sequence, setup.schedule.SoundKey);
    record(az.At0v, el.At0v, az.At5v, el.At5v, StoredSensing(setup));
    record(setup.Summer_Winter, setup.FBand, setup.Local_UTC, setup.schedule.Period);
    record(az.Park, el.Park, az.EndStop1, az.EndStop2, el.EndStop1, el.EndStop2);
    record.Widened(setup.ComPort);
    record(setup.DriveUpdate, setup.AntennaeMount, az.MotorRunOn, el.MotorRunOn);
    record(az.PulsesPerDegree, el.PulsesPerDegree, az.ParkTemp, el.ParkTemp, az.XFac, el.XFac);
    record(setup.MotorWindowDegrees, setup.MotorSpeed);
}

}  // namespace

void RecordFields(RecordReader& record, filedata& setup) { Fields(record, setup); }
void RecordFields(RecordWriter& record, const filedata& setup) { Fields(record, setup); }

TimeZone filedata::Zone() const {
    // Any mode but Utc counts as local, including a stored number that names neither.
    return {Local_UTC == ClockMode::Utc ? ClockZone::Utc : ClockZone::Local, home.GMT,
            Summer_Winter};
}

}  // namespace zuv::tracker
