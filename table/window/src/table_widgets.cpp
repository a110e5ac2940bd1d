/*
 * Widgets and adapters of the table window. The table and its boxes hand painting and clicks to
 * the shared TBoardView, which draws into their painter. The readout works out its size and its
 * drawing from the same measurements, so the hint and the picture agree. The timer source and the
 * dialogs adapter pass the model's timer and questions on to Qt and the ui dialogs, with the
 * window as parent.
 */
#include "table_widgets.h"

#include "zx/table/board_keys.h"

#include <zx/ui/dialogseam.h>
#include <zx/ui/hiscores.h>
#include <zx/ui/players.h>
#include <zx/ui/strings.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

namespace zx::table {

TTableWidget::TTableWidget(TBoardView& board, QWidget* window)
    : QWidget(window)
    , FBoard(board)
{
    setObjectName(QStringLiteral("Table"));
    // The background picture covers everything: no erase by the style.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TTableWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    FBoard.PaintTable(painter, event->rect());
}

void TTableWidget::resizeEvent(QResizeEvent*)
{
    FBoard.TableResized();
}

void TTableWidget::mousePressEvent(QMouseEvent* event)
{
    // The board takes focus only when ResumeIfPaused returns false and board keys exist; a true
    // result ends the click there.
    if (event->button() != Qt::LeftButton) return;
    // A click on the table brings the keyboard to the board: the ring shows
    // and the next arrow moves it.
    if (!FBoard.Model().ResumeIfPaused() && FBoard.BoardKeys()) FBoard.BoardKeys()->FocusBoard();
}

TPlateLabel::TPlateLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // The padding is counted again in sizeHint through contentsMargins.
    setContentsMargins(Padding, 1, Padding, 1);
    setWordWrap(true);
}

void TPlateLabel::SetRoom(int width)
{
    if (width == FRoom) return;
    FRoom = width;
    updateGeometry();
}

QSize TPlateLabel::sizeHint() const
{
    // One line as long as the text needs while it fits the room.
    const QMargins m = contentsMargins();
    const int extra = m.left() + m.right() + 2 * margin();
    const QSize line = fontMetrics().size(0, text());
    const QSize natural(line.width() + extra, line.height() + m.top() + m.bottom() + 2 * margin());
    // No room (zero or less) or a fitting text keeps one line. Room 200 with a natural width of
    // 260 gives width 200 and the height word wrap needs at that width.
    if (FRoom <= 0 || natural.width() <= FRoom) return natural;
    return {FRoom, heightForWidth(FRoom)};
}

QColor TPlateLabel::PlateColor(const QColor& text)
{
    // Light text on a dark plate, dark text on a light one; translucent, so
    // the table still shows through.
    const bool lightText = qGray(text.rgb()) >= 128;
    return lightText ? QColor(0, 0, 0, 150) : QColor(255, 255, 255, 170);
}

void TPlateLabel::paintEvent(QPaintEvent* event)
{
    // An empty label gets no plate, only the label's own painting.
    if (!text().isEmpty()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(PlateColor(palette().color(QPalette::WindowText)));
        painter.drawRoundedRect(QRectF(rect()), 4, 4);
    }
    QLabel::paintEvent(event);
}

TBoxWidget::TBoxWidget(TBoardView& board, QWidget* parent, TBoxKind kind, int tag)
    : QWidget(parent)
    , FBoard(board)
    , FKind(kind)
    , FTag(tag)
{
    // Starts hidden; Place sets geometry and units but does not show it.
    hide();
}

void TBoxWidget::Place(const QRect& geometry, QSize units)
{
    FUnits = units;
    setGeometry(geometry);
    update();
}

void TBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Units 40x40 in a 60x60 box scale by 1.5 each way, so PaintBox draws in unit coordinates.
    // With empty units, or units equal to the size, nothing is scaled.
    if (!FUnits.isEmpty() && FUnits != size()) {
        // Drawn in units, shown at the table's scale; the pictures' 2x
        // variants keep it sharp.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(double(width()) / FUnits.width(), double(height()) / FUnits.height());
    }
    FBoard.PaintBox(*this, painter);
}

void TBoxWidget::mousePressEvent(QMouseEvent* event)
{
    // Any other button clears the press, so a right press followed by a left release is no click.
    FPressed = event->button() == Qt::LeftButton;
}

void TBoxWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // A click: pressed and released over the box.
    const bool click
        = FPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    FPressed = false;
    if (click) FBoard.ClickBox(*this);
}

TReadoutWidget::TReadoutWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Readout"));
    // Tab reaches it, so the clock and the score can be read out at will.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

void TReadoutWidget::SetTexts(const QString& time, const QString& winLose, const QString& score)
{
    if (time == FTime && winLose == FWinLose && score == FScore) return;
    // Only a change of length in the time or the score resizes; same-length texts keep the
    // geometry.
    const bool wider = time.size() != FTime.size() || score.size() != FScore.size();
    FTime = time;
    FWinLose = winLose;
    FScore = score;
    if (wider) {
        // It sits over the menu bar, outside any layout: it sizes itself,
        // keeping its right edge.
        const QRect old = geometry();
        const QSize hint = sizeHint();
        // Old x 500 and width 200 put the right edge at 699; a new width of 220 gives x 480, the
        // same right edge.
        setGeometry(old.right() + 1 - hint.width(), old.y(), hint.width(), hint.height());
    }
    update();
}

namespace {

struct TReadoutMetrics {
    QFont Bold, Regular;
    // Measure fills these: wT, wW and wS with the bold captions' widths, vT, vW and vS with the
    // regular values' widths, h with the bold height; wS and vS stay 0 without a score.
    int wT, wW, h, vT, vW, wS = 0, vS = 0;
};

QString ScoreLabel()
{
    return QCoreApplication::translate("TReadoutWidget", "Score:");
}

TReadoutMetrics Measure(const QFont& base, const QString& time, const QString& winLose, const QString& score)
{
    TReadoutMetrics m;
    m.Bold = base;
    m.Bold.setBold(true);
    m.Regular = base;
    m.Regular.setBold(false);
    const QFontMetrics bold(m.Bold), regular(m.Regular);
    m.wT = bold.horizontalAdvance(ui::LoadStr(ui::sid::Times));
    m.h = bold.height();
    m.wW = bold.horizontalAdvance(ui::LoadStr(ui::sid::WinLose));
    m.vT = regular.horizontalAdvance(time);
    // Never narrower than " 99/99", so the box does not jump.
    m.vW = std::max(regular.horizontalAdvance(winLose), regular.horizontalAdvance(QStringLiteral(" 99/99")));
    if (!score.isEmpty()) {
        m.wS = bold.horizontalAdvance(ScoreLabel());
        // Floored at " -999" as the win/lose value is at " 99/99".
        m.vS = std::max(regular.horizontalAdvance(score), regular.horizontalAdvance(QStringLiteral(" -999")));
    }
    return m;
}

} // namespace

QSize TReadoutWidget::sizeHint() const
{
    // An empty time is measured as " 00:00:00", so the hint leaves room before the first time
    // arrives.
    const auto m = Measure(font(), FTime.isEmpty() ? QStringLiteral(" 00:00:00") : FTime, FWinLose, FScore);
    // Each box is caption plus value plus 10 of inner padding, and 8 of gap follows it: wT 40 and
    // vT 60 take 110 + 8. No score adds nothing.
    const int score = FScore.isEmpty() ? 0 : m.wS + m.vS + 10 + 8;
    return QSize(m.wT + m.vT + 10 + 8 + m.wW + m.vW + 10 + 8 + score, m.h + 4);
}

void TReadoutWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const auto m = Measure(font(), FTime, FWinLose, FScore);
    QRect boxT(0, 0, m.wT + m.vT + 10, m.h + 4);
    QRect boxW(0, 0, m.wW + m.vW + 10, m.h + 4);
    QRect boxS(0, 0, FScore.isEmpty() ? 0 : m.wS + m.vS + 10, m.h + 4);
    // Centres the boxes, each h + 4 high, in the widget's height.
    const int yo = (height() - (m.h + 4)) / 2;
    // Laid right to left: the score box 8 in from the right edge, win/lose 8 left of it, time 8
    // left of that. Without a score, boxS has width 0 at the right edge and win/lose ends 8 in
    // from it.
    boxS.moveTo(width() - boxS.width() - (FScore.isEmpty() ? 0 : 8), yo);
    boxW.moveTo(boxS.left() - boxW.width() - 8, yo);
    boxT.moveTo(boxW.left() - boxT.width() - 8, yo);
    const QPalette& pal = palette();
    for (QRect box : {boxT, boxW, boxS}) {
        // Skips the empty score box.
        if (box.width() == 0) continue;
        // A sunken frame one pixel wide.
        painter.setPen(pal.color(QPalette::Dark));
        painter.drawLine(box.topLeft(), box.topRight());
        painter.drawLine(box.topLeft(), box.bottomLeft());
        painter.setPen(pal.color(QPalette::Light));
        painter.drawLine(box.bottomLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomRight());
    }
    // The text goes inside the one-pixel frame.
    boxT.adjust(1, 1, -1, -1);
    boxW.adjust(1, 1, -1, -1);
    boxS.adjust(1, 1, -1, -1);
    // Centres a text line in the inner box, one pixel higher; captions and values share this top.
    const int ty = (boxT.top() + boxT.bottom() + 1 - m.h) / 2 - 1;
    painter.setPen(pal.color(QPalette::WindowText));
    const QFontMetrics bold(m.Bold);
    painter.setFont(m.Bold);
    painter.drawText(boxT.left() + 5, ty + bold.ascent(), ui::LoadStr(ui::sid::Times));
    painter.drawText(boxW.left() + 5, ty + bold.ascent(), ui::LoadStr(ui::sid::WinLose));
    painter.setFont(m.Regular);
    const QFontMetrics regular(m.Regular);
    painter.drawText(boxT.left() + m.wT + 5, ty + regular.ascent(), FTime);
    painter.drawText(boxW.left() + m.wW + 5, ty + regular.ascent(), FWinLose);
    if (!FScore.isEmpty()) {
        painter.setFont(m.Bold);
        painter.drawText(boxS.left() + 5, ty + bold.ascent(), ScoreLabel());
        painter.setFont(m.Regular);
        painter.drawText(boxS.left() + m.wS + 5, ty + regular.ascent(), FScore);
    }
    if (hasFocus()) {
        // The keyboard's ring round the three boxes.
        painter.setPen(QPen(pal.color(QPalette::Highlight), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        // From 3 pixels left of the time box to the right edge, the full height.
        painter.drawRect(QRect(boxT.left() - 3, 0, width() - boxT.left() + 2, height() - 1));
    }
}

TQtTimerSource::TQtTimerSource(std::function<void()> onTimer)
{
    FTimer.setInterval(100);
    FTimer.setTimerType(Qt::CoarseTimer);
    connect(&FTimer, &QTimer::timeout, this, std::move(onTimer));
}

void TQtTimerSource::SetEnabled(bool enabled)
{
    // QTimer::start on a running timer restarts it; the test keeps a running timer's phase when it
    // is enabled again.
    if (enabled == FTimer.isActive()) return;
    if (enabled)
        FTimer.start();
    else
        FTimer.stop();
}

bool TWindowDialogs::Confirm(const QString& text)
{
    return ui::Ask(FParent, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, ui::TMsgKind::Question)
        == QMessageBox::Yes;
}

TAnswer TWindowDialogs::AskYesNoCancel(const QString& text)
{
    switch (
        ui::Ask(FParent, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
            ui::TMsgKind::Question)) {
    case QMessageBox::Yes:
        return TAnswer::Yes;
    case QMessageBox::No:
        return TAnswer::No;
    // Any result other than Yes or No counts as Cancel.
    default:
        return TAnswer::Cancel;
    }
}

void TWindowDialogs::ShowError(const QString& text)
{
    ui::ShowError(FParent, text);
}

void TWindowDialogs::ShowInformation(const QString& text)
{
    ui::ShowMessage(FParent, text);
}

QString TWindowDialogs::OpenFileName(const QString& filter, const QString& defaultExt)
{
    ui::TFileRequest request;
    request.Filter = filter;
    request.DefaultSuffix = defaultExt;
    // An open request wants an existing file; the save request below asks before overwriting
    // instead.
    request.MustExist = true;
    return ui::DialogSeam().OpenFileName(FParent, request);
}

QString TWindowDialogs::SaveFileName(const QString& filter, const QString& defaultExt)
{
    ui::TFileRequest request;
    request.Filter = filter;
    request.DefaultSuffix = defaultExt;
    request.ConfirmOverwrite = true;
    return ui::DialogSeam().SaveFileName(FParent, request);
}

bool TWindowDialogs::AskPlayerName(QString& name, bool congratulation, int gameType)
{
    // The game type goes on as an 8-bit value, as it does to ShowHiScores.
    return ui::AskPlayerName(name, congratulation, static_cast<std::uint8_t>(gameType), FParent);
}

void TWindowDialogs::ShowHiScores(int gameType, int rank)
{
    ui::ShowHiScores(FScores, static_cast<std::uint8_t>(gameType), rank, FParent);
}

} // namespace zx::table
