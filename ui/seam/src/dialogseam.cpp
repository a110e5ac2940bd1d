/*
 * Implements the dialog seam with real Qt dialogs and keeps the process-wide choice of which seam
 * answers. gSeam is null while the Qt seam is in use. SetDialogSeam replaces it outright, while
 * TScopedDialogSeam installs a seam and restores the previous one when it is destroyed, so nested
 * scopes unwind in reverse order. The ShowMessage, ShowError and Ask shortcuts go through
 * DialogSeam() with the application caption, so an installed test seam sees them too. QtFileFilter
 * turns "description|pattern" filters into the "description (pattern);;..." form Qt's file dialogs
 * take.
 */
#include "zx/ui/dialogseam.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QGuiApplication>
#include <QPushButton>

namespace zx::ui {

namespace {

// Lives for the whole program and is the fallback; gSeam only points at seams owned by callers.
TQtDialogSeam gQtSeam;
IDialogSeam* gSeam = nullptr;

QMessageBox::Icon IconOf(TMsgKind kind)
{
    switch (kind) {
    case TMsgKind::Information:
        return QMessageBox::Information;
    case TMsgKind::Warning:
        return QMessageBox::Warning;
    case TMsgKind::Error:
        return QMessageBox::Critical;
    case TMsgKind::Question:
        return QMessageBox::Question;
    }
    // Reached only by a value outside the enumerators.
    return QMessageBox::NoIcon;
}

QString AppCaption()
{
    const QString name = QGuiApplication::applicationDisplayName();
    // Falls back to the application name when no display name has been set.
    return name.isEmpty() ? QCoreApplication::applicationName() : name;
}

} // namespace

QMessageBox::StandardButton TQtDialogSeam::MessageBox(QWidget* parent, TMsgKind kind, const QString& caption,
    const QString& text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(IconOf(kind), caption, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    const int result = box.exec();
    // For a standard button exec() returns that button's value, so the cast recovers the clicked
    // button.
    return static_cast<QMessageBox::StandardButton>(result);
}

QString TQtDialogSeam::OpenFileName(QWidget* parent, const TFileRequest& request)
{
    QFileDialog dialog(parent, request.Caption, request.Directory, QtFileFilter(request.Filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Without MustExist the user may name a file that does not exist yet.
    dialog.setFileMode(request.MustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.DefaultSuffix);
    // An accepted dialog with no selection is answered like a cancel: an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

QString TQtDialogSeam::SaveFileName(QWidget* parent, const TFileRequest& request)
{
    QFileDialog dialog(parent, request.Caption, request.Directory, QtFileFilter(request.Filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.DefaultSuffix);
    // Qt's option is the negation of ConfirmOverwrite, hence the inverted flag.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.ConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

std::optional<QFont> TQtDialogSeam::ChooseFont(QWidget* parent, const QFont& initial, const QString& caption)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent, caption);
    if (!ok) return std::nullopt;
    return font;
}

std::optional<QColor> TQtDialogSeam::ChooseColor(
    QWidget* parent, const QColor& initial, const QString& caption)
{
    const QColor color = QColorDialog::getColor(initial, parent, caption);
    // QColorDialog reports a cancel by returning an invalid colour.
    if (!color.isValid()) return std::nullopt;
    return color;
}

int TQtDialogSeam::ExecDialog(QDialog& dialog)
{
    return dialog.exec();
}

IDialogSeam& DialogSeam()
{
    return gSeam ? *gSeam : gQtSeam;
}

void SetDialogSeam(IDialogSeam* seam)
{
    gSeam = seam;
}

// Nesting: installing A, then B in an inner scope, restores A when B's scope ends and then the
// prior seam when A's scope ends.
TScopedDialogSeam::TScopedDialogSeam(IDialogSeam& seam)
    : FPrevious(gSeam)
{
    gSeam = &seam;
}

TScopedDialogSeam::~TScopedDialogSeam()
{
    gSeam = FPrevious;
}

QString QtFileFilter(const QString& filter)
{
    // Text without '|' is taken to be a Qt filter already.
    if (!filter.contains(QLatin1Char('|'))) return filter;
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Parts are read in pairs. "Games|*.vtx;*.bak|All|*.*" becomes "Games (*.vtx *.bak);;All
    // (*.*)", and "Zentorix Game (*.vtx)|*.vtx" keeps its description because it already holds
    // "(*.vtx)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QString patterns
            = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        // Qt takes the patterns from the parentheses of the description.
        if (!description.contains(QLatin1Char('(') + patterns + QLatin1Char(')')))
            description += QStringLiteral(" (") + patterns + QLatin1Char(')');
        out << description;
    }
    // An odd trailing part (a lone description) names no pattern: drop it.
    return out.join(QStringLiteral(";;"));
}

QString PlatformButtonText(QDialogButtonBox::StandardButton button)
{
    // The button box asks the platform theme and the installed Qt
    // translations; there is no public call for the text alone.
    QDialogButtonBox box(button);
    const QPushButton* b = box.button(button);
    // Answers an empty string if the box created no button.
    return b ? b->text() : QString();
}

void ShowMessage(QWidget* parent, const QString& text)
{
    DialogSeam().MessageBox(
        parent, TMsgKind::Information, AppCaption(), text, QMessageBox::Ok, QMessageBox::Ok);
}

void ShowError(QWidget* parent, const QString& text)
{
    DialogSeam().MessageBox(parent, TMsgKind::Error, AppCaption(), text, QMessageBox::Ok, QMessageBox::Ok);
}

QMessageBox::StandardButton Ask(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton, TMsgKind kind)
{
    // Unlike ShowMessage and ShowError, the caller chooses the icon, the buttons and the default.
    return DialogSeam().MessageBox(parent, kind, AppCaption(), text, buttons, defaultButton);
}

} // namespace zx::ui
