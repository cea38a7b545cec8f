#include "platform/causes.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace zuv {
namespace {

namespace fs = std::filesystem;

/// Every data file of the suite has a name of this form; the trace file does not.
constexpr std::string_view kDataFiles = "ZUV*.DAT";

struct Causes {
    std::string program = "ZUV";
    bool held = false;
    std::vector<std::string> waiting;
    std::map<std::string, std::string> devices_told;  ///< by name, the cause last told
};

Causes& TheCauses() {
    static Causes causes;
    return causes;
}

void WriteLine(const std::string& line) {
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}

bool IsMember(gid_t group) {
    if (getegid() == group) return true;
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(getgroups(0, nullptr), 0)));
    const int count = getgroups(static_cast<int>(groups.size()), groups.data());
    groups.resize(static_cast<std::size_t>(std::max(count, 0)));
    return std::ranges::find(groups, group) != groups.end();
}

/// " (the group dialout may open it)", when a group that this process is not in may read and
/// write the device.
std::string GroupToJoin(const std::string& name) {
    struct stat device {};
    constexpr mode_t kGroupReadsAndWrites = S_IRGRP | S_IWGRP;
    if (stat(name.c_str(), &device) != 0 ||
        (device.st_mode & kGroupReadsAndWrites) != kGroupReadsAndWrites ||
        IsMember(device.st_gid)) {
        return {};
    }
    group entry{};
    group* found = nullptr;
    std::vector<char> buffer(16384);
    if (getgrgid_r(device.st_gid, &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr) {
        return {};
    }
    return std::string(" (the group ") + found->gr_name + " may open it)";
}

/// The starter files beside the programs, in the build or in an installation; empty when there
/// are none.
std::string StarterFolder() {
    std::error_code error;
    const fs::path programs = fs::read_symlink("/proc/self/exe", error).parent_path();
    for (const fs::path& place :
         {programs / ".." / "starter", programs / ".." / "share" / "zuv" / "starter"}) {
        if (fs::is_directory(place, error)) return fs::canonical(place, error).string();
    }
    return {};
}

}  // namespace

void NameCauses(std::string_view program) {
    TheCauses().program = program;
    TheCauses().devices_told.clear();
}

void TellCause(std::string_view cause) {
    Causes& causes = TheCauses();
    std::string line = causes.program + ": " + std::string(cause) + "\n";
    if (causes.held) {
        causes.waiting.push_back(std::move(line));
    } else {
        WriteLine(line);
    }
}

void HoldCauses() { TheCauses().held = true; }

void ReleaseCauses() {
    Causes& causes = TheCauses();
    causes.held = false;
    for (const std::string& line : std::exchange(causes.waiting, {})) {
        WriteLine(line);
    }
}

std::string DeviceFailure(const std::string& name, int error) {
    std::string line = name;
    std::error_code unreadable;
    const fs::path leads_to = fs::read_symlink(name, unreadable);
    if (!unreadable) line += " -> " + leads_to.string();
    line += std::string(": ") + std::strerror(error);
    if (error == EACCES || error == EPERM) line += GroupToJoin(name);
    return line;
}

void TellDeviceFailure(const std::string& name, int error) {
    struct stat entry {};
    if (lstat(name.c_str(), &entry) != 0) return;
    // A retry that fails for the same reason says nothing new; one that fails for another does.
    std::string cause = DeviceFailure(name, error);
    std::string& told = TheCauses().devices_told[name];
    if (cause == told) return;
    told = cause;
    TellCause(told);
}

void TellDataFileFailure(std::string_view message) {
    std::error_code error;
    const std::string folder = fs::current_path(error).string();
    TellCause(std::string(message) + " (looked for in " + folder + ")");
    if (!FindFiles(kDataFiles).empty()) return;
    const std::string starter = StarterFolder();
    TellCause(folder + " holds none of the data files: start in a copy of the starter files" +
              (starter.empty() ? std::string(", from share/zuv/starter of the installation")
                               : ", which are in " + starter));
}

}  // namespace zuv
