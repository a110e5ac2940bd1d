/*
 * Tests the dialog and sound seams that stand between game code and real windows.
 * TScopedDialogSeam installs a TScriptedDialogSeam for its lifetime; afterwards DialogSeam() is a
 * TQtDialogSeam again. The scripted seam hands out queued answers in order, records every request
 * and answers anything unscripted as a cancel. The Qt seam is driven through a real QFileDialog by
 * timers, and QtFileFilter turns "text|pattern" filters into Qt name filters. TScopedSoundPlayer
 * works the same way for sound, falling back to a silent player.
 */
#include "ui_test_support.h"

#include "zx/settings/sound.h"
#include "zx/ui/dialogseam.h"
#include "zx/ui/scripteddialogseam.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zx::ui;

namespace {

TEST(UiDialogSeam, WindowsFiltersBecomeQtFilters)
{
    // Each "text|patterns" pair becomes "text (patterns)", with ';' between patterns turned into
    // spaces and pairs joined by ";;". A text already ending in its bracketed pattern is kept, and
    // a text with no '|' passes through; for example "Spiel|*.vtx" gives "Spiel (*.vtx)".
    const std::pair<const char*, const char*> cases[] = {
        {"Zentorix Game (*.vtx)|*.vtx", "Zentorix Game (*.vtx)"},
        {"Spiel|*.vtx", "Spiel (*.vtx)"},
        {"Pictures|*.bmp;*.png|All files (*.*)|*.*", "Pictures (*.bmp *.png);;All files (*.*)"},
        {"Zentorix Game (*.vtx)", "Zentorix Game (*.vtx)"},
        {"Lonely|", "Lonely ()"},
        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(QtFileFilter(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(UiDialogSeam, ScriptAnswersInOrderAndUnscriptedRequestsAreCancelled)
{
    zx::test::App();
    TScriptedDialogSeam script;
    // Two answers are queued: the message answer goes to the first Ask and the file name to the
    // first file request, which leaves the queue empty.
    script.AnswerMessage(QMessageBox::Yes);
    script.AnswerFile(QStringLiteral("/tmp/game.vtx"));
    {
        TScopedDialogSeam scope(script);
        EXPECT_EQ(Ask(nullptr, QStringLiteral("Do you want to end the game?"),
                      QMessageBox::Yes | QMessageBox::No, QMessageBox::No),
            QMessageBox::Yes);
        EXPECT_EQ(DialogSeam().SaveFileName(
                      nullptr, {QString(), QString(), QStringLiteral("f|*.vtx"), QStringLiteral("vtx")}),
            QStringLiteral("/tmp/game.vtx"));
        // Nothing scripted any more: a person closing the box.
        EXPECT_EQ(Ask(nullptr, QStringLiteral("Save?"),
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes),
            QMessageBox::Cancel);
        // Unscripted open, font and dialog requests answer with an empty name, no font and
        // Rejected.
        EXPECT_TRUE(DialogSeam().OpenFileName(nullptr, {}).isEmpty());
        EXPECT_FALSE(DialogSeam().ChooseFont(nullptr, QFont(), QString()).has_value());
        QDialog dialog;
        EXPECT_EQ(DialogSeam().ExecDialog(dialog), QDialog::Rejected);
    }
    EXPECT_NE(dynamic_cast<TQtDialogSeam*>(&DialogSeam()), nullptr) << "the scope restores the Qt seam";
    // Six requests in all: the two scripted ones plus four unexpected. AllAnswered holds because
    // no queued answer was left over.
    ASSERT_EQ(script.Requests().size(), 6u);
    EXPECT_EQ(script.Requests()[0].Text, QStringLiteral("Do you want to end the game?"));
    EXPECT_FALSE(script.Requests()[1].Unexpected);
    EXPECT_EQ(script.UnexpectedCount(), 4);
    EXPECT_TRUE(script.AllAnswered());
}

TEST(UiDialogSeam, ScriptedDialogIsShownToItsHandler)
{
    zx::test::App();
    TScriptedDialogSeam script;
    bool wasVisible = false;
    // The handler runs while the dialog is shown, so it can click the dialog's buttons. Its return
    // value becomes ExecDialog's result.
    script.AnswerDialog([&](QDialog& d) {
        wasVisible = d.isVisible();
        d.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
        return d.result();
    });
    TScopedDialogSeam scope(script);
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("TestDialog"));
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setObjectName(QStringLiteral("Ok"));
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    EXPECT_EQ(DialogSeam().ExecDialog(dialog), QDialog::Accepted);
    EXPECT_TRUE(wasVisible);
    EXPECT_FALSE(dialog.isVisible());
    // A dialog request is recorded under the dialog's object name.
    EXPECT_EQ(script.Requests().at(0).Text, QStringLiteral("TestDialog"));
}

// The Qt seam's file dialogs leave the choice of dialog to the platform (the
// desktop's own through its theme or portal; Qt's where there is none, as
// here) and keep the game's filter and default extension.
TEST(UiDialogSeam, QtFileDialogsAllowTheDesktopsOwnAndAddTheExtension)
{
    zx::test::App();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Save runs first, then open, both in the same temporary directory.
    for (const bool save : {true, false}) {
        // Saving adds the extension to a typed name; opening picks an existing file.
        const QString typed = dir.path() + (save ? QStringLiteral("/new game") : QStringLiteral("/kept.vtx"));
        const QString wanted = save ? typed + QStringLiteral(".vtx") : typed;
        if (!save) {
            QFile kept(typed);
            ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        }
        bool seen = false, nativeAllowed = false;
        QStringList filters;
        QString suffix;
        // As the player does: the name typed into the dialog's name field.
        const auto Type = [&typed](QFileDialog* dialog) {
            if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                edit->setText(QFileInfo(typed).fileName());
        };
        QTimer poll;
        // Polls every 20 ms for the modal file dialog. The first sighting records the options the
        // seam set. Later sightings, such as the dialog shown again after a refusal, only type the
        // name and accept again.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // Between polls the active modal widget may be missing, may not yet be visible, or may
            // be a message box instead of the file dialog.
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) {
                // A refusal's message box: close it and try again.
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
                return;
            }
            if (seen) {
                Type(dialog);
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
                return;
            }
            seen = true;
            nativeAllowed = !dialog->testOption(QFileDialog::DontUseNativeDialog);
            filters = dialog->nameFilters();
            suffix = dialog->defaultSuffix();
            Type(dialog);
            // Queued, so that the dialog's own loop is running when it ends.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        poll.start(20);
        QTimer never; // this round's dialog never hangs the test
        never.setSingleShot(true);
        QObject::connect(&never, &QTimer::timeout, [] {
            if (auto* w = QApplication::activeModalWidget()) w->close();
        });
        // After 20 seconds any modal widget still open is closed, so the seam call returns and the
        // assertions report the failure.
        never.start(20000);
        const TFileRequest request {QStringLiteral("Save"), dir.path(),
            QStringLiteral("Zentorix Game (*.vtx)|*.vtx"), QStringLiteral("vtx"), !save, true};
        TQtDialogSeam seam;
        // Blocks in the dialog's event loop until the poll timer's queued accept ends it.
        const QString chosen
            = save ? seam.SaveFileName(nullptr, request) : seam.OpenFileName(nullptr, request);
        ASSERT_TRUE(seen) << (save ? "save" : "open");
        EXPECT_TRUE(nativeAllowed);
        EXPECT_EQ(filters, QStringList {QStringLiteral("Zentorix Game (*.vtx)")});
        EXPECT_EQ(suffix, QStringLiteral("vtx"));
        // Saving the typed "new game" yields "new game.vtx" in the temporary directory; opening
        // yields the existing kept.vtx unchanged.
        EXPECT_EQ(chosen, wanted);
    }
}

TEST(UiSoundSeam, ScopedPlayerRecordsAndRestoresSilence)
{
    zx::TRecordingSoundPlayer recorder;
    {
        // The recorder is the active player only inside this block.
        zx::TScopedSoundPlayer scope(recorder);
        zx::SoundPlayer().Play(zx::seHiScore, false, false);
    }
    zx::SoundPlayer().Play(zx::seWin, false, false); // the silent default: not recorded
    ASSERT_EQ(recorder.Calls.size(), 1u);
    EXPECT_EQ(recorder.Calls[0], (zx::TRecordingSoundPlayer::TCall {zx::seHiScore, false, false}));
}

} // namespace
