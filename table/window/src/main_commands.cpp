// The main window's own commands: what its File, Game, Tools, Help and
// answer actions run.
#include "main_commands.h"

#include "form_parts.h"

#include "zx/table/board_view.h"

#include <zx/control/help_window.h>
#include <zx/control/web_links.h>
#include <zx/settings/settings.h>
#include <zx/ui/gameinfo.h>
#include <zx/ui/splash.h>

#include <QPointer>
#include <QPushButton>

namespace zx::table {

// ---- File ---------------------------------------------------------------------

void TFormMain::TCommands::NewGame(TFormMain& window)
{
    window.FModel->ActionNewGame();
}

void TFormMain::TCommands::Open(TFormMain& window)
{
    window.FModel->ActionOpen();
}

void TFormMain::TCommands::Save(TFormMain& window)
{
    window.FModel->ActionSave();
}

void TFormMain::TCommands::SaveAs(TFormMain& window)
{
    window.FModel->ActionSaveAs();
}

void TFormMain::TCommands::Exit(TFormMain& window)
{
    if (window.FParts->Help) window.FParts->Help->close();
    window.close();
}

// ---- Game ---------------------------------------------------------------------

void TFormMain::TCommands::Start(TFormMain& window)
{
    window.FModel->ActionStart();
}

void TFormMain::TCommands::Pause(TFormMain& window)
{
    window.FModel->ActionPause();
}

void TFormMain::TCommands::HiScores(TFormMain& window)
{
    window.FModel->ActionHiScores();
}

void TFormMain::TCommands::Stop(TFormMain& window)
{
    window.FModel->ActionStop();
}

void TFormMain::TCommands::GameInfo(TFormMain& window)
{
    // The clock goes on while the dialog is open: the hand stays in view.
    // The record's clock is as of its last stop or pause; the table's is now.
    scores::TGameHeader header = window.FServices.Scores->Header();
    header.Clock = window.FModel->GameTime();
    const TSettings& settings = window.FServices.Settings->Get();
    ui::ShowGameInfo(
        header, settings.gTotalPuzzles, settings.gTotalWins, &window, window.FParts->GameInfoNote);
}

// ---- Tools --------------------------------------------------------------------

void TFormMain::TCommands::SelectPlayer(TFormMain& window)
{
    window.FModel->ActionSelectPlayer();
}

// ---- Help and web -------------------------------------------------------------

void TFormMain::TCommands::HelpTopic(TFormMain& window, const char* topic)
{
    window.FModel->SuspendClock();
    QPointer<control::THelpWindow>& help = window.FParts->Help;
    if (!help) help = new control::THelpWindow(&window);
    help->ShowTopic(QString::fromLatin1(topic));
    window.FModel->ResumeClock();
}

void TFormMain::TCommands::Rules(TFormMain& window)
{
    HelpTopic(window, control::HelpRulesTopic);
}

void TFormMain::TCommands::Contents(TFormMain& window)
{
    HelpTopic(window, control::HelpIndexTopic);
}

void TFormMain::TCommands::About(TFormMain& window)
{
    window.FModel->SuspendClock();
    ui::ShowAbout(&window);
    window.FModel->ResumeClock();
}

void TFormMain::TCommands::Web(TFormMain&)
{
    control::OpenExternalUrl(QUrl(control::WebSiteAddress()));
}

void TFormMain::TCommands::SendMail(TFormMain&)
{
    control::OpenExternalUrl(control::MailUrl(control::SupportMailAddress()));
}

// ---- Answers ------------------------------------------------------------------

void TFormMain::TCommands::Answer(TFormMain& window, int index)
{
    const QPointer<QPushButton> pressed = window.FBoard->AnswerButtons()[index];
    const bool fromButton = pressed && pressed->hasFocus();
    window.FModel->ActionAnswer(index);
    // Answered from its button by the keyboard: the ring goes on to Deal,
    // the next thing to press (a new hand takes it to the board).
    QPushButton* deal = window.FBoard->AnswerButtons()[0];
    if (fromButton && index != 0 && !window.FModel->HandOpen() && deal->isVisible() && deal->isEnabled())
        deal->setFocus();
}

void TFormMain::TCommands::Deal(TFormMain& window)
{
    Answer(window, 0);
}

void TFormMain::TCommands::Ok(TFormMain& window)
{
    Answer(window, 1);
}

void TFormMain::TCommands::NoSolution(TFormMain& window)
{
    Answer(window, 2);
}

void TFormMain::TCommands::GiveUp(TFormMain& window)
{
    Answer(window, 3);
}

} // namespace zx::table
