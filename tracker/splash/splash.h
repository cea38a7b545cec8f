#pragma once

namespace zuv::tracker {

/// Shows the title picture, with its stars coming and going, until a letter, Enter or the space
/// bar is pressed. It needs a graphics adapter.
void ShowSplash();

}  // namespace zuv::tracker
