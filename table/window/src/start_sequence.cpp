#include "start_sequence.h"

#include "zx/table/game_cmd.h"
#include "zx/table/kept_game.h"
#include "zx/table/table_model.h"

#include <zx/ui/dialogseam.h>

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

namespace zx::table {

TStartSequence::TStartSequence(
    QWidget& window, TTableModel& model, const QString& hiScoreProblem, std::function<bool()> finished)
    : QObject(&window)
    , FWindow(window)
    , FModel(model)
    , FHiScoreProblem(hiScoreProblem)
    , FFinished(std::move(finished))
{
}

void TStartSequence::ReportHiScoreProblem()
{
    if (FFinished() || FHiScoreProblemTold || FHiScoreProblem.isEmpty()) return;
    FHiScoreProblemTold = true;
    ui::Ask(&FWindow, FHiScoreProblem, QMessageBox::Ok, QMessageBox::Ok, ui::TMsgKind::Warning);
}

void TStartSequence::OfferKeptGame()
{
    if (FFinished()) return;
    // The splash closes first; the offer follows it.
    if (FSplashComing) {
        FKeptOfferWaiting = true;
        return;
    }
    const QString file = TakeKeptGame();
    if (file.isEmpty()) return;
    const QString question = QCoreApplication::translate("zx::table::TFormMain",
        "Zentorix was ended while a game was not saved. The game was kept in "
        "\"%1\".\n\nDo you want to open it now?")
                                 .arg(QDir::toNativeSeparators(file));
    if (ui::Ask(
            &FWindow, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, ui::TMsgKind::Question)
        == QMessageBox::Yes)
        FModel.Send(gcOpenGame, 0, file);
}

void TStartSequence::CloseSplash()
{
    if (FSplash) {
        // Hidden now: the splash refuses to close by itself (Esc does not
        // end it), and its deletion waits for the question that follows.
        FSplash->hide();
        FSplash->deleteLater();
        FSplash = nullptr;
    }
    FSplashComing = false;
    if (FKeptOfferWaiting) {
        FKeptOfferWaiting = false;
        OfferKeptGame();
    }
    // The first-run prompt closes the splash (there may be none): the
    // start's news comes now, with nothing standing over it.
    ReportHiScoreProblem();
}

} // namespace zx::table
