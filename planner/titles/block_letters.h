#pragma once

namespace zuv::planner {

/// A letter of the program's name, eight rows high with its shadow, from column x of row y.
/// Any other letter draws nothing.
void BlockLetter(int x, int y, char letter);

}  // namespace zuv::planner
