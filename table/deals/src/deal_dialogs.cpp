/*
 * Builds the two deal dialogs: one asks for a numbered deal's number and pack count, which Number
 * and Packs read back from its spin boxes once it closes. The other lists a finished daily deal's
 * date, hands won, time, hints, a practice note when needed and the streak, with a read-only share
 * line and a Copy button below them. Neither dialog starts or records anything. Lines reads the
 * summary's label texts back in the order shown.
 */
#include "deal_dialogs.h"

#include <zx/deals/deal_records.h>

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zx::table {

TNumberedDealDialog::TNumberedDealDialog(std::int32_t number, int packs, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormNumberedDeal"));
    setWindowTitle(tr("Numbered Deal"));
    auto* layout = new QVBoxLayout(this);
    auto* about = new QLabel(tr("The same number and packs deal the same hands in the same order on every "
                                "computer. Give a friend the number to play the same game."),
        this);
    about->setWordWrap(true);
    layout->addWidget(about);
    auto* form = new QFormLayout;
    FNumber = new QSpinBox(this);
    FNumber->setObjectName(QStringLiteral("SE_DealNumber"));
    // The top of the range is the largest 32-bit signed value, so whatever the box holds fits the
    // std::int32_t that Number returns. A suggested number below 1 is clamped up to 1 by setValue.
    FNumber->setRange(1, 2147483647);
    FNumber->setValue(number);
    // Without group separators the number shows as plain digits, e.g. 1234567 rather than
    // 1,234,567.
    FNumber->setGroupSeparatorShown(false);
    FPacks = new QSpinBox(this);
    FPacks->setObjectName(QStringLiteral("SE_DealPacks"));
    FPacks->setRange(1, scores::MaxDealPacks);
    // setValue clamps a packs value outside 1..MaxDealPacks into that range, so Packs never
    // returns a count that StartNumbered rejects.
    FPacks->setValue(packs);
    auto* numberLabel = new QLabel(tr("Deal &number:"), this);
    numberLabel->setBuddy(FNumber);
    auto* packsLabel = new QLabel(tr("&Packs:"), this);
    packsLabel->setBuddy(FPacks);
    form->addRow(numberLabel, FNumber);
    form->addRow(packsLabel, FPacks);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // With the whole number selected, typing replaces the suggestion instead of adding digits to
    // it.
    FNumber->selectAll();
    FNumber->setFocus();
}

std::int32_t TNumberedDealDialog::Number() const
{
    return FNumber->value();
}

int TNumberedDealDialog::Packs() const
{
    return FPacks->value();
}

TDailySummaryDialog::TDailySummaryDialog(const TDailySummary& summary, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormDailySummary"));
    const deals::TDailyResult& r = summary.Result;
    setWindowTitle(tr("Today's Deal"));
    auto* layout = new QVBoxLayout(this);
    QStringList lines;
    lines << tr("Daily deal of %1").arg(QString::fromStdString(deals::DateText(r.Date)))
          << tr("Hands won: %1 of %2").arg(r.Won).arg(r.Hands)
          << tr("Time: %1").arg(QString::fromStdString(deals::ClockText(r.Seconds)))
          << tr("Hints: %1").arg(r.Hints);
    if (summary.Practice)
        lines << tr("Played before: practice, not recorded.");
    // The streak is shown for a practice replay too, since the summary still carries it.
    lines << tr("Daily streak: %1").arg(summary.Streak);
    for (const QString& text : lines) {
        auto* label = new QLabel(text, this);
        FLines << label;
        layout->addWidget(label);
    }
    // At least four lines are always added above, so front() is the date line, which is the one
    // set in bold.
    QFont bold = FLines.front()->font();
    bold.setBold(true);
    FLines.front()->setFont(bold);
    auto* share = new QHBoxLayout;
    FShare = new QLineEdit(summary.ShareLine, this);
    FShare->setObjectName(QStringLiteral("LE_ShareLine"));
    FShare->setReadOnly(true);
    // The field is sized to the share line's text width plus 16 pixels, so the whole line shows
    // without scrolling.
    FShare->setMinimumWidth(FShare->fontMetrics().horizontalAdvance(summary.ShareLine) + 16);
    auto* copy = new QPushButton(tr("&Copy"), this);
    copy->setObjectName(QStringLiteral("Btn_CopyLine"));
    // Not auto-default, so the Copy button does not become the dialog's default button when it has
    // focus.
    copy->setAutoDefault(false);
    connect(copy, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(FShare->text());
        // Selecting the text after copying marks exactly what went to the clipboard.
        FShare->selectAll();
    });
    share->addWidget(FShare);
    share->addWidget(copy);
    layout->addLayout(share);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close emits rejected, which is routed to accept here. Closing with the button ends the
    // dialog as accepted, while Escape still rejects it.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    layout->addWidget(buttons);
}

QStringList TDailySummaryDialog::Lines() const
{
    QStringList lines;
    // The texts are read from the labels themselves, so they match what the dialog shows.
    for (const QLabel* label : FLines) lines << label->text();
    return lines;
}

} // namespace zx::table
