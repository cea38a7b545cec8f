#include "platform/host/window.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <vector>

#include "platform/host/host_front_end.h"
#include "platform/host/keyboard_grab.h"
#include "platform/host/picture.h"
#include "platform/host/poll.h"
#include "platform/host/window_keys.h"

namespace zuv {
namespace {

constexpr Duration kBlinkTime = 300ms;
constexpr int kLargestOpeningScale = 2;
constexpr std::string_view kCtrlC = "\x03";

/// The library's names for the displays that the environment offers. Left to itself it would fall
/// back on one that nobody can see.
std::string OfferedDisplays() {
    const auto offer = [](const char* setting, const char* driver) {
        const char* value = std::getenv(setting);
        return std::string(value != nullptr && *value != '\0' ? driver : "");
    };
    return offer("DISPLAY", "x11,") + offer("WAYLAND_DISPLAY", "wayland");
}

int OpeningScale() {
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    return std::clamp(std::min(desktop.w / kPageWidth, desktop.h / kPageHeight), 1,
                      kLargestOpeningScale);
}

/// The largest rectangle of the page's shape, in the middle of the surface.
SDL_Rect PlaceOfPage(const SDL_Surface& surface) {
    const int width = std::min(surface.w, surface.h * kPageWidth / kPageHeight);
    const int height = width * kPageHeight / kPageWidth;
    return {(surface.w - width) / 2, (surface.h - height) / 2, width, height};
}

/// For each run of rows in which two pages differ, the smallest rectangle that holds the changes.
std::vector<Rect> Differences(const Pixels& a, const Pixels& b) {
    std::vector<Rect> changes;
    for (int y = 0; y < kPageHeight; ++y) {
        const Colour* row_a = &a[y * kPageWidth];
        const Colour* row_b = &b[y * kPageWidth];
        if (std::memcmp(row_a, row_b, kPageWidth) == 0) continue;
        if (changes.empty() || changes.back().y2 < y - 1) changes.push_back({kPageWidth, y, -1, y});
        Rect& run = changes.back();
        for (int x = 0; x < kPageWidth; ++x) {
            if (row_a[x] != row_b[x]) run = {std::min(run.x1, x), run.y1, std::max(run.x2, x), y};
        }
    }
    return changes;
}

/// Draws `area` of the page, scaled, and returns the part of the surface that it covers.
SDL_Rect DrawScaled(const Pixels& pixels, Rect area, SDL_Surface& surface) {
    const SDL_Rect place = PlaceOfPage(surface);
    const auto scaled = [](int at, int to, int from) { return (at * to + from - 1) / from; };
    const int left = scaled(area.x1, place.w, kPageWidth);
    const int top = scaled(area.y1, place.h, kPageHeight);
    SDL_Rect covered{place.x + left, place.y + top, scaled(area.x2 + 1, place.w, kPageWidth) - left,
                     scaled(area.y2 + 1, place.h, kPageHeight) - top};

    std::vector<int> columns(covered.w);
    for (int x = 0; x < covered.w; ++x) {
        columns[x] = (left + x) * kPageWidth / place.w;
    }
    std::vector<std::uint32_t> colours(covered.w);
    for (int y = 0; y < covered.h; ++y) {
        const Colour* row = &pixels[(top + y) * kPageHeight / place.h * kPageWidth];
        for (int x = 0; x < covered.w; ++x) {
            colours[x] = kPalette[static_cast<int>(row[columns[x]]) % kColourCount];
        }
        auto* target = static_cast<std::uint8_t*>(surface.pixels) +
                       (covered.y + y) * surface.pitch + covered.x * surface.format->BytesPerPixel;
        SDL_ConvertPixels(covered.w, 1, SDL_PIXELFORMAT_RGB888, colours.data(), covered.w * 4,
                          surface.format->format, target, surface.pitch);
    }
    return covered;
}

class DesktopWindow : public HostFrontEnd {
public:
    explicit DesktopWindow(SDL_Window* window) : window_(window) {}
    /// The window itself ends with the process. The library may still have a wake-up call on its
    /// way to it, and X ends a program that calls a destroyed window.
    ~DesktopWindow() override { SDL_HideWindow(window_); }

    Adapter DisplayAdapter() const override { return Adapter::Vga; }

    void Show(const Display& display) override {
        grab_.Want(display.graphics.shown);
        Present(display.graphics.shown ? display.graphics.pixels : PixelsOf(display.text));
    }

private:
    const Pixels& PixelsOf(const TextPage& page) {
        const TextPicture picture(page, Uptime() / kBlinkTime % 2 == 0);
        picture.Draw(text_pixels_, text_picture_ ? &*text_picture_ : nullptr);
        text_picture_ = picture;
        return text_pixels_;
    }

    void Present(const Pixels& pixels) {
        const std::vector<Rect> changes =
            stale_ ? std::vector{Rect{0, 0, kPageWidth - 1, kPageHeight - 1}}
                   : Differences(pixels, shown_);
        SDL_Surface* surface = changes.empty() ? nullptr : SDL_GetWindowSurface(window_);
        if (surface == nullptr) return;
        if (stale_) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        std::vector<SDL_Rect> covered;
        covered.reserve(changes.size());
        for (const Rect& change : changes) {
            covered.push_back(DrawScaled(pixels, change, *surface));
        }
        if (stale_) covered = {surface->clip_rect};
        SDL_UpdateWindowSurfaceRects(window_, covered.data(), static_cast<int>(covered.size()));
        shown_ = pixels;
        stale_ = false;
    }

    void AwaitInput(Duration limit, Awaiting what, KeyInput& keys) override {
        // The library's waits count whole milliseconds; a delay must be finer than that.
        const bool by_library = what == Awaiting::Key && limit >= 1ms;
        if (!by_library && limit > Duration::zero()) Sleep(limit);
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, by_library ? static_cast<int>(limit / 1ms) : 0) == 0) {
            return;
        }
        do {
            const std::string typed = Handle(event);
            if (typed == kCtrlC) throw Interrupted{SIGINT};
            AddKeys(keys, typed);
        } while (SDL_PollEvent(&event) != 0);
    }

    /// Returns the key bytes that the event stands for.
    std::string Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: throw Interrupted{};
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) grab_.TakeBack();
                stale_ = true;
                return {};
            case SDL_KEYDOWN:
                in_command_ = IsCommand(event.key.keysym);
                if (grab_.IsForDesktop(event.key.keysym, Uptime())) return {};
                return KeyOfPress(event.key.keysym);
            case SDL_TEXTINPUT: return in_command_ ? "" : KeysOfText(event.text.text);
            default: return {};
        }
    }

    void RingTerminal() override {
        if (isatty(STDERR_FILENO) != 0 && Poll(STDERR_FILENO, POLLOUT, Duration::zero())) {
            std::fputc('\a', stderr);
        }
    }

    SDL_Window* window_;
    KeyboardGrab grab_{window_};
    std::optional<TextPicture> text_picture_;
    Pixels text_pixels_{};
    Pixels shown_{};
    bool stale_ = true;        ///< the window no longer holds `shown_`
    bool in_command_ = false;  ///< the latest key press was one, so its text is not typed
};

}  // namespace

#ifdef __SANITIZE_ADDRESS__
// The video library connects to the desktop's message bus, whose client library keeps a buffer to
// the end of the process that no pointer leads to. Without these, a sanitized build would fail
// every run that so much as looks for a display, and would add its tally to what it says.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1.so\n";
}
extern "C" const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0";
}
#endif

std::unique_ptr<FrontEnd> OpenDesktopWindow(const char* title) {
    const std::string displays = OfferedDisplays();
    if (displays.empty()) return nullptr;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, displays.c_str());
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    // X takes plain pixels, which spares loading a 3D driver.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    const int scale = OpeningScale();
    SDL_Window* window =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kPageWidth * scale,
                         kPageHeight * scale, SDL_WINDOW_RESIZABLE);
    if (window == nullptr) return nullptr;
    SDL_SetWindowMinimumSize(window, kPageWidth, kPageHeight);
    return std::make_unique<DesktopWindow>(window);
}

}  // namespace zuv
