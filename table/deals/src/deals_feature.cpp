/*
 * Puts numbered and daily deals into the main window. Install makes the controller over the
 * context's model and routes its finished and error signals to dialogs. Execute turns a Deals
 * command into the number dialog or the daily start. Install must run first, because every other
 * member uses the host, model and controller it sets.
 */
#include "zx/table/deals_feature.h"

#include "deal_dialogs.h"

#include <zx/ui/dialogseam.h>

#include <QAction>
#include <QRandomGenerator>

namespace zx::table {

TDealsFeature::TDealsFeature() = default;

TDealsFeature::~TDealsFeature() = default;

void TDealsFeature::Install(TFeatureContext& context)
{
    FHost = &context.Host;
    FModel = &context.Model;
    FController = std::make_unique<TDealsController>(context.Model);
    // After the game's end has run its course (its stop command is done).
    connect(FController.get(), &TDealsController::DailyFinished, this,
        [this](const TDailySummary& summary) {
            // Queued, so the modal summary does not open inside the signal's call chain. The
            // summary is captured by value because the signal's reference may be gone when the
            // call runs.
            QMetaObject::invokeMethod(this, [this, summary] { ShowSummary(summary); }, Qt::QueuedConnection);
        });
    connect(FController.get(), &TDealsController::RecordError, this,
        [this](const QString& message) { ui::ShowError(FHost->DialogParent(), message); });
}

void TDealsFeature::Execute(QAction&, const TFeatureCommand& command)
{
    // std::get throws std::bad_variant_access if the command holds anything other than a
    // TDealsCommand.
    switch (std::get<TDealsCommand>(command)) {
    case TDealsCommand::Numbered:
        AskNumber();
        break;
    case TDealsCommand::Daily:
        StartDaily();
        break;
    }
}

void TDealsFeature::PlayNumbered(std::int32_t number, int packs)
{
    // The number is remembered even when the start fails, so the dialog suggests it next time.
    FLastNumber = number;
    // A packs value of 0 or below takes the "Decks" setting.
    FController->StartNumbered(number, packs > 0 ? packs : FModel->Services().Settings->Get().gDeckCount);
}

void TDealsFeature::AskNumber()
{
    // The game clock is suspended while the dialog is open and resumed whatever the answer.
    FModel->SuspendClock();
    // A number to start from: the last one played, else one at random.
    const std::int32_t suggested
        = FLastNumber > 0 ? FLastNumber : static_cast<std::int32_t>(QRandomGenerator::global()->bounded(1, 1000000));
    TNumberedDealDialog dialog(suggested, FModel->Services().Settings->Get().gDeckCount, FHost->DialogParent());
    const int answer = ui::DialogSeam().ExecDialog(dialog);
    FModel->ResumeClock();
    if (answer != QDialog::Accepted) return;
    PlayNumbered(dialog.Number(), dialog.Packs());
}

void TDealsFeature::StartDaily()
{
    // An error is shown only when the date caused the failure; a kept current game returns false
    // silently.
    if (!FController->StartDaily() && FController->DateError())
        ui::ShowError(FHost->DialogParent(), tr("Today's deal needs the computer's date, which is before 2000-01-01."));
}

void TDealsFeature::ShowSummary(const TDailySummary& summary)
{
    TDailySummaryDialog dialog(summary, FHost->DialogParent());
    ui::DialogSeam().ExecDialog(dialog);
}

} // namespace zx::table
