// The one seam through which the game asks the player anything modal: message
// boxes, questions, file and font dialogs, and its own modal dialogs. The
// program uses the Qt implementation; tests install a scripted one and answer
// without a person.
#pragma once

#include <QColor>
#include <QDialogButtonBox>
#include <QFont>
#include <QMessageBox>
#include <QString>

#include <optional>

class QDialog;
class QWidget;

namespace zx::ui {

enum class TMsgKind { Information, Warning, Error, Question };

struct TFileRequest {
    QString Caption;
    QString Directory;
    QString Filter; // "Zentorix Game (*.vtx)|*.vtx" or a Qt filter
    QString DefaultSuffix; // without the dot
    bool MustExist = true; // open dialogs
    bool ConfirmOverwrite = true; // save dialogs
};

class IDialogSeam {
public:
    virtual ~IDialogSeam() = default;
    virtual QMessageBox::StandardButton MessageBox(QWidget* parent, TMsgKind kind, const QString& caption,
        const QString& text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
        = 0;
    // Empty when cancelled.
    virtual QString OpenFileName(QWidget* parent, const TFileRequest& request) = 0;
    virtual QString SaveFileName(QWidget* parent, const TFileRequest& request) = 0;
    virtual std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial, const QString& caption)
        = 0;
    // Empty when cancelled. Seams that never ask for a colour keep this one.
    virtual std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial, const QString& caption)
    {
        (void)parent, (void)initial, (void)caption;
        return std::nullopt;
    }
    // Runs one of the game's own dialogs modally and answers its result code.
    virtual int ExecDialog(QDialog& dialog) = 0;
};

// The Qt dialogs.
class TQtDialogSeam : public IDialogSeam {
public:
    QMessageBox::StandardButton MessageBox(QWidget* parent, TMsgKind kind, const QString& caption,
        const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton) override;
    QString OpenFileName(QWidget* parent, const TFileRequest& request) override;
    QString SaveFileName(QWidget* parent, const TFileRequest& request) override;
    std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial, const QString& caption) override;
    std::optional<QColor> ChooseColor(
        QWidget* parent, const QColor& initial, const QString& caption) override;
    int ExecDialog(QDialog& dialog) override;
};

// The seam in use (the Qt one unless another is installed).
IDialogSeam& DialogSeam();
// Seam is not owned; nullptr restores the Qt seam.
void SetDialogSeam(IDialogSeam* seam);

class TScopedDialogSeam {
public:
    explicit TScopedDialogSeam(IDialogSeam& seam);
    ~TScopedDialogSeam();
    TScopedDialogSeam(const TScopedDialogSeam&) = delete;
    TScopedDialogSeam& operator=(const TScopedDialogSeam&) = delete;

private:
    IDialogSeam* FPrevious;
};

// "Description|pattern|Description|pattern" (patterns separated by ";") as a
// Qt filter "Description (pattern);;..."; a Qt filter passes unchanged.
QString QtFileFilter(const QString& filter);

// Shortcuts through the seam. The application caption is the box's caption.
void ShowMessage(QWidget* parent, const QString& text);
// The default error box: what an exception that reaches the event loop shows.
void ShowError(QWidget* parent, const QString& text);
QMessageBox::StandardButton Ask(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton, TMsgKind kind = TMsgKind::Question);

// The platform's own, translated caption of a standard button ("OK",
// "Cancel", "&Close").
QString PlatformButtonText(QDialogButtonBox::StandardButton button);

} // namespace zx::ui
