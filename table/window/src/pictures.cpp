#include "zx/table/pictures.h"

#include <zx/ui/resmodule.h>

#include <QGuiApplication>

namespace zx::table {

qreal ScreenRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QSize LogicalSize(const QPixmap& pixmap)
{
    return pixmap.deviceIndependentSize().toSize();
}

void TPictureTable::Set(int slot, ui::TPicture picture)
{
    FPictures[slot] = std::move(picture);
    FValid[slot] = false;
    FPixmaps[slot] = QPixmap();
}

void TPictureTable::SetDrawRatio(qreal ratio)
{
    const bool was = DrawRatio() > 1;
    FDrawRatio = ratio;
    if (was != (DrawRatio() > 1)) FValid.fill(false);
}

qreal TPictureTable::DrawRatio() const
{
    return FDrawRatio * ScreenRatio();
}

const QPixmap& TPictureTable::Pixmap(int slot) const
{
    if (!FValid[slot]) {
        // The ratio picks a picture's 2x variant where it has one.
        FPixmaps[slot] = FPictures[slot].IsEmpty() ? QPixmap() : FPictures[slot].ToPixmap(DrawRatio());
        FValid[slot] = true;
    }
    return FPixmaps[slot];
}

void LoadStartupPictures(const ui::TResourceModule& module, TPictureTable& pictures)
{
    struct TEntry {
        int slot, id, corner;
    };
    static constexpr TEntry Entries[]
        = {{picCardBack, 145, 0}, {picShoeRight, 146, 2}, {picShoeBottom, 147, 3}, {picShoeEmpty, 149, 0},
            {picWin, 152, 1}, {picLose, 153, 1}, {picPauseUpper, 158, 1}, {picPauseLower, 159, 1},
            {pic151, 151, 1}, {picGlyphs, 143, 1}, {picBoxes, 144, 0}};
    for (const TEntry& e : Entries) {
        ui::TPicture picture;
        ui::LoadPicture(module, picture, e.id, e.corner);
        pictures.Set(e.slot, std::move(picture));
    } // The board's faint marks only help reading it: a module without them
    // shows a plain board.
    ui::TPicture marks;
    try {
        ui::LoadPicture(module, marks, 168, 1);
    } catch (const ui::EResourceError&) {
        marks = {};
    }
    pictures.Set(picBoardMarks, std::move(marks));
}

QImage CardFaceImage(const TPictureTable& pictures, int design, int point)
{
    if (design < 0 || design > 3 || point < 1 || point > 13) return {};
    const ui::TPicture& clubs = pictures.Get(picClubs);
    const ui::TPicture& sheet = pictures.Get(picClubs + design);
    if (clubs.IsEmpty() || sheet.IsEmpty()) return {};
    const int w = clubs.Width() / 5;
    const int h = clubs.Height() / 3;
    const QRect cell(((point - 1) % 5) * w, ((point - 1) / 5) * h, w, h);
    // A HiDPI screen or a grown table takes the face from the sheet drawn at
    // twice the size.
    if (pictures.DrawRatio() > 1 && sheet.HiRes.size() == sheet.Image.size() * 2) {
        QImage face = sheet.HiRes.copy(QRect(cell.topLeft() * 2, cell.size() * 2));
        face.setDevicePixelRatio(2);
        return face;
    }
    return sheet.Image.copy(cell);
}

QPixmap MaskedByCorner(const QImage& image)
{
    if (image.isNull()) return {};
    ui::TPicture picture;
    picture.Image = image;
    picture.SetTransparentPixel(0, 0);
    return picture.ToPixmap();
}

void AddStripIcons(
    const ui::TResourceModule& module, const TIconStrip& strip, int cellSize, std::span<QIcon> icons)
{
    ui::TPicture picture;
    try {
        ui::LoadInvertedPicture(picture, module, strip.Id);
    } catch (const ui::EResourceError&) {
        return;
    }
    const int big = cellSize * 2;
    for (int i = 0; i < static_cast<int>(icons.size()) && (i + 1) * cellSize <= picture.Width(); ++i) {
        icons[i].addPixmap(
            MaskedByCorner(picture.Image.copy(i * cellSize, 0, cellSize, cellSize)), strip.Mode);
        // The cells at twice the size serve HiDPI screens.
        if (!picture.HiRes.isNull())
            icons[i].addPixmap(MaskedByCorner(picture.HiRes.copy(i * big, 0, big, big)), strip.Mode);
    }
}

} // namespace zx::table
