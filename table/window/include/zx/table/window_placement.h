// Where the main window opens: as the player left it (size, position and
// maximised state, kept in the settings and saved with them), or, the first
// time and when the kept place is on no screen now, at about 80 % of the
// screen's available area, centred.
#pragma once

#include <QList>
#include <QRect>

#include <optional>

class QWidget;

namespace zx {
class TCurrentSettings;
struct TSettings;
} // namespace zx

namespace zx::table {

struct TWindowPlacement {
    QRect Normal; // the client area when not maximised, in screen pixels
    bool Maximized = false;
    friend bool operator==(const TWindowPlacement&, const TWindowPlacement&) = default;
};

// The placement the settings keep; none when it was never kept or is damaged.
std::optional<TWindowPlacement> KeptWindowPlacement(const TSettings& settings);
// Puts Placement into the settings' window values.
void SetKeptWindowPlacement(TSettings& settings, const TWindowPlacement& placement);

// The default client area on a screen of this available area.
QRect DefaultWindowRect(const QRect& available);
// The client area to open with: the kept one when enough of it lies on one
// of the screens (their available areas), else the default on Primary.
QRect ChooseWindowRect(const std::optional<QRect>& kept, const QList<QRect>& screens, const QRect& primary);

// Puts the window where the settings say it was left (before it is shown);
// answers whether it is to be shown maximised.
bool RestoreWindowPlacement(QWidget& window, const TSettings& settings);
// Writes the window's placement into the current settings: the next save of
// the settings keeps it, in the same write as everything else.
void KeepWindowPlacement(const QWidget& window, TCurrentSettings& settings);

} // namespace zx::table
