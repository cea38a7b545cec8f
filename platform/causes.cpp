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
    std::map<std::string, std::string> saves_told;    ///< by name, since its last good save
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

/// "COM1", or "COM1 -> /dev/ttyUSB0" for a link.
std::string NameAndLink(const std::string& name) {
    std::error_code unreadable;
    const fs::path leads_to = fs::read_symlink(name, unreadable);
    return unreadable ? name : name + " -> " + leads_to.string();
}

/// Tells `cause` unless it is the one `told` last, and keeps it there.
void TellNew(std::string& told, std::string cause) {
    if (cause == told) return;
    told = std::move(cause);
    TellCause(told);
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

/// A range of lead bytes of UTF-8, with the range that the byte after it must fall in and the
/// length of the sequence. Narrower second bytes rule out overlong forms, the surrogates and
/// numbers past U+10FFFF.
struct Utf8Form {
    unsigned char lead_low, lead_high, second_low, second_high;
    std::size_t length;
};

constexpr Utf8Form kUtf8Forms[] = {
    {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3}, {0xE1, 0xEC, 0x80, 0xBF, 3},
    {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3}, {0xF0, 0xF0, 0x90, 0xBF, 4},
    {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4},
};

/// The length of the valid UTF-8 sequence that `text` starts with a byte of 0x80 or more, or 0.
std::size_t Utf8Length(std::string_view text) {
    const auto byte = [text](std::size_t at) {
        return at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
    };
    for (const Utf8Form& form : kUtf8Forms) {
        if (byte(0) < form.lead_low || byte(0) > form.lead_high) continue;
        if (byte(1) < form.second_low || byte(1) > form.second_high) return 0;
        for (std::size_t at = 2; at < form.length; ++at) {
            if (byte(at) < 0x80 || byte(at) > 0xBF) return 0;
        }
        return form.length;
    }
    return 0;
}

/// The escape of one byte: as in C for a backslash and the controls that have a letter there,
/// and otherwise a backslash and three octal digits.
std::string Escaped(unsigned char code) {
    constexpr std::string_view kControls = "\a\b\t\n\v\f\r\\";
    constexpr std::string_view kLetters = "abtnvfr\\";
    if (const std::size_t at = kControls.find(static_cast<char>(code)); at != kControls.npos) {
        return {'\\', kLetters[at]};
    }
    return {'\\', static_cast<char>('0' + (code >> 6)), static_cast<char>('0' + ((code >> 3) & 7)),
            static_cast<char>('0' + (code & 7))};
}

}  // namespace

std::string Visible(std::string_view text) {
    std::string visible;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : Utf8Length(text.substr(at));
        const std::string_view piece = text.substr(at, std::max<std::size_t>(length, 1));
        at += piece.size();
        // The C1 controls, U+0080 to U+009F, are C2 80 to C2 9F.
        const bool is_c1 =
            length == 2 && lead == 0xC2 && static_cast<unsigned char>(piece[1]) < 0xA0;
        if (length != 0 && !is_c1 && lead >= 0x20 && lead != 0x7F && lead != '\\') {
            visible += piece;
            continue;
        }
        for (const char byte : piece) {
            visible += Escaped(static_cast<unsigned char>(byte));
        }
    }
    return visible;
}

void NameCauses(std::string_view program) {
    TheCauses().program = program;
    TheCauses().devices_told.clear();
    TheCauses().saves_told.clear();
}

void TellCause(std::string_view cause) {
    Causes& causes = TheCauses();
    std::string line = causes.program + ": " + Visible(cause) + "\n";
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
    std::string line = NameAndLink(name) + ": " + std::strerror(error);
    if (error == EACCES || error == EPERM) line += GroupToJoin(name);
    return line;
}

void TellDeviceFailure(const std::string& name, int error) {
    struct stat entry {};
    if (lstat(name.c_str(), &entry) != 0) return;
    // A retry that fails for the same reason says nothing new; one that fails for another does.
    TellNew(TheCauses().devices_told[name], DeviceFailure(name, error));
}

void TellPortFailure(const std::string& name, int error) {
    struct stat entry {};
    if (lstat(name.c_str(), &entry) == 0) {
        TellDeviceFailure(name, error);
        return;
    }
    std::error_code unknown;
    const std::string folder = fs::current_path(unknown).string();
    TellNew(TheCauses().devices_told[name],
            name + " is missing (looked for in " + folder +
                "): link the serial adapter with ln -s /dev/serial/by-id/NAME " + name);
}

void TellSaveFailure(const std::string& name, std::string_view reason) {
    TellNew(TheCauses().saves_told[name], NameAndLink(name) + ": " + std::string(reason));
}

void ForgetSaveFailure(const std::string& name) { TheCauses().saves_told.erase(name); }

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
