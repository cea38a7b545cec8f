/*
 * Gives tests a throwaway current directory, a shell change that is undone afterwards, and
 * whole-file reads and writes. The objects do their work in the constructor and put it back in the
 * destructor, where trouble is ignored or recorded as a test failure. The current directory
 * belongs to the whole process, so objects that change it must end in the reverse order of their
 * creation.
 */
#include "tests/support/scratch_directory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

namespace zuv::test {

namespace fs = std::filesystem;

fs::path MakeTemporaryDirectory() {
    std::string name = fs::temp_directory_path() / "zuv-XXXXXX";
    // mkdtemp replaces the X's inside the string's own buffer, so from here on `name` is the path
    // of the new directory.
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
    return name;
}

std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename());
    }
    return names;
}

ScratchDirectory::ScratchDirectory()
    : previous_(fs::current_path()), path_(MakeTemporaryDirectory()) {
    fs::current_path(path_);
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    // Leave the directory before removing it. The error_code overloads report trouble without
    // throwing it out of a destructor.
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
}

Arranged::Arranged(const std::string& doing, std::string undoing)
    : undoing_(std::move(undoing)), done_(std::system((doing + " 2>/dev/null").c_str()) == 0) {}

Arranged::~Arranged() {
    if (!done_) return;
    // A program that has just ended may hold a mount for a moment longer, in its terminal's server.
    constexpr int kTries = 100;
    for (int tried = 1; std::system(undoing_.c_str()) != 0; ++tried) {
        // The hundredth failure ends the loop, after 99 pauses of 100 ms, so a stubborn undoing
        // costs about ten seconds.
        if (tried == kTries) {
            ADD_FAILURE() << "could not " << undoing_;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

void CopyStarterFiles() {
    fs::copy(ZUV_STARTER_DIR, ".",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::string Slurp(const fs::path& path) {
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

Bytes SlurpBytes(const fs::path& path) {
    const std::string contents = Slurp(path);
    return {contents.begin(), contents.end()};
}

void Spill(const fs::path& path, std::string_view contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

void Spill(const fs::path& path, const Bytes& contents) {
    Spill(path, std::string(contents.begin(), contents.end()));
}

}  // namespace zuv::test
