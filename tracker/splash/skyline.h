#pragma once

namespace zuv::tracker {

/// The town in the title picture: a line drawing round the title's last word.
void DrawSkyline();

}  // namespace zuv::tracker
