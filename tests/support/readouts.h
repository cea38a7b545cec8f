#pragma once

// Reading the block digits on the text page back. A place that holds no digit reads as '?'.

#include <string>

namespace zuv::test {

/// "0905:07", from the six rows that begin at `top`.
std::string ShownTime(int top);

/// "123.45 05.20" or "004.00 -12.34".
std::string ShownAngles(int top);

}  // namespace zuv::test
