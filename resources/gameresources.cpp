#include "zx/gameresources.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <array>

namespace zx::res {

QString wavePath(int resourceId)
{
    return QStringLiteral(":/WAVE/%1").arg(resourceId);
}

QString helpIndexPath()
{
    return QStringLiteral(":/help/index.htm");
}

QString helpRulesPath()
{
    return QStringLiteral(":/help/rule.htm");
}

namespace {

constexpr std::array IconSides {16, 22, 24, 32, 48, 64, 128, 256};
// Sides kept once drawn; a larger one is read again when asked for.
constexpr int KeptSide = 64;

// The program's icon. Every window shown hands the window manager all its
// sizes; a plain icon would then keep the two largest, a third of a
// megabyte of pixels, for the whole run. This one keeps the small sizes and
// reads a large one each time it is asked for, which is when a window is
// first shown.
class TProgramIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int wanted = std::max(size.width(), size.height());
        std::size_t i = 0;
        while (i + 1 < IconSides.size() && IconSides[i] < wanted) ++i;
        QPixmap pixmap = Read(i);
        if (pixmap.isNull() || size == pixmap.size() || !size.isValid()) return pixmap;
        // Never larger than asked for.
        return pixmap.scaled(pixmap.size().boundedTo(size), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return QSize(IconSides.back(), IconSides.back()).boundedTo(size);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : IconSides) sizes.append(QSize(side, side));
        return sizes;
    }

    QIconEngine* clone() const override { return new TProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("zx.programicon"); }

private:
    QPixmap Read(std::size_t i)
    {
        if (!FKept[i].isNull()) return FKept[i];
        // The format named: no image plug-in is asked to guess.
        QImageReader reader(QStringLiteral(":/icons/zentorix-%1.png").arg(IconSides[i]), "PNG");
        reader.setAutoDetectImageFormat(false);
        QPixmap pixmap = QPixmap::fromImage(reader.read());
        if (IconSides[i] <= KeptSide) FKept[i] = pixmap;
        return pixmap;
    }

    std::array<QPixmap, IconSides.size()> FKept;
};

} // namespace

QIcon programIcon()
{
    return QIcon(new TProgramIconEngine);
}

} // namespace zx::res
