/*
 * Holds short exchanges with the user on the status line, waiting for keys where an answer is
 * needed. AskName builds a name one character at a time and moves an underscore along as the
 * cursor. DeleteFile stays silent on success and passes failures to RefuseFile.
 */
#include "tracker/graph/file_dialogue.h"

#include "console/alerts.h"
#include "console/write.h"
#include "platform/graphics/text.h"
#include "platform/speaker.h"
#include "tracker/graph/status_line.h"

namespace zuv::tracker {
namespace {

constexpr int kLongestName = 8;

constexpr bool BelongsInName(char letter) {
    return (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9');
}

void DrawInPlace(int place, char glyph, Colour colour) {
    DrawText({288 + 8 * place, 300}, Anchor::Centre, {&glyph, 1}, colour);
}

}  // namespace

Keystroke Ask(std::string_view question, Colour colour) {
    ShowStatus(question, colour);
    return InKey();
}

NameEntry AskName(std::string_view prompt, Colour colour) {
    ShowStatus(prompt, colour);
    DrawText({315, 305}, Anchor::Centre, Repeated('.', kLongestName), colour);
    std::string name;
    while (Length(name) < kLongestName) {
        DrawInPlace(Length(name), '_', colour);
        const Keystroke stroke = InKey();
        if (stroke.Key == CarriageReturn || stroke.Key == EscapeKey) {
            // Enter at once gives an empty name, and Esc returns what was typed so far, so callers
            // have to check both fields.
            return {name, stroke.Key == EscapeKey};
        }
        // Other keys are ignored, so a typed character cannot be taken back.
        if (!BelongsInName(stroke.Letter())) continue;
        // Blacks out the cursor before the character is drawn in the same place.
        DrawInPlace(Length(name), '_', Black);
        DrawInPlace(Length(name), stroke.Letter(), colour);
        name += stroke.Letter();
    }
    return {name};
}

void ReportNothingSaved() {
    ShowStatus("Error..NIL Saved !", LightRed);
    Delay(1s);
}

void RefuseFile(std::string_view complaint, Colour colour) {
    ShowStatus(complaint, colour);
    Tone(kLowTone, 100ms);
    Delay(500ms);
    ClearStatus();
}

void DeleteFile(std::string_view name, Colour colour) {
    const IoResult result = RemoveFile(name);
    if (result == IoResult::Ok) return;
    RefuseFile(result == IoResult::NotFound ? kFileNotFound : "Error..NIL Erased !", colour);
}

}  // namespace zuv::tracker
