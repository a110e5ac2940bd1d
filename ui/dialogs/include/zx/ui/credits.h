// The credits of the pictures and sounds: the CREDITS file read into its
// sections and sources, and the dialog that shows them.
//
// The file is plain text: a title underlined with "=", sections underlined
// with "-", paragraphs separated by blank lines. A paragraph beginning with
// "Source:" describes one source as "Field: value" lines, further lines of a
// value indented; every other paragraph is prose. Lines beginning with "#"
// are notes for the file's editors and are not shown.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QPushButton;
class QTextBrowser;

namespace zx::ui {

struct TCreditsSource {
    QString Name; // the "Source:" field
    // The other fields in file order, e.g. {"Copyright", "1997 ..."}, {"License", "GPL-2+"}.
    std::vector<std::pair<QString, QString>> Fields;
    // The value of Field (first of that name), empty when absent.
    QString Field(const QString& name) const;
};

struct TCreditsSection {
    QString Title; // empty for the part before the first section
    QStringList Paragraphs;
    std::vector<TCreditsSource> Sources;
};

struct TCredits {
    QString Title;
    std::vector<TCreditsSection> Sections;
};

// Never fails: text in no known form becomes prose.
TCredits ParseCredits(const QString& text);
// The credits as HTML: a heading per section and per source, each source's
// copyright and licence beside it.
QString CreditsHtml(const TCredits& credits);

// The explanatory texts of the shipped CREDITS file, as the translators get
// them; CreditsText answers a text's translation, or the text itself.
const std::vector<const char*>& CreditsTexts();
QString CreditsText(const QString& text);

class TCreditsForm : public QDialog {
    Q_OBJECT
public:
    explicit TCreditsForm(const QString& creditsText, QWidget* parent = nullptr);
    QTextBrowser* Browser() const { return FBrowser; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ApplyTexts();

    QString FCreditsText;
    QTextBrowser* FBrowser;
    QPushButton* FClose = nullptr;
};

// Shows the credits modally (through the dialog seam), centred on the
// program's main window.
void ShowCredits(const QString& creditsText, QWidget* parent = nullptr);

} // namespace zx::ui
