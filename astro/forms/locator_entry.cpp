/*
 * Reads a grid locator key by key and asks again until CompleteLocator accepts the text.
 * ReadLocator lets its caller draw the prompt and has no way out but a valid locator.
 * GridSquareCalc draws one of four prompts itself, lets Esc give up, and turns the result into a
 * station at the square's centre. The prompts place the cursor and set the colour, since the echo
 * simply continues from there.
 */
#include "astro/forms/locator_entry.h"

#include "astro/forms/prompt_line.h"
#include "astro/locator.h"
#include "console/keys.h"
#include "console/screen.h"
#include "console/write.h"

namespace zuv {
namespace {

constexpr int kLocatorColumn = 45;

enum class Entry {
    Compulsory,  ///< Esc is a character, and Backspace a key that adds none
    Optional,    ///< Esc gives up, and Backspace is a character
};

/// Six bytes, or fewer and an Enter, echoed as they come: nothing typed can be taken back.
std::optional<std::string> ReadSixKeys(Entry entry) {
    std::string text;
    // Counts keys, not characters: a Backspace in a compulsory entry uses up one of the six
    // without adding to the text.
    for (int count = 1;; ++count) {
        const char key = UpCase(ReadKey());
        if (entry == Entry::Optional && key == kEscape) return std::nullopt;
        // Reached only when the last counted key was such a Backspace, which skips the return
        // below. This key is then dropped without an echo, and from here on only Enter ends the
        // entry.
        if (count == kLocatorLength + 1) continue;
        Write(key);
        if (entry == Entry::Compulsory && key == kBackspace) continue;
        // An Enter joins the text too while there is room, so CompleteLocator receives it with a
        // short entry.
        if (Length(text) < kLocatorLength) text += key;
        if (key == kEnter || count == kLocatorLength) return text;
    }
}

void AskOnPromptLine(std::string_view purpose) {
    ClearPromptLine();
    Write("Enter Grid Square  ...... ", purpose);
    // The dots begin here: 19 characters of prompt stand before them from column 26.
    GotoXY(kLocatorColumn, kPromptRow);
}

void AwaitTypingAt(int x, int y) {
    TextColor(LightCyan);
    CursorSmall();
    GotoXY(x, y);
}

void AskOnTrackingScreen() {
    SingleBox({63, 1, 78, 6}, Green);
    Write(64, 2, White, "  DX STATION  ");
    Write(64, 3, Yellow, " Grid Square  ");
    Write(64, 4, "   ......     ");
    Write(64, 5, Blanks(14));
    AwaitTypingAt(67, 4);
}

void Ask(LocatorPrompt prompt) {
    switch (prompt) {
        case LocatorPrompt::StationList: AskOnPromptLine(" for DX"); break;
        case LocatorPrompt::AddForm: AskOnPromptLine(""); break;
        case LocatorPrompt::RealTimeDisplay:
            ShowDxQuestion(" Grid Square", "   ......   ", 5);
            break;
        case LocatorPrompt::TrackingScreen: AskOnTrackingScreen(); break;
    }
}

std::optional<std::string> ReadUntilValid(const std::function<void()>& prompt, Entry entry) {
    while (true) {
        // Drawn again before each attempt, which wipes the refused text and returns the cursor to
        // the start of the field.
        prompt();
        const std::optional<std::string> typed = ReadSixKeys(entry);
        if (!typed) return std::nullopt;
        if (std::optional<std::string> locator = CompleteLocator(*typed)) return locator;
    }
}

}  // namespace

std::string ReadLocator(const std::function<void()>& prompt) {
    // A compulsory entry has no path that returns nothing, so the empty text only satisfies the
    // type.
    return ReadUntilValid(prompt, Entry::Compulsory).value_or("");
}

std::optional<Station> GridSquareCalc(LocatorPrompt prompt) {
    const std::optional<std::string> locator =
        ReadUntilValid([prompt] { Ask(prompt); }, Entry::Optional);
    if (!locator) return std::nullopt;
    if (prompt == LocatorPrompt::StationList || prompt == LocatorPrompt::AddForm) {
        // On the prompt line the completed locator replaces the raw echo; the two boxes keep what
        // was typed.
        Write(kLocatorColumn, kPromptRow, LightCyan, DisplayForm(*locator));
    }
    Delay(500ms);
    // The zone is 0 because a locator gives only a position.
    return Station{*locator, std::string(kGridSquare), 0, CentreOf(*locator)};
}

void RefuseGridSquare() {
    ClearPromptLine();
    CursorOff();
    Write("This Option is not available here.");
    Delay(2s);
    CursorSmall();
}

// The field's text starts at column 2, while x counts from the screen's edge: three blanks before
// the dots make x 5.
void ShowDxQuestion(std::string_view question, std::string_view field, int x) {
    SingleBox({1, 6, 14, 10}, Green);
    Write(2, 7, White, " DX STATION ");
    Write(2, 8, Yellow, question);
    Write(2, 9, field);
    AwaitTypingAt(x, 9);
}

}  // namespace zuv
