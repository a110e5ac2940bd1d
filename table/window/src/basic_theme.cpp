#include "zx/table/basic_theme.h"

#include <zx/settings/settings.h>
#include <zx/ui/resmodule.h>

#include <QPainter>

#include <cstdlib>

namespace zx::table {

QColor ColorFromRef(std::uint32_t ref)
{
    return QColor(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF);
}

int MulDiv(int a, int b, int c)
{
    if (c == 0) return -1;
    const long long p = static_cast<long long>(a) * b;
    const long long divisor = std::llabs(c);
    const long long q = (std::llabs(p) + divisor / 2) / divisor;
    return static_cast<int>((p < 0) != (c < 0) ? -q : q);
}

void PaintGradient(
    QPainter& painter, int style, std::uint32_t fromColor, const QRect& rect, std::uint32_t toColor)
{
    const int w = rect.right() + 1;
    const int h = rect.bottom() + 1;
    if (w <= 0 || h <= 0) return;
    QImage bands(w, h, QImage::Format_RGB32);
    QPainter p(&bands);
    const int from[3] = {int(fromColor & 0xFF), int((fromColor >> 8) & 0xFF), int((fromColor >> 16) & 0xFF)};
    const int to[3] = {int(toColor & 0xFF), int((toColor >> 8) & 0xFF), int((toColor >> 16) & 0xFF)};
    for (int i = 0; i < 256; ++i) {
        int c[3];
        for (int k = 0; k < 3; ++k) c[k] = (from[k] + MulDiv(i, to[k] - from[k], 255)) & 0xFF;
        const QColor color(c[0], c[1], c[2]);
        if (style == 0) {
            const int x0 = MulDiv(i, w, 256), x1 = MulDiv(i + 1, w, 256);
            p.fillRect(QRect(x0, 0, x1 - x0, h), color);
        } else {
            const int y0 = MulDiv(i, h, 256), y1 = MulDiv(i + 1, h, 256);
            p.fillRect(QRect(0, y0, w, y1 - y0), color);
        }
    }
    p.end();
    painter.drawImage(0, 0, bands);
}

QImage ComposeBackground(
    const ui::TResourceModule& module, int id, std::uint32_t color, bool fade, int width, int height)
{
    QImage target(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    QPainter painter(&target);
    if (id != 0) {
        ui::TPicture tile;
        ui::LoadPicture(module, tile, id, 0);
        const QImage& image = tile.Image;
        for (int x = 0; x < width; x += std::max(image.width(), 1))
            for (int y = 0; y < height; y += std::max(image.height(), 1)) painter.drawImage(x, y, image);
    } else if (fade) {
        PaintGradient(painter, 1, color, QRect(0, 0, width, height), 0x333333);
    } else {
        painter.fillRect(target.rect(), ColorFromRef(color));
    }
    return target;
}

std::uint32_t TThemeRandom::Draw(std::uint32_t m)
{
    State = State * 134775813u + 1u;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(State) * m) >> 32);
}

TBasicTheme::TBasicTheme(
    TPictureTable& pictures, const ui::TResourceModule& module, std::function<QSize()> clientSize)
    : FPictures(pictures)
    , FModule(module)
    , FClientSize(std::move(clientSize))
{
}

bool TBasicTheme::ApplyBackground()
{
    static constexpr std::uint32_t Presets[5] = {0xFF0000, 0x008000, 0x800000, 0x008080, 0x808000};
    if (gRandomBackgrounds) {
        const std::uint32_t n = Random.Draw(11);
        if (n <= 4) {
            gBackgroundColor = Presets[n];
            gBackgroundId = 0;
        } else {
            gBackgroundId = static_cast<std::int32_t>(131 + n);
        }
    }
    if (gBackgroundId == FLastBackgroundId
        && static_cast<std::int64_t>(gBackgroundColor) == FLastBackgroundColor)
        return false;
    FLastBackgroundId = gBackgroundId;
    FLastBackgroundColor = gBackgroundColor;
    // Before the window is shown its first resize composes at the real size.
    const QSize size = FClientSize ? FClientSize() : QSize();
    if (!size.isEmpty()) Recompose(size);
    return true;
}

void TBasicTheme::Recompose(QSize size)
{
    const TComposed wanted {gBackgroundId, gBackgroundColor, gFadeBackground, size};
    if (wanted == FComposed && !FPictures.Get(picBackground).IsEmpty()) return;
    FComposed = wanted;
    ui::TPicture picture;
    picture.Image = ComposeBackground(
        FModule, gBackgroundId, gBackgroundColor, gFadeBackground, size.width(), size.height());
    FPictures.Set(picBackground, std::move(picture));
}

bool TBasicTheme::ApplyCards()
{
    static constexpr int Sets[3] = {101, 105, 109};
    if (gRandomCards) gCardsId = Sets[Random.Draw(3)];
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
    if (gRandomDecks) gDecksId = static_cast<std::int32_t>(101 + Random.Draw(35));
    if (gDecksId == FLastDecksId) return false;
    FLastDecksId = gDecksId;
    ui::TPicture back;
    ui::LoadPicture(FModule, back, gDecksId, 1);
    FPictures.Set(picDeckBack, std::move(back));
    return true;
}

} // namespace zx::table
