#pragma once

#include <memory>

#include "platform/serial_line.h"

namespace zuv {

/// The serial device or pseudo-terminal that COM1 to COM4 in the current directory leads to, for
/// port 0 to 3; null when there is none.
std::unique_ptr<SerialLine> OpenSerialDevice(int port);

/// Sends each open device its last bytes, as a crash would, and lets go of it as if it had been
/// unplugged: the program is about to wait where it cannot watch what the lines drive, and finds
/// each line gone when it comes back.
void LetGoOfSerialDevices();

}  // namespace zuv
