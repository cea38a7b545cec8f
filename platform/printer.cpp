#include "platform/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <utility>

#include "platform/causes.h"
#include "platform/files.h"
#include "platform/machine.h"

namespace zuv {
namespace {

constexpr Duration kBusyLimit = 10s;
constexpr Duration kBusyRetry = 5ms;

}  // namespace

void OpenPrinter() {
    // A FIFO that has lost its reader must fail the write, not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    // The old descriptor closes only after the new one is open, so that the reader of a FIFO
    // sees no end of file between two jobs.
    const std::string name = HostName("LPT1");
    FileDescriptor printer(
        open(name.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!printer) TellDeviceFailure(name, errno);
    TheMachine().printer = std::move(printer);
}

bool TestPrinter() {
    OpenPrinter();
    return Print({"\0", 1});
}

bool Print(std::string_view bytes) {
    FileDescriptor& printer = TheMachine().printer;
    Duration busy{};
    while (printer && !bytes.empty()) {
        const ssize_t written = write(printer.Get(), bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
            busy = {};
        } else if ((written == 0 || errno == EAGAIN || errno == EINTR) && busy < kBusyLimit) {
            Delay(kBusyRetry);
            busy += kBusyRetry;
        } else {
            printer = FileDescriptor();
        }
    }
    return static_cast<bool>(printer);
}

bool PrintLine(std::string_view line) { return Print(std::string(line).append(kLineEnd)); }

}  // namespace zuv
