#include "zx/table/hint_feature.h"

#include <QAction>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zx::table {

namespace {

// A light bulb, drawn at the tool bar's size: lit, under the mouse, grey.
QPixmap BulbPicture(const QColor& glass, const QColor& base)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(base.darker(150), 1));
    p.setBrush(glass);
    QPainterPath bulb;
    bulb.addEllipse(QRectF(5, 1.5, 14, 14));
    bulb.moveTo(8.5, 13);
    bulb.lineTo(15.5, 13);
    bulb.lineTo(14.5, 17.5);
    bulb.lineTo(9.5, 17.5);
    bulb.closeSubpath();
    p.drawPath(bulb.simplified());
    p.setBrush(base);
    p.drawRoundedRect(QRectF(9, 18, 6, 4.5), 1.5, 1.5);
    p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(8, 4.5, 8, 8), 100 * 16, 70 * 16);
    return pixmap;
}

} // namespace

void THintFeature::Install(TFeatureContext& context)
{
    FModel = &context.Model;
    FAction = context.Actions.at(0);
    FController = std::make_unique<THintController>(context.Model);
    QIcon icon;
    icon.addPixmap(BulbPicture(QColor(255, 221, 87), QColor(128, 128, 128)), QIcon::Normal);
    icon.addPixmap(BulbPicture(QColor(255, 236, 140), QColor(96, 96, 96)), QIcon::Active);
    icon.addPixmap(BulbPicture(QColor(214, 214, 214), QColor(160, 160, 160)), QIcon::Disabled);
    FAction->setIcon(icon);
    for (auto signal : {&TTableModel::ActionsChanged, &TTableModel::BoardChanged})
        connect(FModel, signal, this, &THintFeature::ApplyState);
    connect(FModel, &TTableModel::RunningChanged, this, &THintFeature::ApplyState);
    ApplyState();
}

void THintFeature::Execute(QAction&, const TFeatureCommand&)
{
    FController->Press();
    ApplyState();
}

void THintFeature::ApplyState()
{
    FAction->setEnabled(FModel->HintAvailable());
}

} // namespace zx::table
