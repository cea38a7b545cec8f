#pragma once

#include <string>
#include <string_view>

#include "console/screen.h"

namespace zuv {

/// The text area and colours of the console output while no window is open.
struct MainScreenType {
    Rect area = kWholePage;
    Colour FG = Yellow;
    Colour BG = Black;
};

inline constexpr MainScreenType MainScreen;

/// Gives the console output the main screen's area and colours, and clears it.
void DefineMainScreen();

enum class WindStatus { Open, Closed };

/// A pop-up window. Its frame lies one cell outside `area`.
struct WindType {
    Rect area;
    Colour fg = Yellow;
    Colour bg = Black;
    Colour boxfg = LightGrey;
    Colour boxbg = Black;
    std::string Message;  ///< the title, on the frame's top side
    screens WScr;
    WindStatus Status = WindStatus::Closed;
};

WindType DefineWindow(Rect area, Colour fg, Colour bg, Colour boxfg, Colour boxbg,
                      std::string_view message);

/// Saves the screen and confines the console output to the window. A window opens once for each
/// time it is defined; a further call changes nothing and returns false.
bool OpenWindow(WindType& window);

/// Puts back the screen and the cursor, and returns the console output to the main screen.
void CloseWindow(const WindType& window);

/// Shows a program's credit and version line in a one-row window until a key is pressed.
void VersionMenu(Colour frame, std::string_view line);

}  // namespace zuv
