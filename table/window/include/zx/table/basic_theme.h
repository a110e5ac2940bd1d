// The table's themes on the settings: background, card faces and card back
// loaded into the shared pictures, with the program's own random choices
// among the catalogues. A fuller theme store plugs in through the same
// IThemeService.
#pragma once

#include "zx/table/pictures.h"
#include "zx/table/services.h"

#include <zx/settings/background.h>
#include <zx/settings/current_settings.h>
#include <zx/settings/theme_catalog.h>

#include <QSize>

#include <cstdint>
#include <functional>

namespace zx::ui {
class TResourceModule;
}

class QPainter;

namespace zx::table {

class TBasicTheme : public IThemeService {
public:
    // ClientSize: the main window's client size, empty while it is created.
    // The theme follows Settings; its random choices are committed to it.
    TBasicTheme(TPictureTable& pictures, const ui::TResourceModule& module, TCurrentSettings& settings,
        std::function<QSize()> clientSize);

    // Each makes its random choice when that is on, and reports whether the
    // picture changed. A background whose picture the module lacks is drawn
    // as its plain colour; missing card pictures throw ui::EResourceError.
    bool ApplyBackground() override;
    bool ApplyCards() override;
    bool ApplyDecks() override;

    // Takes the table's Size and the current settings for the background
    // (resize), loading the background's tile when it is a picture; nothing
    // when they are already these.
    void Recompose(QSize size);
    // Paints the background where it meets Area of the table (a paint event).
    void PaintBackground(QPainter& painter, const QRect& area) const;
    // The table size the background was last taken for; empty before the
    // window is shown.
    QSize BackgroundSize() const { return FComposed.Size; }
    // True while the theme commits a random pick of its own to the settings.
    bool Picking() const { return FPicking; }

    TThemeRandom Random;

private:
    template <class TEdit> void Pick(TEdit edit)
    {
        FPicking = true;
        FSettings.Change(edit);
        FPicking = false;
    }

    TPictureTable& FPictures;
    const ui::TResourceModule& FModule;
    TCurrentSettings& FSettings;
    std::function<QSize()> FClientSize;
    bool FPicking = false;
    // What was applied last; the first application always differs.
    int FLastBackgroundId = -1;
    std::int64_t FLastBackgroundColor = -10;
    int FLastFade = -1;
    int FLastCardsId = -1;
    int FLastDecksId = -1;
    struct TComposed {
        int Id = -1;
        std::uint32_t Color = 0;
        bool Fade = false;
        QSize Size;
        bool operator==(const TComposed&) const = default;
    } FComposed;
};

} // namespace zx::table
