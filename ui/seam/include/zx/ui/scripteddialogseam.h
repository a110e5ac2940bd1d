// A dialog seam that answers from a script and logs every request, so GUI
// tests run without a person. An unscripted request is answered like a
// cancel (Cancel, No or the default button; no file; no font; Rejected) and
// logged as unexpected.
#pragma once

#include "zx/ui/dialogseam.h"

#include <QDialog>

#include <deque>
#include <functional>
#include <vector>

namespace zx::ui {

class TScriptedDialogSeam : public IDialogSeam {
public:
    enum class TKind { Message, OpenFile, SaveFile, Font, Dialog, Color };
    struct TRequest {
        TKind Kind;
        QString Caption;
        QString Text; // message text, file filter or dialog object name
        bool Unexpected = false;
        TMsgKind Icon = TMsgKind::Information; // messages: the box's icon
    };

    void AnswerMessage(QMessageBox::StandardButton button) { FMessages.push_back(button); }
    void AnswerFile(const QString& fileName) { FFiles.push_back(fileName); }
    void AnswerFont(std::optional<QFont> font) { FFonts.push_back(std::move(font)); }
    void AnswerColor(std::optional<QColor> color) { FColors.push_back(std::move(color)); }
    // The handler sees the dialog shown (non-modally) and answers its result.
    void AnswerDialog(std::function<int(QDialog&)> handler) { FDialogs.push_back(std::move(handler)); }

    const std::vector<TRequest>& Requests() const { return FRequests; }
    bool AllAnswered() const;
    int UnexpectedCount() const;

    QMessageBox::StandardButton MessageBox(QWidget* parent, TMsgKind kind, const QString& caption,
        const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton) override;
    QString OpenFileName(QWidget* parent, const TFileRequest& request) override;
    QString SaveFileName(QWidget* parent, const TFileRequest& request) override;
    std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial, const QString& caption) override;
    std::optional<QColor> ChooseColor(
        QWidget* parent, const QColor& initial, const QString& caption) override;
    int ExecDialog(QDialog& dialog) override;

private:
    std::deque<QMessageBox::StandardButton> FMessages;
    std::deque<QString> FFiles;
    std::deque<std::optional<QFont>> FFonts;
    std::deque<std::optional<QColor>> FColors;
    std::deque<std::function<int(QDialog&)>> FDialogs;
    std::vector<TRequest> FRequests;
};

} // namespace zx::ui
