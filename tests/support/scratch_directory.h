#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace zuv::test {

std::filesystem::path MakeTemporaryDirectory();

/// The names that `folder` holds.
std::set<std::string> NamesIn(const std::filesystem::path& folder);

/// An empty directory that is the current one for as long as the object lives.
class ScratchDirectory {
public:
    ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    ~ScratchDirectory();

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

/// Makes `folder` the current directory for as long as the object lives.
class Within {
public:
    explicit Within(const std::filesystem::path& folder)
        : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    Within(const Within&) = delete;
    Within& operator=(const Within&) = delete;
    ~Within() { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_;
};

/// A change to the machine that a shell command makes, such as a mount or a flag on a folder, and
/// that another command undoes when the object goes, whatever became of the test.
class Arranged {
public:
    Arranged(const std::string& doing, std::string undoing);
    Arranged(const Arranged&) = delete;
    Arranged& operator=(const Arranged&) = delete;
    ~Arranged();

    /// Whether the change could be made; it is not undone otherwise.
    bool Done() const { return done_; }

private:
    std::string undoing_;
    bool done_;
};

/// Copies the starter files that the build made into the current directory.
void CopyStarterFiles();

/// Whole files, past the platform layer. A missing file reads as empty.
std::string Slurp(const std::filesystem::path& path);
Bytes SlurpBytes(const std::filesystem::path& path);
void Spill(const std::filesystem::path& path, std::string_view contents);
void Spill(const std::filesystem::path& path, const Bytes& contents);

}  // namespace zuv::test
