/*
 * Saves, loads and erases pictures of the plot area as files, with one extension for each group of
 * plots, through questions put to the user. A constant FileKind record carries what differs
 * between the groups, so a command settles the kind first, then a name, and only then touches a
 * file. The scales travel inside the picture as marked pixels: saving draws them before it grabs
 * the image, and loading reads them back once the image is on the screen.
 */
#include "tracker/graph/plot_files.h"

#include "console/write.h"
#include "platform/graphics/image.h"
#include "platform/graphics/text.h"
#include "tracker/graph/date_box.h"
#include "tracker/graph/file_dialogue.h"
#include "tracker/graph/scale_marks.h"
#include "tracker/graph/side_column.h"
#include "tracker/graph/status_line.h"

namespace zuv::tracker {
namespace {

constexpr std::size_t kRecordSize = 128;
constexpr int kShortestNewName = 3;
constexpr int kShortestOldName = 2;
constexpr int kListColumn = 580;

struct FileKind {
    // Includes the dot, since it is joined straight to a typed name and to the `*` of a search.
    std::string_view FileExtn;
    std::string_view FileMessage;
    std::string_view full_name;
    Colour colour;
    PlotKind plot;  ///< what a loaded file counts as
    Scale scale;
};

constexpr FileKind kReceiver{".REC", "Rx", "Receiver", Yellow, PlotKind::Receiver, Scale::Level};
constexpr FileKind kScan{".SCN", "Scan", "Scan", LightBlue, PlotKind::Scan, Scale::Scan};
constexpr FileKind kAzimuth{".AZM",        "Az", "Azimuth", LightGreen, PlotKind::AzimuthPlus,
                            Scale::Pattern};
constexpr FileKind kElevation{
    ".ELV", "El", "Elevation", LightMagenta, PlotKind::ElevationPlus, Scale::Pattern};
constexpr FileKind kEcho{".ECO", "Echo", "Echo", LightCyan, PlotKind::Echo, Scale::Level};

constexpr FileKind kKindsAsAsked[] = {kReceiver, kScan, kAzimuth, kElevation, kEcho};
constexpr FileKind kKindsAsListed[] = {kReceiver, kEcho, kScan, kAzimuth, kElevation};

std::optional<FileKind> KindOf(PlotKind plot) {
    // Both sides of a pattern share one kind: an AzimuthMinus plot is stored as .AZM and loads
    // again as AzimuthPlus, so the side is not kept. The table alone would miss the minus kinds.
    if (IsAzimuthPattern(plot)) return kAzimuth;
    if (IsElevationPattern(plot)) return kElevation;
    for (const FileKind& kind : kKindsAsAsked) {
        if (kind.plot == plot) return kind;
    }
    return std::nullopt;
}

/// A name too wide for the column goes without its extension, which its colour tells anyway.
std::string FittedName(const std::string& name) {
    const bool fits = kListColumn + TextWidth(name, kSmallFont) <= kPageWidth;
    return fits ? name : name.substr(0, name.rfind('.'));
}

/// Lists as many names as the column has room for.
void DisplayDirMenu() {
    constexpr int kLineHeight = 10;
    constexpr int kLastLine = 270;
    ClearSideColumn();
    DrawText({kListColumn, 0}, Anchor::TopLeft, "FILES", LightRed, kSmallFont);
    int y = kLineHeight;
    for (const FileKind& kind : kKindsAsListed) {
        for (const std::string& name : FindFiles(Join('*', kind.FileExtn))) {
            // Names stand on rows 10 to 270, 27 in all. The return leaves both loops, so the kinds
            // late in the list are the ones cut off.
            if (y > kLastLine) return;
            DrawText({kListColumn, y}, Anchor::TopLeft, FittedName(name), kind.colour, kSmallFont);
            y += kLineHeight;
        }
    }
}

/// Offers one kind after another.
std::optional<FileKind> AskKind(std::string_view lead) {
    for (const FileKind& kind : kKindsAsAsked) {
        const Keystroke answer = Ask(Join(lead, kind.full_name, " File? [Y/N]"), kind.colour);
        if (answer.Letter() == 'Y') return kind;
        // Escape gives up at once; another key that is not Y moves on to the next kind.
        if (answer.Key == EscapeKey) break;
    }
    return std::nullopt;
}

/// The name of a file that should exist, with its extension.
std::optional<std::string> AskOldName(const FileKind& kind) {
    const std::string name = AskName(Join(kind.FileMessage, " File Name ?"), kind.colour).name;
    if (Length(name) < kShortestOldName) return std::nullopt;
    return Join(name, kind.FileExtn);
}

bool StorePlot(const GraphState& graph) {
    const std::optional<FileKind> kind = KindOf(graph.GraphAzEl);
    if (!kind) return false;
    // The marks must be on the screen before GetImage takes the plot area, or the file would not
    // carry the present scales.
    SetScaleCode(graph);
    const NameEntry entry = AskName(Join("Save ", kind->FileMessage, " File Name ?"), kind->colour);
    if (entry.escaped || Length(entry.name) < kShortestNewName) return false;
    Bytes bytes = EncodeImage(GetImage(kPlotArea));
    // Adds at least one byte and at most a whole record: 300 bytes become 384, and so do 256.
    bytes.resize((bytes.size() / kRecordSize + 1) * kRecordSize);
    return ReplaceFile(Join(entry.name, kind->FileExtn), bytes) == IoResult::Ok;
}

/// Says so when the file is missing or holds no plot.
std::optional<SavedImage> ReadPlot(std::string_view name, Colour colour) {
    const FileContents file = ReadFile(name, ImageSize(kPlotArea));
    std::optional<SavedImage> image = DecodeImage(file.bytes, kPlotArea);
    if (!image) {
        RefuseFile(file.result == IoResult::NotFound ? kFileNotFound : "File is Faulty !", colour);
    }
    return image;
}

void ShowPlot(const SavedImage& image, std::string_view name, Mix mix) {
    // The date and the old name go first, because with Mix::Or their pixels would show through the
    // new picture.
    ClearArea(kDateTimeBox);
    ClearArea({80, 10, 185, 20});
    PutImage({kPlotArea.x1, kPlotArea.y1}, image, mix);
    // The picture covers this spot as well, so it is cleared again, now to the width of the new
    // name.
    ClearArea({80, 10, 80 + TextWidth(name), 20});
    DrawText({81, 11}, Anchor::TopLeft, name, Cyan);
}

void LoadPlot(const FileKind& kind, GraphState& graph) {
    // A file that cannot be shown brings the question back; only a name that is too short leaves
    // the loop without a plot.
    while (const std::optional<std::string> name = AskOldName(kind)) {
        const bool overlay = Ask("Overlay Screen Y/N ?", kind.colour).Letter() == 'Y';
        const std::optional<SavedImage> image = ReadPlot(*name, kind.colour);
        if (!image) continue;
        Delay(2s);
        // A plot on another decibel scale goes, and with it all that there was to overlay.
        const bool rescales = kind.scale != graph.ScreenSelect && kind.scale != Scale::Scan;
        ShowPlot(*image, *name, overlay && !rescales ? Mix::Or : Mix::Replace);
        graph.GraphAzEl = kind.plot;
        graph.ScreenSelect = kind.scale;
        graph.DSP = kind.scale != Scale::Pattern;
        if (!overlay) graph.GainCalculation = false;
        // Comes last, since it reads the marks out of the new picture and picks the axes by the
        // GraphAzEl and ScreenSelect set above.
        ReadScaleCode(graph);
        return;
    }
}

void ErasePlot(const FileKind& kind) {
    const std::optional<std::string> name = AskOldName(kind);
    if (name && Ask(Join("Delete ", *name, " Y/N ?"), kind.colour).Letter() == 'Y') {
        DeleteFile(*name, kind.colour);
    }
}

}  // namespace

void SaveFile(const GraphState& graph) {
    if (!StorePlot(graph)) ReportNothingSaved();
    ShowManualTrack();
}

void LoadFile(GraphState& graph) {
    DisplayDirMenu();
    if (const std::optional<FileKind> kind = AskKind("")) LoadPlot(*kind, graph);
    ClearSideColumn();
    ShowManualTrack();
}

void EraseFile() {
    DisplayDirMenu();
    if (const std::optional<FileKind> kind = AskKind("Erase ")) ErasePlot(*kind);
    ClearSideColumn();
    ShowManualTrack();
}

}  // namespace zuv::tracker
