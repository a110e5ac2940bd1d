/*
 * Answers each dialog request from a per-kind FIFO queue that the test fills beforehand. Open and
 * save requests share one file queue, while messages, fonts, colours and dialogs each have their
 * own. Every request is recorded in FRequests before it is answered, with Unexpected set when its
 * queue was empty. An empty queue gets a cancel-like answer instead. After the code under test has
 * run, AllAnswered and UnexpectedCount show whether the script and the requests matched.
 */
#include "zx/ui/scripteddialogseam.h"

#include <QCoreApplication>

namespace zx::ui {

namespace {

// The answer a person gives by closing the box.
QMessageBox::StandardButton CancelAnswer(
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    // Checked in this order: Yes|No|Cancel answers Cancel, Yes|No answers No, and a lone Ok
    // answers the default button.
    for (auto b : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Abort, QMessageBox::Close})
        if (buttons.testFlag(b)) return b;
    // Ok is the final fallback when no default button is named.
    return defaultButton != QMessageBox::NoButton ? defaultButton : QMessageBox::Ok;
}

} // namespace

bool TScriptedDialogSeam::AllAnswered() const
{
    // Leftover answers mean the script expected requests that never came.
    return FMessages.empty() && FFiles.empty() && FFonts.empty() && FColors.empty() && FDialogs.empty();
}

int TScriptedDialogSeam::UnexpectedCount() const
{
    int n = 0;
    for (const auto& r : FRequests) n += r.Unexpected ? 1 : 0;
    return n;
}

QMessageBox::StandardButton TScriptedDialogSeam::MessageBox(QWidget*, TMsgKind icon, const QString& caption,
    const QString& text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    const bool scripted = !FMessages.empty();
    // Recorded before answering so the log also holds unscripted requests; the text and icon let
    // tests check what was shown.
    FRequests.push_back({TKind::Message, caption, text, !scripted, icon});
    if (!scripted) return CancelAnswer(buttons, defaultButton);
    const auto answer = FMessages.front();
    FMessages.pop_front();
    return answer;
}

QString TScriptedDialogSeam::OpenFileName(QWidget*, const TFileRequest& request)
{
    const bool scripted = !FFiles.empty();
    // The filter is logged as the text; because save requests draw from the same queue, AnswerFile
    // calls must follow the combined order of open and save requests.
    FRequests.push_back({TKind::OpenFile, request.Caption, request.Filter, !scripted});
    if (!scripted) return {};
    QString answer = FFiles.front();
    FFiles.pop_front();
    return answer;
}

QString TScriptedDialogSeam::SaveFileName(QWidget*, const TFileRequest& request)
{
    const bool scripted = !FFiles.empty();
    FRequests.push_back({TKind::SaveFile, request.Caption, request.Filter, !scripted});
    if (!scripted) return {};
    QString answer = FFiles.front();
    FFiles.pop_front();
    return answer;
}

std::optional<QFont> TScriptedDialogSeam::ChooseFont(QWidget*, const QFont&, const QString& caption)
{
    const bool scripted = !FFonts.empty();
    FRequests.push_back({TKind::Font, caption, {}, !scripted});
    if (!scripted) return std::nullopt;
    auto answer = FFonts.front();
    FFonts.pop_front();
    return answer;
}

std::optional<QColor> TScriptedDialogSeam::ChooseColor(QWidget*, const QColor&, const QString& caption)
{
    const bool scripted = !FColors.empty();
    FRequests.push_back({TKind::Color, caption, {}, !scripted});
    if (!scripted) return std::nullopt;
    auto answer = FColors.front();
    FColors.pop_front();
    return answer;
}

int TScriptedDialogSeam::ExecDialog(QDialog& dialog)
{
    const bool scripted = !FDialogs.empty();
    FRequests.push_back({TKind::Dialog, dialog.windowTitle(), dialog.objectName(), !scripted});
    // Show it as exec() would, so show-time behaviour (layout, sounds) runs.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    // Views lay themselves out in posted events; let them settle.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    int result = QDialog::Rejected;
    if (scripted) {
        auto handler = std::move(FDialogs.front());
        FDialogs.pop_front();
        // The handler's return value is the answer, whatever dialog.result() holds.
        result = handler(dialog);
    }
    // Hidden in every case, so an unscripted dialog is shown, settled, hidden and answered
    // Rejected.
    dialog.hide();
    return result;
}

} // namespace zx::ui
