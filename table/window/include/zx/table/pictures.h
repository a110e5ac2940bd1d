// The table's shared pictures (gPictures): nineteen slots loaded from the
// resource module, each kept as the bitmap and its transparent colour plus a
// ready-to-draw pixmap made once per change.
#pragma once

#include <zx/ui/picture.h>

#include <QIcon>
#include <QPixmap>

#include <array>
#include <functional>
#include <span>

namespace zx::ui {
class TResourceModule;
}

namespace zx::table {

enum TPictureSlot : int {
    picClubs = 0, // 0..3 suit sheets
    picDeckBack = 4,
    picCardBack = 5,
    picShoeRight = 6,
    picShoeBottom = 7,
    picShoeEmpty = 8,
    picWork = 9,
    picWin = 10,
    picLose = 11,
    pic151 = 12,
    picBoardMarks = 13, // faint "?", bracket outlines, partner rim (optional)
    picPauseUpper = 14,
    picPauseLower = 15,
    picGlyphs = 16,
    picBoxes = 17,
    picBackground = 18,
};

class TPictureTable {
public:
    static constexpr int Count = 19;

    // The picture; one set by SetDeferred is decoded here on first use.
    const ui::TPicture& Get(int slot) const;
    void Set(int slot, ui::TPicture picture);
    // A picture decoded only when first asked for (the card faces, which no
    // frame shows before the first deal). A load that throws leaves the slot
    // empty: it is drawn as missing, never taken down a paint. Size, where
    // given, answers Width and Height until then without decoding (an
    // invalid size from it falls back to decoding).
    void SetDeferred(int slot, std::function<ui::TPicture()> load, std::function<QSize()> size = {});
    // The picture with its transparent colour cut out, made on first use;
    // its 2x variant where the drawing ratio is above 1.
    const QPixmap& Pixmap(int slot) const;
    // The ratio pictures are drawn at: the table's scale (the screen's ratio
    // multiplies in). Above 1 the pictures come from their 2x variants.
    void SetDrawRatio(qreal ratio);
    qreal DrawRatio() const;
    QSize Size(int slot) const;
    int Width(int slot) const { return Size(slot).width(); }
    int Height(int slot) const { return Size(slot).height(); }

private:
    mutable std::array<ui::TPicture, Count> FPictures;
    mutable std::array<std::function<ui::TPicture()>, Count> FDeferred;
    mutable std::array<std::function<QSize()>, Count> FSizeOf;
    mutable std::array<QSize, Count> FSizes;
    mutable std::array<QPixmap, Count> FPixmaps;
    mutable std::array<bool, Count> FValid {};
    qreal FDrawRatio = 1;
};

// The pictures of start-up, each decoded on its first use; throws
// ui::EResourceError when the module lacks one of them.
void LoadStartupPictures(const ui::TResourceModule& module, TPictureTable& pictures);

// Throws ui::EResourceError unless the module has resource Type/Id.
void RequireResource(const ui::TResourceModule& module, const char* type, int id);

// The device pixel ratio the pictures are made for (the application's).
qreal ScreenRatio();

// A pixmap's size in the units it is drawn with (its pixels / its ratio).
QSize LogicalSize(const QPixmap& pixmap);

// Cuts the face of a card (design 0..3, point 1..13) out of its suit sheet;
// the cell size is taken from the club sheet. Drawn at a ratio above 1 the
// face is cut from the sheet's 2x variant and has ratio 2. Null when the sheets are
// not loaded or the card has no face.
QImage CardFaceImage(const TPictureTable& pictures, int design, int point);

// An image with the colour of its pixel (0, 0) made transparent.
QPixmap MaskedByCorner(const QImage& image);

// A strip of square tool bar images (with its 2x variant) for one mode.
struct TIconStrip {
    int Id;
    QIcon::Mode Mode;
};
// Icons[i] gets cell i of every strip, in the strip's mode; a strip that is
// missing or too short adds nothing, since a tool bar without pictures still
// works. The 2x cells are decoded when a size above the cell's is first
// drawn (a HiDPI screen).
void MakeStripIcons(const ui::TResourceModule& module, std::span<const TIconStrip> strips, int cellSize,
    std::span<QIcon> icons);

} // namespace zx::table
