#pragma once

namespace zuv::tracker {

/// The whole of ZUVQuor, from its start-up until the user quits.
void RunTracker();

}  // namespace zuv::tracker
