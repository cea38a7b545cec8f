#include "filter/designer.h"

#include "console/alerts.h"
#include "console/keys.h"
#include "console/screen.h"
#include "console/write.h"
#include "filter/design_screen.h"
#include "filter/input_form.h"
#include "filter/printout.h"

namespace zuv::filter {
namespace {

void ShowKeyLine() {
    CursorOff();
    Write(1, 25, Hint("Another Design"), Key(" [Any Key]"));
    Write(35, 25, Hint("Print Design"), Key(" [P]"));
    Write(60, 25, Hint("Exit to DOS"), Key(" [Escape]"));
    TextColor(Yellow);
}

/// Prints the design as often as it is asked for; true when the key after that asks for another.
bool AnswerKeyLine(const Design& design) {
    Keystroke stroke = InKey();
    for (; stroke.Letter() == 'P'; stroke = InKey()) {
        if (!PrintDesign(design)) ShowNotice("Turn Printer On!!");
    }
    return stroke.Key != EscapeKey;
}

}  // namespace

void RunDesigner() {
    for (bool another = true; another;) {
        const Design design = AskForDesign();
        ShowDesign(design);
        ShowKeyLine();
        another = AnswerKeyLine(design);
    }
    ClrScr();
}

}  // namespace zuv::filter
