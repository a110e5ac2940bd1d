#include "zx/ui/gameinfo.h"

#include "ui_TFormInfo.h"

#include "zx/scores/game_record.h"
#include "zx/ui/dialogseam.h"
#include "zx/ui/strings.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>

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

QString Name(const std::array<char, zx::scores::NameFieldSize>& field)
{
    return QString::fromStdString(zx::scores::FieldText(field));
}

} // namespace

TInfoLines InfoLines(const TGameHeader& h, double totalPuzzles, double totalWins, const QLocale& loc)
{
    const std::int64_t clock = h.Clock;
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
        l[5] = FmtLoadStr(sid::InfoWinRate, {h.WinRate}, loc);
        l[6] = FmtLoadStr(sid::InfoPerMinute, {h.PuzzlesPerMinute}, loc);
        l[7] = FmtLoadStr(sid::InfoScore, {h.Score}, loc);
        // The free line between the game and the totals.
        if (zx::scores::IsSolvableOnly(h))
            l[8] = QCoreApplication::translate("TFormInfo", "Practice: solvable hands only");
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
    setFixedSize(238, 250);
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
    for (int i = 0; i < 12; ++i) {
        QLabel* label = LabelAt(*FUi, i);
        label->setText(lines.Lines[i].value_or(QString()));
        label->setVisible(lines.Lines[i].has_value());
    }
    FUi->Bevel1->setVisible(lines.ShowTotals);
    if (FNoteLabel) FNoteLabel->setText(FNote ? FNote() : QString());
    if (!lines.ShowTotals && !FShortened) {
        // Shorten by the space the hidden totals took.
        FShortened = true;
        layout()->activate();
        const int d = FUi->Panel2->height() - (FUi->Label10->y() + FUi->Label10->height());
        setFixedSize(width(), height() - d);
    }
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
    const QRect last = FUi->Label12->geometry();
    FNoteLabel->setGeometry(last.left(), last.bottom() + 1, last.width(), 2 * last.height());
    FNoteLabel->setText(text);
    FNoteLabel->show();
    setFixedSize(width(), height() + 2 * last.height() + 2);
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
