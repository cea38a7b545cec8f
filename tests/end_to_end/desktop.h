#pragma once

#include <string>

// The X library's own header would bring macros that clash with our names.
struct _XDisplay;  // NOLINT(bugprone-reserved-identifier)

namespace zuv::test {

/// As much of a window manager as the tests need, on the X display of that name.
class Desktop {
public:
    explicit Desktop(const std::string& display);
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop();

    /// Claims Alt with a key, by its X name, for the desktop's own use.
    void BindAlt(const char* key);

    /// The names of the bound keys that have reached it since the last call.
    std::string TakeKeys();

    /// Asks the window with the focus to close, as its close button does.
    void CloseWindow();

private:
    _XDisplay* display_;
};

}  // namespace zuv::test
