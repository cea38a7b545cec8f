#pragma once

// What the screens cannot say: why a device or a data file failed, for the person at a Linux
// terminal, on standard error. A line never lands on the screen: while the screen is on the
// terminal that standard error writes to, lines wait until the terminal is given back.

#include <string>
#include <string_view>

namespace zuv {

/// At a program's start: from now on, lines begin with its name.
void NameCauses(std::string_view program);

/// Says `cause` on a line of its own, made `Visible`: a cause quotes names from outside.
void TellCause(std::string_view cause);

/// `text` as plain text that steers no terminal: each C0 control, DEL, C1 control (as a
/// character or as a lone byte) and byte that is no part of valid UTF-8 is written as an escape,
/// as in C: "\r" for the controls that have a letter there, and otherwise a backslash and three
/// octal digits, "\033". A backslash itself is written twice, so that the form reads back one way.
/// Printable UTF-8, "ü" for one, stays as it is.
std::string Visible(std::string_view text);

/// Holds the lines back, while the screen is on the terminal of standard error.
void HoldCauses();

/// Writes the lines held back; later ones are written at once.
void ReleaseCauses();

/// Why the device that `name` stands for in the current directory could not be opened or set up,
/// the system having said `error`: "COM1 -> /dev/ttyUSB0: Permission denied (the group dialout
/// may open it)". Told once per name and cause; nothing for a name that the directory does not
/// hold.
void TellDeviceFailure(const std::string& name, int error);

/// As `TellDeviceFailure`, for a serial port; and where the directory holds no such name, that the
/// link is missing and the line that makes it: "COM1 is missing (looked for in /home/op/station):
/// link the serial adapter with ln -s /dev/serial/by-id/NAME COM1". Told once per name and cause.
void TellPortFailure(const std::string& name, int error);

/// The device's name, where it leads, the system's reason and, for a permission, the group that
/// may open the device.
std::string DeviceFailure(const std::string& name, int error);

/// Why the save of `name`, a file of the current directory, failed: "ZUV2.DAT: No space left on
/// device", with where a link leads as for a device. Told once per name and cause, since a save
/// that is tried again and fails alike says nothing new, until a save of the name succeeds.
void TellSaveFailure(const std::string& name, std::string_view reason);

/// A save of `name` has succeeded: its next failure is told again.
void ForgetSaveFailure(const std::string& name);

/// Tells `message` of a missing or faulty data file with the directory it was looked for in
/// and, when that directory holds none of the data files, that a copy of the starter files is
/// the place to start, and where they are.
void TellDataFileFailure(std::string_view message);

}  // namespace zuv
