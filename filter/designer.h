#pragma once

namespace zuv::filter {

/// The whole program: one design after another, until Esc.
void RunDesigner();

}  // namespace zuv::filter
