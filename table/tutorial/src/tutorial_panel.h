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
    static constexpr int Width = 426;
    static constexpr int ShadowSize = 8;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void(QPainter&, const QRect&)> FBackdrop;
    QPixmap FShadow;
};

} // namespace zx::table
