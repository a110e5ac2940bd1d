// Where the main window opens: as the player left it (size, position and
// maximised state, kept in the registry beside the other settings), or, the
// first time and when the kept place is on no screen now, at about 80 % of
// the screen's available area, centred.
#pragma once

#include <QList>
#include <QRect>

#include <memory>
#include <optional>

class QWidget;

namespace zx::reg {
class RegistryStore;
}

namespace zx::table {

struct TWindowPlacement {
    QRect Normal; // the client area when not maximised, in screen pixels
    bool Maximized = false;
    friend bool operator==(const TWindowPlacement&, const TWindowPlacement&) = default;
};

// The kept placement; none when it was never kept or is damaged.
std::optional<TWindowPlacement> LoadWindowPlacement(reg::RegistryStore& store);
bool SaveWindowPlacement(const TWindowPlacement& placement, const std::shared_ptr<reg::RegistryStore>& store);

// The default client area on a screen of this available area.
QRect DefaultWindowRect(const QRect& available);
// The client area to open with: the kept one when enough of it lies on one
// of the screens (their available areas), else the default on Primary.
QRect ChooseWindowRect(const std::optional<QRect>& kept, const QList<QRect>& screens, const QRect& primary);

// Puts the window where it was left (before it is shown); answers whether
// it is to be shown maximised.
bool RestoreWindowPlacement(QWidget& window, const std::shared_ptr<reg::RegistryStore>& store = nullptr);
// Keeps the window's placement; false when it could not be written.
bool KeepWindowPlacement(const QWidget& window, const std::shared_ptr<reg::RegistryStore>& store = nullptr);

} // namespace zx::table
