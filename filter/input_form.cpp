/*
 * Collects the filter's inputs at the console and turns them into a design. The centre frequency
 * is asked once; the questions after it are asked again as a group until `ComputeDesign` accepts
 * the answers together. `Ask` repeats a single question until its own check passes. A check may
 * read earlier answers, so the questions have to be asked in table order.
 */
#include "filter/input_form.h"

#include "console/screen.h"
#include "console/write.h"
#include "filter/wording.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"

namespace zuv::filter {
namespace {

constexpr Real kLowestFrequency = 50;  // MHz
constexpr Real kThickestRod = 30;      // mm

struct Question {
    int row;
    int blanks;  ///< cleared before each attempt
    std::string_view prompt;
    Real Inputs::*answer;
    bool (*Accepts)(const Inputs& so_far);
};

constexpr Question kCentreQuestion = {
    3, 42, "Filter Design Centre Frequency (MHz) ", &Inputs::CentreFrequency,
    [](const Inputs& in) { return in.CentreFrequency >= kLowestFrequency; }};

// The order counts: bandwidth is checked against the centre, the -40dB point against both, and the
// box against the rod. With a centre of 145 and a bandwidth of 2, a -40dB point of 146 is refused
// (1 > 2 fails) and 148 is taken.
constexpr Question kShapeQuestions[] = {
    {4, 42, "Design Bandwidth      (-3dB in MHz))  ", &Inputs::Bandwidth,
     [](const Inputs& in) { return in.Bandwidth > 0 && in.Bandwidth < in.CentreFrequency; }},
    {5, 42, "Design Frequency  -40dB  Point (MHz) ", &Inputs::Frequency40,
     [](const Inputs& in) { return Abs(in.CentreFrequency - in.Frequency40) > in.Bandwidth; }},
    {7, 29, "Diameter of Rod (mm)     ", &Inputs::RodDiameter,
     [](const Inputs& in) { return in.RodDiameter > 0 && in.RodDiameter <= kThickestRod; }},
    {8, 29, "Depth of Filter Box (mm) ", &Inputs::BoxDepth,
     [](const Inputs& in) { return in.BoxDepth > in.RodDiameter; }},
};

void Ask(const Question& question, Inputs& inputs) {
    while (true) {
        Write(1, question.row, Yellow, Blanks(question.blanks));
        Write(1, question.row, question.prompt, LightRed);
        if (const std::optional<Real> number = ParseReal(ReadLine())) {
            // Stored before it is checked, because `Accepts` reads it out of `inputs`. A refused
            // number stays there until the next attempt overwrites it.
            inputs.*question.answer = *number;
            if (question.Accepts(inputs)) return;
        }
        Bell();
    }
}

}  // namespace

Design AskForDesign() {
    ClrScr();
    CursorSmall();
    Write(1, 1, Green, kTitle, Blanks(21), "Version 1:02");
    Inputs inputs;
    Ask(kCentreQuestion, inputs);
    while (true) {
        for (const Question& question : kShapeQuestions) {
            Ask(question, inputs);
        }
        if (const std::optional<Design> design = ComputeDesign(inputs)) return *design;

        // Any of these answers may be the one to change, and a narrower band always helps.
        Bell();
        // Row 3 is left alone, since the centre frequency keeps its answer.
        for (const Question& question : kShapeQuestions) {
            Write(1, question.row, Blanks(kColumns));
        }
    }
}

}  // namespace zuv::filter
