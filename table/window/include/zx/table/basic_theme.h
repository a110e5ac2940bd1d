// The table's themes on the settings: background, card faces and card back
// loaded into the shared pictures, with the program's own random choices.
// A fuller theme store (catalogues for the preferences) plugs in through the
// same IThemeService.
#pragma once

#include "zx/table/pictures.h"
#include "zx/table/services.h"

#include <QColor>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <functional>

class QPainter;

namespace zx::ui {
class TResourceModule;
}

namespace zx::table {

// 0x00BBGGRR as a colour.
QColor ColorFromRef(std::uint32_t ref);

// Windows' MulDiv: a * b / c rounded to the nearest, halves away from zero.
int MulDiv(int a, int b, int c);

// Two-colour gradient in 256 bands; style 0 left to right, 1 top to bottom.
// Paints (rect.right() + 1) x (rect.bottom() + 1) pixels from (0, 0): the
// rectangle's left and top are not subtracted.
void PaintGradient(
    QPainter& painter, int style, std::uint32_t fromColor, const QRect& rect, std::uint32_t toColor);

// A background of Width x Height: picture Id tiled, or Color (as a gradient
// to dark grey when Fade).
QImage ComposeBackground(
    const ui::TResourceModule& module, int id, std::uint32_t color, bool fade, int width, int height);

// The game's generator: state := state * 134775813 + 1, draw = state * m >> 32.
class TThemeRandom {
public:
    std::uint32_t Draw(std::uint32_t m);
    std::uint32_t State = 0;
};

class TBasicTheme : public IThemeService {
public:
    // ClientSize: the main window's client size, empty while it is created.
    TBasicTheme(
        TPictureTable& pictures, const ui::TResourceModule& module, std::function<QSize()> clientSize);

    bool ApplyBackground() override;
    bool ApplyCards() override;
    bool ApplyDecks() override;

    // Composes the background at Size with the current settings (resize);
    // nothing when the picture already is exactly that.
    void Recompose(QSize size);

    TThemeRandom Random;

private:
    TPictureTable& FPictures;
    const ui::TResourceModule& FModule;
    std::function<QSize()> FClientSize;
    int FLastBackgroundId = -1;
    std::int64_t FLastBackgroundColor = -10;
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
