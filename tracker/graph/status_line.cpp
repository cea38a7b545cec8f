/*
 * Writes and clears the status text below the plot; a new text first clears the note room too, so
 * that no older note stays beneath it.
 */
#include "tracker/graph/status_line.h"

#include "platform/graphics/text.h"

namespace zuv::tracker {

void ClearStatus() {
    ClearArea({200, 280, 430, 289});
    ClearStatusNote();
}

void ClearStatusNote() {
    ClearArea({200, 290, 430, 299});
    ClearArea({226, 300, 429, 308});  // between the two elevation readouts
}

void ShowStatus(std::string_view text, Colour colour) {
    ClearStatus();
    DrawText(kStatusCentre, Anchor::Centre, text, colour);
}

void ShowManualTrack() { ShowStatus("MANUAL TRACK", LightCyan); }

}  // namespace zuv::tracker
