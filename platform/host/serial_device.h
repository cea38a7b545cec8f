#pragma once

#include <memory>

#include "platform/serial_line.h"

namespace zuv {

/// The serial device or pseudo-terminal that COM1 to COM4 in the current directory leads to, for
/// port 0 to 3; null when there is none.
std::unique_ptr<SerialLine> OpenSerialDevice(int port);

}  // namespace zuv
