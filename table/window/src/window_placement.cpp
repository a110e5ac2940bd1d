#include "zx/table/window_placement.h"

#include <zx/registry.h>
#include <zx/settings/settings.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace zx::table {

namespace {

constexpr const char* LeftName = "Window Left";
constexpr const char* TopName = "Window Top";
constexpr const char* WidthName = "Window Width";
constexpr const char* HeightName = "Window Height";
constexpr const char* MaximizedName = "Window Maximized";
// A kept window must show at least this much of itself on one screen.
constexpr int MinVisible = 100;
// Larger than any screen is a damaged value, not a window.
constexpr int MaxSide = 32768;

std::shared_ptr<reg::RegistryStore> StoreOrUser(const std::shared_ptr<reg::RegistryStore>& store)
{
    return store ? store : reg::RegistryStore::user();
}

} // namespace

std::optional<TWindowPlacement> LoadWindowPlacement(reg::RegistryStore& store)
{
    const std::string key(SettingsKey);
    const auto left = store.getDword(key, LeftName), top = store.getDword(key, TopName);
    const auto width = store.getDword(key, WidthName), height = store.getDword(key, HeightName);
    if (!left || !top || !width || !height) return std::nullopt;
    // Positions left of or above the primary screen are negative.
    const int x = static_cast<std::int32_t>(*left), y = static_cast<std::int32_t>(*top);
    if (*width == 0 || *height == 0 || *width > MaxSide || *height > MaxSide) return std::nullopt;
    if (std::abs(x) > MaxSide || std::abs(y) > MaxSide) return std::nullopt;
    TWindowPlacement placement;
    placement.Normal = QRect(x, y, static_cast<int>(*width), static_cast<int>(*height));
    placement.Maximized = store.getDword(key, MaximizedName).value_or(0) != 0;
    return placement;
}

bool SaveWindowPlacement(const TWindowPlacement& placement, const std::shared_ptr<reg::RegistryStore>& store)
{
    reg::RegistryBatch batch(store);
    reg::RegistryStore& s = *batch.store();
    const std::string key(SettingsKey);
    const QRect& r = placement.Normal;
    s.setDword(key, LeftName, static_cast<std::uint32_t>(r.x()));
    s.setDword(key, TopName, static_cast<std::uint32_t>(r.y()));
    s.setDword(key, WidthName, static_cast<std::uint32_t>(std::max(0, r.width())));
    s.setDword(key, HeightName, static_cast<std::uint32_t>(std::max(0, r.height())));
    s.setDword(key, MaximizedName, placement.Maximized ? 1 : 0);
    return batch.commit();
}

QRect DefaultWindowRect(const QRect& available)
{
    QRect r(0, 0, available.width() * 4 / 5, available.height() * 4 / 5);
    r.moveCenter(available.center());
    return r;
}

QRect ChooseWindowRect(const std::optional<QRect>& kept, const QList<QRect>& screens, const QRect& primary)
{
    if (kept && !kept->isEmpty())
        for (const QRect& screen : screens) {
            const QRect shown = screen.intersected(*kept);
            if (shown.width() >= std::min(MinVisible, kept->width())
                && shown.height() >= std::min(MinVisible, kept->height()))
                return *kept;
        }
    return DefaultWindowRect(primary);
}

bool RestoreWindowPlacement(QWidget& window, const std::shared_ptr<reg::RegistryStore>& store)
{
    const std::optional<TWindowPlacement> kept = LoadWindowPlacement(*StoreOrUser(store));
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) screens.push_back(screen->availableGeometry());
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return false;
    QRect r = ChooseWindowRect(
        kept ? std::optional<QRect>(kept->Normal) : std::nullopt, screens, primary->availableGeometry());
    // Never below the window's own minimum.
    r.setSize(r.size().expandedTo(window.minimumSize()));
    window.setGeometry(r);
    return kept && kept->Maximized && r == kept->Normal;
}

bool KeepWindowPlacement(const QWidget& window, const std::shared_ptr<reg::RegistryStore>& store)
{
    // The size it goes back to from maximised, where it was before.
    const QRect normal = window.isMaximized() || window.isFullScreen() ? window.normalGeometry() : window.geometry();
    return SaveWindowPlacement({normal, window.isMaximized()}, StoreOrUser(store));
}

} // namespace zx::table
