/*
 * Redraws the date and time from a single clock reading, so that both lines show the same moment;
 * clearing the box first removes the previous digits.
 */
#include "tracker/graph/date_box.h"

#include "console/clock_line.h"
#include "console/write.h"
#include "platform/graphics/text.h"
#include "real/text.h"

namespace zuv::tracker {

void ShowDateTime() {
    const DateTime now = Now();
    ClearArea(kDateTimeBox);
    DrawText({520, 10}, Anchor::Top,
             Join(Whole(now.day), ' ', ScreenDate(now.month).substr(0, 3), ' ', Whole(now.year)),
             Cyan);
    DrawText({522, 25}, Anchor::Top,
             Join(Whole(now.hour), ':', ZeroPadded(now.minute, 2), ':', ZeroPadded(now.second, 2)),
             Cyan);
}

}  // namespace zuv::tracker
