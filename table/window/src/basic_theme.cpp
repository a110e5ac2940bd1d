#include "zx/table/basic_theme.h"

#include <zx/ui/picture.h>
#include <zx/ui/resmodule.h>

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTheme, "zx.table.theme")

namespace zx::table {

TBasicTheme::TBasicTheme(TPictureTable& pictures, const ui::TResourceModule& module,
    TCurrentSettings& settings, std::function<QSize()> clientSize)
    : FPictures(pictures)
    , FModule(module)
    , FSettings(settings)
    , FClientSize(std::move(clientSize))
{
}

bool TBasicTheme::ApplyBackground()
{
    if (FSettings.Get().gRandomBackgrounds)
        Pick([this](TSettings& s) { PickRandomBackground(Random, s.gBackgroundId, s.gBackgroundColor); });
    const TSettings& s = FSettings.Get();
    // Fading changes only plain colours; the preferences may change it alone.
    const int fade = s.gBackgroundId == 0 ? int(s.gFadeBackground) : FLastFade;
    if (s.gBackgroundId == FLastBackgroundId
        && static_cast<std::int64_t>(s.gBackgroundColor) == FLastBackgroundColor && fade == FLastFade)
        return false;
    FLastBackgroundId = s.gBackgroundId;
    FLastBackgroundColor = s.gBackgroundColor;
    FLastFade = fade;
    // Before the window is shown its first resize takes the real size.
    const QSize size = FClientSize ? FClientSize() : QSize();
    if (!size.isEmpty()) Recompose(size);
    return true;
}

void TBasicTheme::Recompose(QSize size)
{
    const TSettings& s = FSettings.Get();
    const TComposed wanted {s.gBackgroundId, s.gBackgroundColor, s.gFadeBackground, size};
    if (wanted == FComposed) return;
    // Only the tile is kept: the paint events draw the table from it (or
    // from the colour), so no picture of the window's size stays in memory.
    ui::TPicture tile;
    if (s.gBackgroundId != 0 && wanted.Id == FComposed.Id && !FPictures.Get(picBackground).IsEmpty()) {
        tile = FPictures.Get(picBackground);
    } else if (s.gBackgroundId != 0) {
        try {
            ui::TPicture loaded;
            ui::LoadPicture(FModule, loaded, s.gBackgroundId, 0);
            // A HiDPI screen tiles the 2x variant (ratio 2) where there is one.
            tile.Image = ScreenRatio() <= 1 || loaded.HiRes().isNull() ? loaded.Image : loaded.HiRes();
        } catch (const ui::EResourceError& e) {
            // A damaged setting must not stop the table (this also runs on resize).
            qCWarning(lcTheme) << "background" << s.gBackgroundId
                               << "unavailable, using its colour:" << e.Message();
        }
    }
    FComposed = wanted;
    FPictures.Set(picBackground, std::move(tile));
}

void TBasicTheme::PaintBackground(QPainter& painter, const QRect& area) const
{
    const QImage& tile = FPictures.Get(picBackground).Image;
    // A picture that could not be read is drawn as its colour.
    zx::PaintBackground(painter, tile, FComposed.Color, FComposed.Fade, FComposed.Size, area);
}

bool TBasicTheme::ApplyCards()
{
    if (FSettings.Get().gRandomCards)
        Pick([this](TSettings& s) { PickRandomCards(Random, s.gCardsId); });
    const std::int32_t cardsId = FSettings.Get().gCardsId;
    if (cardsId == FLastCardsId) return false;
    // A missing sheet fails here, as before; decoding waits for the first
    // face drawn, since no frame before the first deal shows one.
    for (int i = 0; i < 4; ++i) RequireResource(FModule, ui::RT_BINARY, cardsId + i);
    for (int i = 0; i < 4; ++i) {
        const ui::TResourceModule& module = FModule;
        FPictures.SetDeferred(picClubs + i, [&module, id = cardsId + i] {
            ui::TPicture sheet;
            ui::LoadInvertedPicture(sheet, module, id);
            return sheet;
        });
    }
    FLastCardsId = cardsId;
    return true;
}

bool TBasicTheme::ApplyDecks()
{
    if (FSettings.Get().gRandomDecks)
        Pick([this](TSettings& s) { PickRandomDecks(Random, s.gDecksId); });
    const std::int32_t decksId = FSettings.Get().gDecksId;
    if (decksId == FLastDecksId) return false;
    ui::TPicture back;
    ui::LoadPicture(FModule, back, decksId, 1);
    FPictures.Set(picDeckBack, std::move(back));
    // Remembered once loaded, so that a failed load is tried again.
    FLastDecksId = decksId;
    return true;
}

} // namespace zx::table
