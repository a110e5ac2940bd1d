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
// The sizes a window hands the window manager. Qt's X11 plug-in passes no
// 256 px picture on (the window's icon property holds 16 to 128 px), so a
// window asking for it would decode it for nothing.
constexpr int LargestOffered = 128;

// The program's icon. Every window shown hands the window manager all the
// sizes an icon offers, and a plain icon keeps each picture it drew for the
// whole run: the 256 px one alone is a quarter of a megabyte, and the window
// manager never gets it. This one offers and keeps the sizes up to 128 px;
// the 256 px picture is read when asked for and not kept.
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
        for (int side : IconSides)
            if (side <= LargestOffered) sizes.append(QSize(side, side));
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
        if (IconSides[i] <= LargestOffered) FKept[i] = pixmap;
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
