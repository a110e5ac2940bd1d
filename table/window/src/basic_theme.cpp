#include "zx/table/basic_theme.h"

#include <zx/settings/settings.h>
#include <zx/ui/resmodule.h>

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTheme, "zx.table.theme")

namespace zx::table {

TBasicTheme::TBasicTheme(
    TPictureTable& pictures, const ui::TResourceModule& module, std::function<QSize()> clientSize)
    : FPictures(pictures)
    , FModule(module)
    , FClientSize(std::move(clientSize))
{
}

bool TBasicTheme::ApplyBackground()
{
    if (gRandomBackgrounds) PickRandomBackground(Random, gBackgroundId, gBackgroundColor);
    // Fading changes only plain colours; the preferences may change it alone.
    const int fade = gBackgroundId == 0 ? int(gFadeBackground) : FLastFade;
    if (gBackgroundId == FLastBackgroundId
        && static_cast<std::int64_t>(gBackgroundColor) == FLastBackgroundColor && fade == FLastFade)
        return false;
    FLastBackgroundId = gBackgroundId;
    FLastBackgroundColor = gBackgroundColor;
    FLastFade = fade;
    // Before the window is shown its first resize composes at the real size.
    const QSize size = FClientSize ? FClientSize() : QSize();
    if (!size.isEmpty()) Recompose(size);
    return true;
}

void TBasicTheme::Recompose(QSize size)
{
    const TComposed wanted {gBackgroundId, gBackgroundColor, gFadeBackground, size};
    if (wanted == FComposed && !FPictures.Get(picBackground).IsEmpty()) return;
    ui::TPicture picture;
    try {
        picture.Image = ComposeBackground(FModule, gBackgroundId, gBackgroundColor, gFadeBackground,
            size.width(), size.height(), ScreenRatio());
    } catch (const ui::EResourceError& e) {
        // A damaged setting must not stop the table (this also runs on resize).
        qCWarning(lcTheme) << "background" << gBackgroundId
                           << "unavailable, using its colour:" << e.Message();
        picture.Image = ComposeBackground(
            FModule, 0, gBackgroundColor, gFadeBackground, size.width(), size.height(), ScreenRatio());
    }
    FComposed = wanted;
    FPictures.Set(picBackground, std::move(picture));
}

bool TBasicTheme::ApplyCards()
{
    if (gRandomCards) PickRandomCards(Random, gCardsId);
    if (gCardsId == FLastCardsId) return false;
    for (int i = 0; i < 4; ++i) {
        ui::TPicture sheet;
        ui::LoadInvertedPicture(sheet, FModule, gCardsId + i);
        FPictures.Set(picClubs + i, std::move(sheet));
    }
    FLastCardsId = gCardsId;
    return true;
}

bool TBasicTheme::ApplyDecks()
{
    if (gRandomDecks) PickRandomDecks(Random, gDecksId);
    if (gDecksId == FLastDecksId) return false;
    ui::TPicture back;
    ui::LoadPicture(FModule, back, gDecksId, 1);
    FPictures.Set(picDeckBack, std::move(back));
    // Remembered once loaded, so that a failed load is tried again.
    FLastDecksId = gDecksId;
    return true;
}

} // namespace zx::table
