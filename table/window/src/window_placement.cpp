/*
 * Saves the table window's normal rectangle and maximised flag into the settings and brings them
 * back at start. KeepWindowPlacement writes through SetKeptWindowPlacement. RestoreWindowPlacement
 * reads through KeptWindowPlacement, which drops the whole record if any one value is out of
 * range. ChooseWindowRect then keeps the rectangle only while some screen shows enough of it, and
 * otherwise falls back to a centred default on the primary screen. The restorer sets the geometry
 * itself and only tells the caller whether to maximise.
 */
#include "zx/table/window_placement.h"

#include <zx/settings/current_settings.h>
#include <zx/settings/settings.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace zx::table {

namespace {

// A kept window must show at least this much of itself on one screen.
constexpr int MinVisible = 100;

bool IsPosition(std::int32_t value)
{
    // Widening to 64 bits first keeps abs away from the minimum int32, whose magnitude has no
    // int32 value.
    return std::abs(static_cast<std::int64_t>(value)) <= MaxWindowSide;
}

bool IsSide(std::int32_t value)
{
    return value > 0 && value <= MaxWindowSide;
}

} // namespace

std::optional<TWindowPlacement> KeptWindowPlacement(const TSettings& s)
{
    // One value missing or damaged, and the rest tells no place.
    if (!IsPosition(s.gWindowLeft) || !IsPosition(s.gWindowTop) || !IsSide(s.gWindowWidth)
        || !IsSide(s.gWindowHeight))
        return std::nullopt;
    return TWindowPlacement {
        QRect(s.gWindowLeft, s.gWindowTop, s.gWindowWidth, s.gWindowHeight), s.gWindowMaximized};
}

void SetKeptWindowPlacement(TSettings& s, const TWindowPlacement& placement)
{
    const QRect& r = placement.Normal;
    s.gWindowLeft = r.x();
    s.gWindowTop = r.y();
    // A negative width or height is stored as 0, which IsSide rejects on reading, so such a record
    // comes back as no placement at all.
    s.gWindowWidth = std::max(0, r.width());
    s.gWindowHeight = std::max(0, r.height());
    s.gWindowMaximized = placement.Maximized;
}

QRect DefaultWindowRect(const QRect& available)
{
    // Four fifths of the available area in each direction, then centred on it: an area of 1920 ×
    // 1040 gives 1536 × 832.
    QRect r(0, 0, available.width() * 4 / 5, available.height() * 4 / 5);
    r.moveCenter(available.center());
    return r;
}

QRect ChooseWindowRect(const std::optional<QRect>& kept, const QList<QRect>& screens, const QRect& primary)
{
    if (kept && !kept->isEmpty())
        for (const QRect& screen : screens) {
            const QRect shown = screen.intersected(*kept);
            // A screen counts when it shows at least 100 pixels of each side, or the whole side
            // for a smaller window. An 800-wide window at x 1850 on a screen spanning 0 to 1920
            // shows only 70 there and fails on that screen.
            if (shown.width() >= std::min(MinVisible, kept->width())
                && shown.height() >= std::min(MinVisible, kept->height()))
                return *kept;
        }
    return DefaultWindowRect(primary);
}

bool RestoreWindowPlacement(QWidget& window, const TSettings& settings)
{
    const std::optional<TWindowPlacement> kept = KeptWindowPlacement(settings);
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) screens.push_back(screen->availableGeometry());
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return false;
    QRect r = ChooseWindowRect(
        kept ? std::optional<QRect>(kept->Normal) : std::nullopt, screens, primary->availableGeometry());
    // Never below the window's own minimum.
    r.setSize(r.size().expandedTo(window.minimumSize()));
    window.setGeometry(r);
    // Maximise only when the kept rectangle came through unchanged; a fallback to the default or a
    // growth to the minimum size makes it differ.
    return kept && kept->Maximized && r == kept->Normal;
}

void KeepWindowPlacement(const QWidget& window, TCurrentSettings& settings)
{
    // The size it goes back to from maximised, where it was before.
    const QRect normal = window.isMaximized() || window.isFullScreen() ? window.normalGeometry() : window.geometry();
    settings.Change([&](TSettings& s) { SetKeptWindowPlacement(s, {normal, window.isMaximized()}); });
}

} // namespace zx::table
