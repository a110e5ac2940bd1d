// The tutorial's information panel: the table's background under it, so its
// surroundings look transparent, a shadow along its bottom and right edges
// and a tooltip-coloured plate with an outline.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

class QPainter;

namespace zx::table {

class TTutorialPanel : public QWidget {
public:
    // Backdrop paints the table's background of a rectangle (in the table's
    // coordinates) into the painter.
    TTutorialPanel(QWidget* table, std::function<void(QPainter&, const QRect&)> backdrop);
    void SetShadow(const QPixmap& shadow) { FShadow = shadow; }
    // The panel takes the keyboard (Tab reaches it, the tutorial gives it the
    // focus); OnKey answers whether it used a key.
    void SetKeyHandler(std::function<bool(int key)> onKey) { FOnKey = std::move(onKey); }
    static constexpr int Width = 426;
    // Room above a line of text for what rises over the font's ascent: the
    // accents of capitals ("À", "É") and tall CJK glyphs, which a label
    // starting right at its text would cut off.
    static int AccentRoom(const QFont& font);
    static constexpr int ShadowSize = 8;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    std::function<void(QPainter&, const QRect&)> FBackdrop;
    QPixmap FShadow;
    std::function<bool(int key)> FOnKey;
};

} // namespace zx::table
