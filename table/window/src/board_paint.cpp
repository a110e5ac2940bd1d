// TBoardView: painting the table and its boxes, the dealt cards' faces, the
// card flights, the outcome and pause pictures.
#include "zx/table/board_view.h"

#include "face_renderer.h"
#include "table_widgets.h"

#include "zx/table/board_keys.h"
#include "zx/table/flight.h"
#include "zx/table/form_main.h"

#include <zx/settings/settings.h>

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>

#include <algorithm>

namespace zx::table {

namespace {

int Bottom(const QRect& r)
{
    return r.y() + r.height();
}

constexpr int CardWidth = TTableLayout::CardWidth;
constexpr int CardHeight = TTableLayout::CardHeight;

} // namespace

// ---- Painting ---------------------------------------------------------------------

void TBoardView::PaintTable(QPainter& painter, const QRect& area)
{
    // Drawn straight from the tile or the colour: a picture of the window's
    // size would be megabytes kept for the whole run.
    FObjects.Theme->PaintBackground(painter, area);
}

void TBoardView::PaintBox(TBoxWidget& box, QPainter& painter)
{
    // Painting reads the table and never changes it.
    const TTableModel& model = Model();
    const TPictureTable& pics = FObjects.Pictures;
    const TExpressionBoard& board = model.Board();
    switch (box.Kind()) {
    case TBoxKind::Card: {
        const int slot = box.Tag() - FirstCardTag;
        const int index = board.CardOrder[slot];
        if (board.CardCodes[index] > 0) {
            if (box.Tag() == board.SelectedCard && !FFaceImages[index].isNull()) {
                const QImage& face = FFaceImages[index];
                if (face.hasAlphaChannel()) {
                    // A face made at size is transparent outside the card.
                    QImage inverted = face.convertToFormat(QImage::Format_ARGB32);
                    inverted.invertPixels(QImage::InvertRgb);
                    painter.drawImage(QPointF(0, 0), inverted);
                } else {
                    QImage inverted = face.convertToFormat(QImage::Format_RGB32);
                    inverted.invertPixels();
                    painter.drawPixmap(0, 0, MaskedByCorner(inverted));
                }
            } else {
                painter.drawPixmap(0, 0, FFaces[index]);
            }
        } else if (board.CardCodes[index] < 0) {
            painter.drawPixmap(0, 0, pics.Pixmap(picCardBack));
        }
        break;
    }
    case TBoxKind::Operator: {
        painter.drawPixmap(0, 0, pics.Pixmap(picBoxes));
        const int cell = QByteArrayView("+-*/").indexOf(board.Operators[box.Tag()]);
        if (cell >= 0)
            painter.drawPixmap(-47 * cell, 0, pics.Pixmap(picGlyphs));
        else
            painter.drawPixmap(0, 0, pics.Pixmap(picBoardMarks)); // the faint "?"
        break;
    }
    case TBoxKind::OpenParen:
    case TBoxKind::CloseParen: {
        const bool open = box.Kind() == TBoxKind::OpenParen;
        painter.drawPixmap(-47, 0, pics.Pixmap(picBoxes));
        if (board.ParenOn[box.Tag()])
            painter.drawPixmap(open ? -188 : -208, 0, pics.Pixmap(picGlyphs));
        else
            painter.drawPixmap(open ? -47 : -67, 0, pics.Pixmap(picBoardMarks)); // the bracket's outline
        if (FKeys && FKeys->LitAsPartner(box)) painter.drawPixmap(-87, 0, pics.Pixmap(picBoardMarks));
        break;
    }
    case TBoxKind::Shoe: {
        if (model.Paused()) {
            painter.drawPixmap(0, 0, pics.Pixmap(picPauseUpper));
            break;
        }
        const int n = std::min(2, FObjects.Settings.Get().gDeckCount);
        const int count = model.ShoeCount();
        const int s = FShoeInset;
        const int W = box.Units().width(), H = box.Units().height();
        const int w6 = pics.Width(picShoeRight), h7 = pics.Height(picShoeBottom);
        if (count > 52) {
            painter.drawPixmap(w6, H - h7 + s, pics.Pixmap(picShoeBottom));
            painter.drawPixmap(W - w6 + s, h7, pics.Pixmap(picShoeRight));
        }
        painter.drawPixmap(0, H - n * h7 + s, pics.Pixmap(picShoeBottom));
        painter.drawPixmap(W - n * w6 + s, 0, pics.Pixmap(picShoeRight));
        painter.drawPixmap(0, 0, pics.Pixmap(count == 0 ? picShoeEmpty : picDeckBack));
        break;
    }
    case TBoxKind::Move:
        if (model.Paused()) {
            painter.drawPixmap(0, 0, pics.Pixmap(picPauseLower));
            FPause.Painted();
        } else if (FMoveSource.isNull()) {
            painter.drawPixmap(0, 0, FMoveBitmap);
        } else {
            // The source is counted in the picture's own pixels.
            const qreal ratio = FMoveBitmap.devicePixelRatio();
            painter.drawPixmap(QRectF(QPointF(0, 0), QSizeF(box.Units())), FMoveBitmap,
                QRectF(QPointF(FMoveSource.topLeft()) * ratio, QSizeF(FMoveSource.size()) * ratio));
        }
        break;
    }
    if (box.hasFocus()) {
        // The keyboard's ring: two contrasting lines, seen on a card and on a box.
        painter.resetTransform();
        const QRectF ring = QRectF(box.rect()).adjusted(2, 2, -2, -2);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(255, 255, 255), 4));
        painter.drawRoundedRect(ring, 4, 4);
        painter.setPen(QPen(QColor(0, 70, 190), 2.5, Qt::DashLine));
        painter.drawRoundedRect(ring, 4, 4);
    }
}

void TBoardView::ClickBox(TBoxWidget& box)
{
    switch (box.Kind()) {
    case TBoxKind::Card:
        Model().ClickCard(box.Tag());
        break;
    case TBoxKind::Operator:
        Model().ClickOperator(box.Tag());
        break;
    case TBoxKind::OpenParen:
        Model().ClickOpenParen(box.Tag());
        break;
    case TBoxKind::CloseParen:
        Model().ClickCloseParen(box.Tag());
        break;
    case TBoxKind::Shoe:
    case TBoxKind::Move:
        Model().ResumeIfPaused();
        break;
    }
}

// ---- The view: the board ------------------------------------------------------------

void TBoardView::ShowBoard(bool visible)
{
    for (TBoxWidget* box : FCardBoxes) box->setVisible(visible);
    for (TBoxWidget* box : FOperatorBoxes) box->setVisible(visible);
    for (TBoxWidget* box : FParenBoxes) box->setVisible(visible);
    FShoeBox->setVisible(visible && !Model().TutorialRunning());
    if (!visible) FMoveBox->hide();
    // In review mode the played-hands list, its bar and label stand instead.
    for (QPushButton* button : FAnswerButtons) button->setVisible(visible && !Model().ReviewMode());
    FHintLabel->setVisible((visible && FObjects.Settings.Get().gExpressionHint) || Model().ReviewMode());
}

void TBoardView::RepaintBoard()
{
    // Each box paints once however many of them changed.
    for (TBoxWidget* box : FCardBoxes) box->update();
    for (TBoxWidget* box : FOperatorBoxes) box->update();
    for (TBoxWidget* box : FParenBoxes) box->update();
}

void TBoardView::RenderFace(int dealtIndex, int code)
{
    ICardService& cards = *FServices.Cards;
    const int design = cards.DesignOf(code), point = cards.PointOf(code);
    FFaceCodes[dealtIndex] = code;
    // Drawn from the vector deck at the size shown where that is made
    // already; else the bitmap face now, and the sharp one when it is made.
    const qreal ratio = FForm.devicePixelRatioF();
    const QSize units(CardWidth, CardHeight);
    const QSize pixels = (QSizeF(FLayout.Px(units)) * ratio).toSize();
    QImage face = pixels == units ? QImage()
                                  : FFaceRenderer->Face(FObjects.Settings.Get().gCardsId, design, point, pixels);
    if (!face.isNull()) {
        face.setDevicePixelRatio(double(pixels.width()) / CardWidth);
        FFaceImages[dealtIndex] = face;
        FFaces[dealtIndex] = QPixmap::fromImage(face);
        return;
    }
    FFaceImages[dealtIndex] = CardFaceImage(FObjects.Pictures, design, point);
    FFaces[dealtIndex] = MaskedByCorner(FFaceImages[dealtIndex]);
}

void TBoardView::RefreshFaces()
{
    for (int i = 0; i < 4; ++i)
        if (FFaceCodes[i] > 0) RenderFace(i, FFaceCodes[i]);
    RepaintBoard();
}

void TBoardView::SetHintText(const QString& text)
{
    FHintLabel->setText(text);
    FHintLabel->adjustSize();
    // The result label follows a hint that grew or shrank a line.
    FResultLabel->move(FHintLabel->x(), FHintLabel->y() + FHintLabel->height() + FLayout.Px(5));
}

void TBoardView::RepaintShoe()
{
    if (Model().Paused()) return;
    UpdateShoeGeometry();
    FShoeBox->update();
}

void TBoardView::RepaintAll()
{
    FTable->update();
}

// ---- Flights and pictures ----------------------------------------------------------

void TBoardView::FlyPicture(QPoint from, QPoint to, const QPixmap& picture, const QRect& source)
{
    FMoveBitmap = picture;
    FMoveSource = source == QRect(QPoint(0, 0), LogicalSize(picture)) ? QRect() : source;
    const auto hide = qScopeGuard([this] {
        FMoveBox->hide();
        FMoveBitmap = QPixmap();
    });
    FMoveBox->Place(QRect(from, FLayout.Px(source.size())), source.size());
    FMoveBox->show();
    FMoveBox->raise();
    for (QPoint at : FlightPath(from, to)) {
        // The session is ending: the card need not arrive.
        if (FForm.FSessionEnding) break;
        FMoveBox->move(at);
        FMoveBox->update();
        WaitPumping(FFlightDelay);
    }
}

void TBoardView::FlyFromShoe(int dealtIndex, int slot)
{
    FlyPicture(FShoeBox->pos(), FLayout.Slot(slot).topLeft(), FFaces[dealtIndex], QRect(0, 0, CardWidth, CardHeight));
}

void TBoardView::FlyBetweenSlots(int dealtIndex, int fromSlot, int toSlot)
{
    const QPixmap& face = FFaces[dealtIndex];
    FlyPicture(FLayout.Slot(fromSlot).topLeft(), FLayout.Slot(toSlot).topLeft(), face,
        QRect(QPoint(0, 0), LogicalSize(face)));
}

void TBoardView::ShowOutcomePicture(bool won)
{
    FMoveBox->hide();
    FMoveBitmap = FObjects.Pictures.Pixmap(won ? picWin : picLose);
    FMoveSource = QRect();
    const QSize units = LogicalSize(FMoveBitmap);
    const QSize size = FLayout.Px(units);
    // Under the cards, and under the expression however large its font.
    int top = Bottom(FLayout.Slot(0)) + FLayout.Px(40);
    for (QLabel* label : {FHintLabel, FResultLabel})
        if (label->isVisible()) top = std::max(top, label->y() + label->height() + FLayout.Px(8));
    FMoveBox->Place(QRect(QPoint((FTable->width() - size.width()) >> 1, top), size), units);
    FMoveBox->show();
    FMoveBox->raise();
}

void TBoardView::HideMove()
{
    FMoveBox->hide();
    FMoveBitmap = QPixmap();
}

void TBoardView::PlacePausePictures()
{
    const TPictureTable& pics = FObjects.Pictures;
    const QSize upper(pics.Width(picPauseUpper), pics.Height(picPauseUpper));
    const QSize lower(pics.Width(picPauseLower), pics.Height(picPauseLower));
    const QSize upperSize = FLayout.Px(upper), lowerSize = FLayout.Px(lower);
    const int left = (FTable->width() - lowerSize.width()) / 2;
    const int top = (FTable->height() - upperSize.height() - lowerSize.height()) / 2;
    FShoeBox->Place(QRect(QPoint(left + FLayout.Px(FPause.Offset()), top), upperSize), upper);
    FMoveBox->Place(QRect(QPoint(left, top + upperSize.height()), lowerSize), lower);
}

void TBoardView::ShowPausePicture()
{
    PlacePausePictures();
    FShoeBox->show();
    FShoeBox->update();
    FMoveBox->show();
    FMoveBox->update();
}

void TBoardView::HidePausePicture()
{
    // The shoe goes back to its place; whether it shows is the board's
    // business (a resumed game shows it, a game ended while paused does not).
    FMoveBox->hide();
    FShoeBox->hide();
    UpdateShoeGeometry();
    FShoeBox->update();
}

void TBoardView::PauseStep()
{
    FPause.Step();
    FShoeBox->move(FMoveBox->x() + FLayout.Px(FPause.Offset()), FShoeBox->y());
    // The lower picture blinks every 0.8 s.
    if (FPause.BlinkDue()) FMoveBox->setVisible(!FMoveBox->isVisible());
}

} // namespace zx::table
