#include "zx/ui/gameinfo.h"

#include "ui_TFormInfo.h"

#include "zx/scores/game_record.h"
#include "zx/ui/deal_name.h"
#include "zx/ui/dialogseam.h"
#include "zx/ui/strings.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>

#include <algorithm>
#include <cmath>

namespace zx::ui {

using zx::scores::TGameHeader;

namespace {

// Rounds half to even, as the totals have always been rounded; values that
// are no number count as 0.
std::int64_t RoundTotal(double v)
{
    if (!std::isfinite(v) || std::fabs(v) > 9.0e18) return 0;
    return static_cast<std::int64_t>(std::nearbyint(v));
}

// The form's layout: twelve lines 16 pixels apart from (20, 8), the line
// between the game and the totals at y 140.
constexpr int FormWidth = 238;
constexpr int FormHeight = 250;
constexpr int LineX = 20;
constexpr int FirstLineY = 8;
constexpr int LineStep = 16;
constexpr int LabelWidth = 205;
constexpr int BevelY = 140;
constexpr int PracticeShift = 12;

QString Name(const std::array<char, zx::scores::NameFieldSize>& field)
{
    return QString::fromStdString(zx::scores::FieldText(field));
}

QString GradeName(int grade)
{
    return grade <= zx::scores::NoSolutionGrade ? QCoreApplication::translate("TFormInfo", "no solution")
                                                : QString::number(grade);
}

// What makes the game practice (scored, never ranked): the hands it was
// dealt and whether a hint was taken; empty for a game that is none.
QString PracticeLine(const TGameHeader& h)
{
    const bool hinted = zx::scores::IsHinted(h);
    if (const auto range = zx::scores::DealtGradeRange(h)) {
        const QString first = GradeName(range->First);
        const QString last = GradeName(range->Last);
        return hinted
            ? QCoreApplication::translate("TFormInfo", "Practice with hints: grades %1 to %2")
                  .arg(first, last)
            : QCoreApplication::translate("TFormInfo", "Practice: grades %1 to %2").arg(first, last);
    }
    if (zx::scores::IsSolvableOnly(h))
        return hinted ? QCoreApplication::translate("TFormInfo", "Practice with hints: solvable hands only")
                      : QCoreApplication::translate("TFormInfo", "Practice: solvable hands only");
    return hinted ? QCoreApplication::translate("TFormInfo", "Practice: hints taken") : QString();
}

} // namespace

TInfoLines InfoLines(const TGameHeader& h, double totalPuzzles, double totalWins, const QLocale& loc)
{
    // A challenge's clock is the time left: the time used is what it has
    // spent. Net games count up.
    const std::int64_t clock = h.GameType == zx::scores::gtNet ? std::max<std::int64_t>(h.Clock, 0)
                                                               : zx::scores::SecondsPlayed(h.GameType, h.Clock);
    const std::int64_t hours = ((clock / 3600) % 24 + 24) % 24;
    const std::int64_t minutes = ((clock / 60) % 60 + 60) % 60;
    const std::int64_t seconds = (clock % 60 + 60) % 60;
    const QString typeName = GameTypeName(h.GameType);
    const QString timeUsed = FmtLoadStr(sid::InfoTimeUsed, {hours, minutes, seconds}, loc);
    TInfoLines out;
    auto& l = out.Lines;
    l[0] = FmtLoadStr(sid::InfoGameType, {typeName}, loc);
    if (h.GameType != zx::scores::gtNet) {
        l[1] = FmtLoadStr(sid::InfoPlayer, {Name(h.PlayerName)}, loc);
        l[2] = timeUsed;
        l[3] = FmtLoadStr(sid::InfoPuzzles, {h.Puzzles}, loc);
        l[4] = FmtLoadStr(sid::InfoWins, {h.Wins}, loc);
        // The figures of the hands as they stand, not those stored at the
        // game's last end: the rate over the time actually played, the
        // score by the formula that ranks it.
        const double winRate = h.Puzzles > 0 ? double(h.Wins) * 100.0 / double(h.Puzzles) : 0.0;
        const double perMinute = h.Puzzles > 0 && clock > 0 ? double(h.Puzzles) * 60.0 / double(clock) : 0.0;
        l[5] = FmtLoadStr(sid::InfoWinRate, {winRate}, loc);
        l[6] = FmtLoadStr(sid::InfoPerMinute, {perMinute}, loc);
        l[7] = FmtLoadStr(sid::InfoScore, {zx::scores::GameScore(h)}, loc);
        // The free line between the game and the totals.
        if (QString practice = PracticeLine(h); !practice.isEmpty())
            l[8] = practice;
        else if (const QString deal = DealName(h); !deal.isEmpty())
            l[8] = deal;
        const double average
            = totalPuzzles != 0 && std::isfinite(totalPuzzles) ? totalWins * 100 / totalPuzzles : 0;
        l[9] = FmtLoadStr(sid::InfoTotalPuzzles, {RoundTotal(totalPuzzles)}, loc);
        l[10] = FmtLoadStr(sid::InfoTotalWins, {RoundTotal(totalWins)}, loc);
        l[11] = FmtLoadStr(sid::InfoAverageRate, {std::isfinite(average) ? average : 0.0}, loc);
        out.ShowTotals = true;
        return out;
    }
    const QString first = Name(h.PlayerName);
    const QString second = Name(h.SecondName);
    l[1] = FmtLoadStr(sid::NetPlayers, {first, second}, loc);
    l[2] = FmtLoadStr(
        sid::NetDeck, {LoadStr(h.NetDeckMode != 0 ? sid::NetDeckShared : sid::NetDeckEach)}, loc);
    l[3] = h.NetTimeOut != 0 ? FmtLoadStr(sid::NetTimeOut, {int(h.NetTimeOut)}, loc)
                             : LoadStr(sid::NetTimeOutNone);
    l[4] = timeUsed;
    l[5] = FmtLoadStr(sid::NetRounds, {h.Puzzles}, loc);
    l[6] = FmtLoadStr(sid::NetWins, {first, h.Wins}, loc);
    // The second player's wins are kept in Score.
    l[7] = FmtLoadStr(sid::NetWins, {second, h.Score}, loc);
    const QString winner = h.NetWinner == 1 ? first : h.NetWinner == 2 ? second : LoadStr(sid::NetNoWinner);
    l[8] = FmtLoadStr(sid::NetWinner, {winner}, loc);
    out.ShowTotals = false;
    return out;
}

TFormInfo::TFormInfo(QWidget* parent)
    : QDialog(parent)
    , FUi(std::make_unique<Ui::TFormInfo>())
{
    FUi->setupUi(this);
    setFixedSize(FormWidth, FormHeight);
    FUi->Button1->setText(PlatformButtonText(QDialogButtonBox::Ok));
    connect(FUi->Button1, &QPushButton::clicked, this, &QDialog::accept);
}

TFormInfo::~TFormInfo() = default;

static QLabel* LabelAt(Ui::TFormInfo& ui, int index)
{
    QLabel* labels[12] = {ui.Label1, ui.Label2, ui.Label3, ui.Label4, ui.Label5, ui.Label6, ui.Label7,
        ui.Label8, ui.Label9, ui.Label10, ui.Label11, ui.Label12};
    return labels[index];
}

void TFormInfo::FillInfo(const TGameHeader& header, double totalPuzzles, double totalWins)
{
    if (FHeader.get() != &header) FHeader = std::make_unique<TGameHeader>(header);
    FTotalPuzzles = totalPuzzles;
    FTotalWins = totalWins;
    const TInfoLines lines = InfoLines(header, totalPuzzles, totalWins);
    // Lines as wide as the longest text (a language's may be longer than
    // the form's), the dialog as wide as they need.
    int labelWidth = LabelWidth;
    for (int i = 0; i < 12; ++i) {
        QLabel* label = LabelAt(*FUi, i);
        label->setText(lines.Lines[i].value_or(QString()));
        label->setVisible(lines.Lines[i].has_value());
        if (lines.Lines[i])
            labelWidth = std::max(labelWidth, label->fontMetrics().horizontalAdvance(*lines.Lines[i]) + 2);
    }
    // The practice mark takes the free line above the totals: the separator
    // and the totals move below it.
    const int shift = lines.ShowTotals && lines.Lines[8] ? PracticeShift : 0;
    for (int i = 0; i < 12; ++i) {
        const int y = FirstLineY + LineStep * i + (i >= 9 ? shift : 0);
        LabelAt(*FUi, i)->setGeometry(LineX, y, labelWidth, LineStep);
    }
    // Without the mark the line runs through the free line; with it, in
    // the gap between the mark and the totals.
    const int bevelY = shift ? FirstLineY + LineStep * 9 + (shift - 2) / 2 : BevelY;
    FUi->Bevel1->setGeometry(LineX - 8, bevelY, labelWidth + 12, 2);
    FUi->Bevel1->setVisible(lines.ShowTotals);
    // A feature's note stands under the last line, with room for two lines:
    // a translation may need the second.
    const int noteHeight = FNoteLabel ? 2 * LineStep + 2 : 0;
    if (FNoteLabel) {
        FNoteLabel->setText(FNote ? FNote() : QString());
        const QRect last = FUi->Label12->geometry();
        FNoteLabel->setGeometry(last.left(), last.bottom() + 1, labelWidth, 2 * LineStep);
    }
    const int formWidth = std::max(FormWidth, labelWidth + LineX + 13);
    if (!lines.ShowTotals) {
        if (!FShortened) {
            // Shorten by the space the hidden totals took.
            FShortened = true;
            layout()->activate();
            const int d = FUi->Panel2->height() - (FUi->Label10->y() + FUi->Label10->height());
            setFixedSize(formWidth, height() - d + noteHeight);
        } else {
            setFixedSize(formWidth, height());
        }
        return;
    }
    setFixedSize(formWidth, FormHeight + shift + noteHeight);
}

void TFormInfo::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && FUi) {
        FUi->retranslateUi(this);
        FUi->Button1->setText(PlatformButtonText(QDialogButtonBox::Ok));
        if (FHeader) FillInfo(*FHeader, FTotalPuzzles, FTotalWins);
    }
    QDialog::changeEvent(event);
}

QString TFormInfo::LineText(int index) const
{
    return LabelAt(*FUi, index)->text();
}

bool TFormInfo::LineVisible(int index) const
{
    return !LabelAt(*FUi, index)->isHidden();
}

bool TFormInfo::SeparatorVisible() const
{
    return !FUi->Bevel1->isHidden();
}

void TFormInfo::SetNote(std::function<QString()> note)
{
    FNote = std::move(note);
    const QString text = FNote ? FNote() : QString();
    if (text.isEmpty() || FNoteLabel) {
        if (FNoteLabel) FNoteLabel->setText(text);
        return;
    }
    // Under the last line, room for two lines as the lines are placed (16
    // pixels a line): a translation may need the second.
    FNoteLabel = new QLabel(FUi->Panel2);
    FNoteLabel->setObjectName(QStringLiteral("LabelNote"));
    FNoteLabel->setTextFormat(Qt::PlainText);
    FNoteLabel->setWordWrap(true);
    FNoteLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FNoteLabel->show();
    if (FHeader) FillInfo(*FHeader, FTotalPuzzles, FTotalWins);
}

QString TFormInfo::NoteText() const
{
    return FNoteLabel ? FNoteLabel->text() : QString();
}

void ShowGameInfo(const TGameHeader& header, double totalPuzzles, double totalWins, QWidget* parent,
    const std::function<QString()>& note)
{
    TFormInfo form(parent);
    form.FillInfo(header, totalPuzzles, totalWins);
    if (note) form.SetNote(note);
    DialogSeam().ExecDialog(form);
}

} // namespace zx::ui
