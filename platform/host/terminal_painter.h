#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/text_page.h"

namespace zuv {

/// Draws text pages on a terminal from its description. It keeps what each cell of the terminal is
/// known to show, and sends only what turns that into the next page, as briefly as the description
/// allows: blanks to the end of a row are erased, the cursor takes the shortest move, a look
/// changes only in what differs. Another program may write to the terminal between two pages, so
/// each page starts from an absolute move and a plain look, and a screen begun anew that changes
/// more than a row's worth of cells is drawn on a cleared screen, which puts right what the other
/// wrote. A clear leaves the terminal's modes as they were, so with it go, where the description
/// has them, the whole screen as the scroll region, the end of origin mode, the letters in place of
/// line drawing and the end of insert mode; and the cursor's shape is sent again once the page is
/// drawn.
class TerminalPainter {
public:
    /// Reads the description that setupterm has chosen.
    TerminalPainter();

    /// How many of the sixteen foregrounds have a colour of their own; 0 without colours.
    int Foregrounds() const { return foregrounds_; }

    /// What makes the characters that follow plain, as the terminal's own.
    const std::string& Plain() const { return plain_; }

    /// Takes the terminal as `height` rows by `width` columns, with nothing known of its screen, so
    /// that the next page is drawn whole on a clear screen, with the scroll region and the modes
    /// that go with every clear.
    void Resize(int height, int width);

    /// The sequences that set up the terminal's modes once the screen is entered. A clear that
    /// resets the terminal turns them off, so they are sent again after it.
    void KeepModes(std::string modes) { kept_modes_ = std::move(modes); }

    /// Whether the terminal was last taken at this size.
    bool HasSize(int height, int width) const { return height == rows_ && width == columns_; }

    /// What draws `page` over what the terminal shows, as far as it has room for it.
    std::string Painted(const TextPage& page);

private:
    struct Place {
        int x;
        int y;
        bool operator==(const Place&) const = default;
    };

    /// What one cell of the terminal is known to show.
    struct Seen {
        enum class Kind : std::uint8_t { Unknown, Written, Erased };
        Kind kind = Kind::Unknown;
        ScreenChars cell;  ///< as written; of an erased cell, only the background counts
    };
    using Row = std::array<Seen, kColumns>;
    using Screen = std::array<Row, kRows>;

    /// What has been sent, and where that leaves the terminal.
    struct Pen {
        std::string out;
        std::optional<Place> cursor;  ///< when it is certain
        std::optional<Attribute> look;
        bool plain = false;    ///< the look is the terminal's own
        bool cleared = false;  ///< the screen has been cleared, and the cursor's shape is unknown
    };

    /// A look as the modes that only plain turns off, and the colours that replace each other.
    struct Look {
        unsigned modes = 0;
        std::string foreground;
        std::string background;
    };

    enum class Margin { Direct, Switched, Inserted, Left };

    /// A sequence with parameters, filled in once for each pair of them within its counts.
    class Filler {
    public:
        Filler() = default;
        Filler(std::string pattern, int firsts, int seconds = 1);

        bool Missing() const { return pattern_.empty(); }
        std::string operator()(int first, int second = 0) const;

    private:
        std::string pattern_;
        int seconds_ = 1;
        mutable std::vector<std::string> filled_;  ///< empty where not yet asked for
    };

    static std::optional<std::string> Shortest(int distance, const std::string& step,
                                               const Filler& by, const Filler& to, int place);
    const std::string& Glyph(char code) const { return glyphs_[static_cast<unsigned char>(code)]; }

    void TakeTheLooks();
    void TakeTheMoves();
    void TakeTheMargin();

    bool Alike(Attribute one, Attribute other, bool blank) const;
    bool Shows(const Seen& seen, ScreenChars wanted) const;
    std::optional<Colour> ErasedColour(std::optional<Attribute> look, bool whole_screen) const;
    Attribute OnBackground(std::optional<Attribute> look, Colour background) const;

    TextPage WithNotice(const TextPage& page) const;
    Pen Drawn(const TextPage& page);
    int Differing(const TextPage& page) const;
    void Clear(Pen& pen, Screen& known, const TextPage& page) const;
    std::string PutRight(const std::string& sent) const;
    void Reset(Pen& pen) const;
    void DrawRows(Pen& pen, Screen& known, const TextPage& page) const;
    void DrawRow(Pen& pen, Row& row, const TextPage& page, int y) const;
    int ErasableTail(const TextPage& page, int y) const;
    void Write(Pen& pen, Row& row, const TextPage& page, int y, int erase_from) const;
    void EraseRest(Pen& pen, Row& row, const TextPage& page, Place place) const;
    int Put(Pen& pen, Row& row, const TextPage& page, Place place) const;
    void PutCorner(Pen& pen, Row& row, const TextPage& page) const;
    void MoveTo(Pen& pen, Row& row, const TextPage& page, Place place) const;
    std::string Moved(std::optional<Place> from, Place to) const;
    void SetLook(Pen& pen, Attribute look) const;
    std::string CursorLook(CursorShape shape) const;
    int Width() const;
    int Height() const;

    Filler move_;  ///< the cursor to a row and a column, both from 0
    std::string region_;
    std::string clear_;
    std::string end_insert_;
    std::string end_origin_;                   ///< origin mode, as the resets end it
    std::vector<std::string> to_the_letters_;  ///< from the line-drawing set, each way
    bool clear_resets_ = false;                ///< the clear resets the whole terminal
    std::string erase_below_;
    std::string kept_modes_;
    std::string erase_line_;
    std::string plain_;
    std::string reverse_;
    std::string hide_;  ///< the cursor; missing where the terminal cannot
    std::string repeat_;
    std::size_t shortest_repeat_ = 0;   ///< how long a repeat of a character at least is
    std::array<std::string, 4> modes_;  ///< what turns on each of a look's modes
    unsigned shown_modes_ = 0;          ///< those that the terminal has
    int foregrounds_ = 0;
    std::array<Look, 256> looks_;          ///< for each attribute
    std::array<std::string, 256> glyphs_;  ///< each code in the terminal's encoding
    bool erases_in_colour_ = false;

    // Relative moves; each may be missing.
    std::string up_;
    std::string down_;
    std::string left_;
    std::string right_;
    Filler up_by_;
    Filler down_by_;
    Filler left_by_;
    Filler right_by_;
    Filler to_column_;
    Filler to_row_;
    std::string return_;

    Margin margin_ = Margin::Left;
    std::string corner_open_;  ///< around the character that the corner takes
    std::string corner_close_;

    int rows_ = 0;
    int columns_ = 0;
    bool must_clear_ = true;
    unsigned renewals_ = 0;  ///< of the page last drawn
    Screen known_{};
    std::optional<CursorShape> shape_;
};

}  // namespace zuv
