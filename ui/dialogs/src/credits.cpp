/*
 * Parses the CREDITS text into a title, sections, prose paragraphs and sources, and renders it as
 * HTML for a modal browser dialog. ParseCredits reads the lines once, gathering paragraph lines
 * until a blank line or a heading flushes them into the current section, as a source when they
 * begin "Source:". CreditsHtml passes titles, headings, paragraphs, source names and comments
 * through CreditsText so they show translated, while other field values keep their text.
 * TCreditsForm parses and renders again on each language change, and sizes and centres itself
 * against the outermost window.
 */
#include "zx/ui/credits.h"

#include "zx/ui/dialogseam.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace zx::ui {

namespace {

// Field names are matched exactly and with case.
const QString SourceField = QStringLiteral("Source");
const QString CommentField = QStringLiteral("Comment");

// "=====" or "-----" under a heading; answers the character, or 0.
QChar UnderlineChar(const QString& line)
{
    // Only lines of three or more identical '=' or '-' characters count: "---" gives '-', while
    // "--" and "=-=" give a null QChar.
    const QString t = line.trimmed();
    if (t.size() < 3) return {};
    const QChar c = t.front();
    if (c != u'=' && c != u'-') return {};
    return std::all_of(t.begin(), t.end(), [c](QChar x) { return x == c; }) ? c : QChar();
}

bool IsIndented(const QString& line)
{
    return !line.isEmpty() && line.front().isSpace();
}

TCreditsSource ParseSource(const QStringList& lines)
{
    // A field line is a letter, then letters or hyphens, then a colon, e.g. "License: GPL-2+"
    // gives ("License", "GPL-2+").
    static const QRegularExpression fieldLine(QStringLiteral("^([A-Za-z][A-Za-z-]*):\\s*(.*)$"));
    std::vector<std::pair<QString, QString>> fields;
    for (const QString& line : lines) {
        const auto m = fieldLine.match(line);
        // An indented line never starts a field, even when it reads like "Name: value".
        if (!IsIndented(line) && m.hasMatch()) {
            fields.emplace_back(m.captured(1), m.captured(2).trimmed());
        } else {
            // A further line of the value (or a stray line: keep it with the field before).
            QString& value = fields.back().second;
            value += (value.isEmpty() ? QString() : QStringLiteral("\n")) + line.trimmed();
        }
    }
    TCreditsSource source;
    // The Source field becomes the name, with its whitespace collapsed, and leaves the field list.
    source.Name = fields.front().second.simplified();
    fields.erase(fields.begin());
    source.Fields = std::move(fields);
    return source;
}

QString Escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QString FieldLabel(const QString& name)
{
    // Only these four names get translated labels; others show as written, and "License" shows as
    // "Licence".
    if (name == QLatin1String("Package")) return TCreditsForm::tr("Package");
    if (name == QLatin1String("Files")) return TCreditsForm::tr("Files");
    if (name == QLatin1String("Copyright")) return TCreditsForm::tr("Copyright");
    if (name == QLatin1String("License")) return TCreditsForm::tr("Licence");
    return name;
}

// Copyright holders one a line; other values are running text.
QString FieldHtml(const QString& name, const QString& value)
{
    // The files of our own work are explained in the player's language;
    // licences stay as published.
    if (name == QLatin1String("Files")) return Escaped(CreditsText(value.simplified()));
    if (name != QLatin1String("Copyright")) return Escaped(value.simplified());
    QStringList holders;
    // Holders split on ';' or a newline, so "A; B\n C" gives "A<br>B<br>C".
    for (const QString& part : value.split(QRegularExpression(QStringLiteral("[;\n]")), Qt::SkipEmptyParts))
        if (!part.trimmed().isEmpty()) holders << Escaped(part.simplified());
    return holders.join(QStringLiteral("<br>"));
}

QString SourceHtml(const TCreditsSource& source)
{
    QString html = QStringLiteral("<h4>%1</h4>").arg(Escaped(CreditsText(source.Name)));
    QString rows;
    QString comments;
    for (const auto& [name, value] : source.Fields) {
        // Comments gather in their order below the table as italic paragraphs, not as rows.
        if (name == CommentField) {
            comments += QStringLiteral("<p><i>%1</i></p>").arg(Escaped(CreditsText(value.simplified())));
            continue;
        }
        const bool licence = name == QLatin1String("License");
        // The licence value alone is printed bold.
        rows += QStringLiteral("<tr><td valign=\"top\"><b>%1</b>&nbsp;&nbsp;</td><td>%2%3%4</td></tr>")
                    .arg(Escaped(FieldLabel(name)), licence ? QStringLiteral("<b>") : QString(),
                        FieldHtml(name, value), licence ? QStringLiteral("</b>") : QString());
    }
    // The table appears only when the source has fields besides comments.
    if (!rows.isEmpty())
        html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">%1</table>").arg(rows);
    return html + comments;
}

// The program's main window: the outermost owner of Widget.
QWidget* OutermostWindow(QWidget* widget)
{
    // Climbs from window to parent window until one has no parent; a null widget gives null.
    QWidget* window = widget ? widget->window() : nullptr;
    while (window && window->parentWidget()) window = window->parentWidget()->window();
    return window;
}

} // namespace

QString TCreditsSource::Field(const QString& name) const
{
    // With repeated names, the first one wins.
    for (const auto& [n, value] : Fields)
        if (n == name) return value;
    return {};
}

TCredits ParseCredits(const QString& text)
{
    TCredits credits;
    // An untitled first section takes the text before any heading; it is removed at the end if it
    // stays empty.
    credits.Sections.emplace_back();
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        // Lines of CRLF text lose their trailing '\r'.
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    }
    QStringList paragraph;
    auto flush = [&] {
        if (paragraph.isEmpty()) return;
        TCreditsSection& section = credits.Sections.back();
        if (paragraph.front().startsWith(SourceField + QLatin1Char(':')))
            section.Sources.push_back(ParseSource(paragraph));
        else
            section.Paragraphs << paragraph.join(QLatin1Char(' ')).simplified();
        paragraph.clear();
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // A line is a heading when it is non-blank, unindented and followed by an underline, so
        // the last line never is.
        const QChar underline = i + 1 < lines.size() && !line.trimmed().isEmpty() && !IsIndented(line)
            ? UnderlineChar(lines[i + 1])
            : QChar();
        if (!underline.isNull()) {
            flush();
            // Only the first '=' heading becomes the title; later '=' headings and all '-'
            // headings start new sections.
            if (underline == u'=' && credits.Title.isEmpty()) {
                credits.Title = line.trimmed();
            } else {
                credits.Sections.emplace_back();
                credits.Sections.back().Title = line.trimmed();
            }
            // Skips the underline line itself.
            ++i;
        } else if (line.trimmed().isEmpty()) {
            flush();
        } else if (line.startsWith(QLatin1Char('#'))) {
            continue; // a note for the file's editors
        } else {
            paragraph << line;
        }
    }
    flush();
    const TCreditsSection& intro = credits.Sections.front();
    // Only the untitled intro is dropped when empty; titled sections stay even without content.
    if (intro.Paragraphs.isEmpty() && intro.Sources.empty()) credits.Sections.erase(credits.Sections.begin());
    return credits;
}

QString CreditsHtml(const TCredits& credits)
{
    QString html;
    if (!credits.Title.isEmpty()) html += QStringLiteral("<h2>%1</h2>").arg(Escaped(CreditsText(credits.Title)));
    for (const TCreditsSection& section : credits.Sections) {
        if (!section.Title.isEmpty())
            html += QStringLiteral("<h3>%1</h3>").arg(Escaped(CreditsText(section.Title)));
        for (const QString& p : section.Paragraphs)
            html += QStringLiteral("<p>%1</p>").arg(Escaped(CreditsText(p)));
        for (const TCreditsSource& source : section.Sources) html += SourceHtml(source);
    }
    return html;
}

TCreditsForm::TCreditsForm(const QString& creditsText, QWidget* parent)
    : QDialog(parent)
    , FCreditsText(creditsText)
    , FBrowser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("TCreditsForm"));
    FBrowser->setObjectName(QStringLiteral("BrowserCredits"));
    // Links are not followed inside the browser.
    FBrowser->setOpenLinks(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    FClose = buttons->button(QDialogButtonBox::Close);
    FClose->setObjectName(QStringLiteral("BtnClose"));
    // Close is the default button, so Enter closes while the browser has focus.
    FClose->setDefault(true);
    ApplyTexts();
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FBrowser);
    layout->addWidget(buttons);
    // The keys scroll the text; Enter and Esc still close.
    FBrowser->setFocus();

    // About 80 characters wide and 30 lines high, never beyond the screen.
    const QFontMetrics fm(FBrowser->font());
    QWidget* anchor = OutermostWindow(parent);
    const QScreen* screen = anchor ? anchor->screen() : QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize wanted(fm.averageCharWidth() * 80 + 60, fm.lineSpacing() * 30 + 80);
    // E.g. a 7-pixel average width and 16-pixel line spacing ask for 620 x 560, capped at nine
    // tenths of the available area; with no screen, 1024 x 768 is assumed.
    resize(wanted.boundedTo(avail.size() * 9 / 10));
}

void TCreditsForm::ApplyTexts()
{
    setWindowTitle(tr("Credits"));
    // The whole text is parsed and rendered again, so headings and paragraphs follow the current
    // language.
    FBrowser->setHtml(CreditsHtml(ParseCredits(FCreditsText)));
    FClose->setText(PlatformButtonText(QDialogButtonBox::Close));
}

void TCreditsForm::changeEvent(QEvent* event)
{
    // ApplyTexts uses FClose, so it runs only once the constructor has set it.
    if (event->type() == QEvent::LanguageChange && FClose) ApplyTexts();
    QDialog::changeEvent(event);
}

void TCreditsForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred on the main window (not on the About box it is opened from),
    // kept on its screen.
    QWidget* anchor = OutermostWindow(parentWidget());
    if (!anchor) return;
    const QRect avail = anchor->screen()->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(anchor->frameGeometry().center());
    // The max keeps the clamp range valid when the frame is larger than the area: with an area
    // 1920 wide and a frame 2000 wide, the left edge is pinned to the area's left.
    frame.moveLeft(
        std::clamp(frame.left(), avail.left(), std::max(avail.left(), avail.right() - frame.width())));
    frame.moveTop(
        std::clamp(frame.top(), avail.top(), std::max(avail.top(), avail.bottom() - frame.height())));
    move(frame.topLeft());
}

void ShowCredits(const QString& creditsText, QWidget* parent)
{
    TCreditsForm form(creditsText, parent);
    // The form lives on the stack and runs modally through the dialog seam.
    DialogSeam().ExecDialog(form);
}

} // namespace zx::ui
