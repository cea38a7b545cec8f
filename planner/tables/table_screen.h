#pragma once

#include "planner/tables/layout.h"

namespace zuv::planner {

enum class AtPause { Continue, Scroll, Leave };
enum class AtCompletion { NextDay, PreviousDay, Leave };

/// The frame of a running table, the rows that fill it and the prompts below it.
class TableScreen {
public:
    /// Draws the empty frame.
    explicit TableScreen(const Layout& layout);

    /// Goes back to the empty frame.
    void Clear();

    void Add(const Row& row) { DrawRow(layout_, COUNT++, row); }
    bool IsFull() const { return COUNT > kLastBodyRow; }

    void ShowCalculating() const;

    /// These sound a tone, prompt and wait for one of the keys offered.
    AtPause Pause() const;
    AtCompletion Completed_Calc() const;

private:
    /// Blanks the rows under the frame.
    static void ClearPrompts();

    const Layout& layout_;
    screens empty_frame_;
    int COUNT;  ///< the screen row that is filled next
};

}  // namespace zuv::planner
