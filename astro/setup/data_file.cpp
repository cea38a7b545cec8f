/*
 * Reads and saves whole records, and words the messages for failure. A failed load ends the
 * program, while a failed save only shows a notice and returns false.
 */
#include "astro/setup/data_file.h"

#include "console/alerts.h"
#include "console/write.h"

namespace zuv {

void FailMissingFile(std::string_view name) {
    FailProgram(Join("File ", name, " not found on Disk !!"), 3s);
}

void FailFaultyFile(std::string_view name) {
    FailProgram(Join("File ", name, " is Faulty !!"), 3s);
}

Bytes LoadRecord(std::string_view name, std::size_t record_size) {
    FileContents file = ReadLastRecord(name, record_size);
    // Neither failure function returns, so a read fault is not also reported as missing, and only
    // a good read reaches the return.
    if (file.result == IoResult::ReadFault) FailFaultyFile(name);
    if (file.result != IoResult::Ok) FailMissingFile(name);
    return std::move(file.bytes);
}

bool SaveRecord(std::string_view name, const Bytes& record) {
    const bool saved = ReplaceFile(name, record) == IoResult::Ok;
    if (!saved) ShowNotice(Join("File ", name, " could not be Saved !!"));
    return saved;
}

}  // namespace zuv
