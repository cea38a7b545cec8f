/*
 * Runs the screen side of a table: it draws the frame once, keeps a copy, and goes back to that
 * copy for each new screenful. COUNT moves down as rows are added and returns to the first body
 * row on Clear. The prompts below the frame hold the program until an offered key is pressed.
 */
#include "planner/tables/table_screen.h"

#include "console/alerts.h"
#include "console/keys.h"
#include "console/write.h"

namespace zuv::planner {
namespace {

constexpr int kPromptRow = 24;

template <class Answer>
struct Choice {
    char key;
    Answer answer;
};

// Keys that are not offered are ignored, and there is no time limit.
template <class Answer>
Answer AwaitChoice(std::initializer_list<Choice<Answer>> choices) {
    while (true) {
        const char letter = InKey().Letter();
        for (const auto& [key, answer] : choices) {
            if (key == letter) return answer;
        }
    }
}

}  // namespace

// Keeps a reference to the layout, which must outlive this object.
TableScreen::TableScreen(const Layout& layout) : layout_(layout), COUNT(layout.FirstBodyRow()) {
    CursorOff();
    DrawFrame(layout_);
    // Taken before any heading is written, so after Clear the heading must be written again.
    ReadScr(empty_frame_);
}

void TableScreen::Clear() {
    WriteScr(empty_frame_);
    COUNT = layout_.FirstBodyRow();
}

void TableScreen::ShowCalculating() const {
    if (layout_.status) XYstring(layout_.status->x, layout_.status->y, "Calculating", LightGrey);
}

AtPause TableScreen::Pause() const {
    ClearPrompts();
    Beep();
    Write(5, kPromptRow, Key("[Space]"), Hint(" Continue with Pause ... "), Key("[S]"),
          Hint(" Continuous Scroll ... "), Key("[Esc]"), Hint(" Menu "));
    return AwaitChoice<AtPause>(
        {{' ', AtPause::Continue}, {'S', AtPause::Scroll}, {kEscape, AtPause::Leave}});
}

AtCompletion TableScreen::Completed_Calc() const {
    const CompletionPlaces& x = layout_.completion;
    ClearPrompts();
    Write(x.completed, kPromptRow, LightRed, "Completed ... ");
    Beep();
    Write(x.escape, kPromptRow, Key("[Esc]"), Hint(" Return to Menu"));
    Write(x.add_a_day, kPromptRow, Key("[+ -] "), Hint("Add or Subtract a Day "));
    const auto answer = AwaitChoice<AtCompletion>({{'+', AtCompletion::NextDay},
                                                   {'-', AtCompletion::PreviousDay},
                                                   {kEscape, AtCompletion::Leave}});
    // Pause, by contrast, leaves its prompt standing.
    ClearPrompts();
    return answer;
}

void TableScreen::ClearPrompts() {
    for (int y = kPromptRow; y <= kRows; ++y) {
        XYstring(1, y, Blanks(kColumns), Yellow);
    }
}

}  // namespace zuv::planner
