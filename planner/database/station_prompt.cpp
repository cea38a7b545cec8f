/*
 * Reads a call or a record number key by key and, for a selection, repeats the question until a
 * station is found or the prompt is left. The question is drawn anew before each key, either in
 * the small box or under the list. Turning a page moves the prompt from the box to the list for
 * the rest of its life.
 */
#include "planner/database/station_prompt.h"

#include "astro/forms/locator_entry.h"
#include "console/keys.h"
#include "console/screen.h"
#include "console/write.h"

namespace zuv::planner {
namespace {

void SayNotFoundInBox() {
    CursorOff();
    Write(2, 9, Yellow, " Not Found! ");
    Delay(1s);
}

}  // namespace

std::optional<std::string> StationPrompt::PageSelect() {
    std::string S;
    // A text that reaches the full call length is returned at once, without Enter.
    while (Length(S) < kCallLength) {
        Show(S);
        const Keystroke key = InKey();
        switch (key.Key) {
            case CarriageReturn: return S;
            case EscapeKey: return std::nullopt;
            // To the caller this looks like Esc, though EnterLocator may already have selected a
            // DX station.
            case F3: EnterLocator(); return std::nullopt;
            case F4: HOMEDATA(setup_); return std::nullopt;
            case PgUp:
            case PgDn:
                TurnPage(database_, key.Key == PgUp ? -1 : +1);
                place_ = Place::UnderList;
                break;
            case BackSpaceKey:
                if (!S.empty()) S.pop_back();
                break;
            default:
                if (key.IsPrintable()) S += key.Letter();
        }
    }
    return S;
}

const Member* StationPrompt::SelectStation() {
    while (const std::optional<std::string> S = PageSelect()) {
        if (const Member* found = database_.Find(*S)) return found;
        if (place_ == Place::InBox) {
            SayNotFoundInBox();
            box_field_ = " ..         ";
        } else {
            SayNotFound(*S);
        }
    }
    return nullptr;
}

void StationPrompt::Show(std::string_view S) const {
    if (place_ == Place::InBox) {
        ShowDxQuestion(" DXCC Prefix", box_field_, 3);
    } else {
        ListRecords(database_, purpose_);
    }
    Write(S);
}

void StationPrompt::EnterLocator() const {
    // A locator would set the DX station, which is not what these two purposes ask for.
    if (purpose_ == Purpose::SelectHome || purpose_ == Purpose::Change) {
        RefuseGridSquare();
        return;
    }
    const LocatorPrompt prompt =
        place_ == Place::InBox ? LocatorPrompt::RealTimeDisplay : LocatorPrompt::StationList;
    if (const std::optional<Station> typed = GridSquareCalc(prompt)) dx_.Select(*typed);
}

}  // namespace zuv::planner
