/*
 * Reads a Qt Linguist .ts file into plain message records and runs three checks over them, each
 * giving one readable line per finding. ReadTs walks the XML once and carries the latest context
 * name onto each message after it. For each message it gathers the source, comment and translation
 * type, and for plural messages the separate forms. CheckArguments compares the argument
 * specifiers and mnemonic counts of source and translation, and CheckMnemonics looks each group's
 * items up among the messages and tracks which letters are taken. Both skip messages that Active
 * rejects.
 */
#include "ts_check.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace zx::test {

namespace {

constexpr const char* StringTable = "StringTable";

// The text of the current element; lupdate writes control characters as
// <byte value="xd"/>.
QString ReadText(QXmlStreamReader& xml)
{
    QString text;
    // The reader sits on the element's start tag, so depth starts at 1. The matching end tag
    // brings it to 0 and leaves the reader just past the element for the caller. Text inside
    // nested elements is collected too.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        case QXmlStreamReader::StartElement:
            ++depth;
            if (xml.name() == QLatin1String("byte")) {
                QString value = xml.attributes().value(QLatin1String("value")).toString();
                // A value such as "x41" becomes "0x41", which toUInt with base 0 reads as
                // hexadecimal (65). A value that does not parse adds nothing.
                if (value.startsWith(QLatin1Char('x'))) value = QStringLiteral("0") + value;
                bool ok = false;
                const uint code = value.toUInt(&ok, 0);
                if (ok) text += QChar(char16_t(code));
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return text;
}

QString Where(const TTsMessage& m)
{
    // Gives e.g. Menu 42 "&Open", or Menu "&Open" when the comment is empty.
    QString where = m.Context;
    if (!m.Comment.isEmpty()) where += QStringLiteral(" ") + m.Comment;
    return where + QStringLiteral(" \"") + m.Source + QStringLiteral("\"");
}

bool Active(const TTsMessage& m)
{
    // Untyped and "unfinished" messages both count as active.
    return m.Type != QLatin1String("vanished") && m.Type != QLatin1String("obsolete");
}

} // namespace

std::optional<TTsFile> ReadTs(const QString& path, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("cannot open ") + path;
        return std::nullopt;
    }
    QXmlStreamReader xml(&f);
    TTsFile file;
    bool sawTs = false;
    // The latest <name> text, which every following message takes as its context until the next
    // <name>.
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("TS")) {
            sawTs = true;
            file.Language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == QLatin1String("name")) {
            context = ReadText(xml);
        } else if (xml.name() == QLatin1String("message")) {
            const bool numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            TTsMessage m;
            m.Context = context;
            // Reads the message's children up to its own end tag. Unknown child elements are
            // skipped whole, so their text cannot land in the source or comment.
            while (!xml.atEnd()) {
                const auto token = xml.readNext();
                if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("message")) break;
                if (token != QXmlStreamReader::StartElement) continue;
                if (xml.name() == QLatin1String("source")) {
                    m.Source = ReadText(xml);
                } else if (xml.name() == QLatin1String("comment")) {
                    m.Comment = ReadText(xml);
                } else if (xml.name() == QLatin1String("translation")) {
                    // An absent type attribute leaves Type empty, which the checks treat as
                    // finished.
                    m.Type = xml.attributes().value(QLatin1String("type")).toString();
                    if (!numerus) {
                        m.Translation = ReadText(xml);
                        continue;
                    }
                    while (!xml.atEnd()) {
                        const auto inner = xml.readNext();
                        if (inner == QXmlStreamReader::EndElement && xml.name() == QLatin1String("translation"))
                            break;
                        if (inner == QXmlStreamReader::StartElement
                            && xml.name() == QLatin1String("numerusform")) {
                            const QString form = ReadText(xml);
                            if (!form.isEmpty()) m.Forms << form;
                        }
                    }
                    // Forms are joined with nothing between them: "1 solution" and "%n solutions"
                    // give "1 solution%n solutions". If every form was empty, Translation stays
                    // empty.
                    m.Translation = m.Forms.join(QString());
                } else {
                    xml.skipCurrentElement();
                }
            }
            file.Messages.push_back(m);
        }
    }
    // A file with no TS root fails even when the XML parsed cleanly, and the reader's error string
    // may then be empty.
    if (xml.hasError() || !sawTs) {
        if (error) *error = path + QStringLiteral(": not a translation source: ") + xml.errorString();
        return std::nullopt;
    }
    return file;
}

QStringList FormatArguments(const QString& context, const QString& text)
{
    QStringList args;
    if (context == QLatin1String(StringTable)) {
        // The same grammar the program's Format reads.
        static const QRegularExpression conversion(QStringLiteral(R"(%(%|-?\d*(?:\.\d*)?.?))"));
        for (auto it = conversion.globalMatch(text); it.hasNext();) {
            const QString s = it.next().captured(0);
            if (s != QLatin1String("%%")) args << s;
        }
        return args;
    }
    static const QRegularExpression arg(QStringLiteral(R"(%(?:L?\d{1,2}|n))"));
    // Sorting lets arguments move: "%1 of %2" and "%2 von %1" both give ["%1", "%2"]. A repeated
    // "%1" counts once for each occurrence on each side.
    for (auto it = arg.globalMatch(text); it.hasNext();) args << it.next().captured(0);
    args.sort();
    return args;
}

QString Mnemonics(const QString& text)
{
    QString letters;
    // The loop stops one character short, so a trailing "&" is ignored. For "&&", nothing is added
    // and ++i skips the second "&". For example, "Save &As && &Close" gives "ac".
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] != QLatin1Char('&')) letters += text[i + 1].toCaseFolded();
        ++i;
    }
    return letters;
}

QStringList CheckComplete(const TTsFile& file)
{
    QStringList findings;
    for (const TTsMessage& m : file.Messages) {
        // Any type is reported by name, "vanished" and "obsolete" included. An untyped message is
        // reported only when its translation is empty.
        if (!m.Type.isEmpty())
            findings << m.Type + QStringLiteral(": ") + Where(m);
        else if (m.Translation.isEmpty())
            findings << QStringLiteral("empty: ") + Where(m);
    }
    return findings;
}

QStringList CheckArguments(const TTsFile& file)
{
    QStringList findings;
    for (const TTsMessage& m : file.Messages) {
        if (!Active(m) || m.Translation.isEmpty()) continue;
        const QStringList want = FormatArguments(m.Context, m.Source);
        // Each plural form is a whole translation of its own.
        for (const QString& form : m.Forms.isEmpty() ? QStringList {m.Translation} : m.Forms) {
            const QStringList got = FormatArguments(m.Context, form);
            // Each plural form is compared with the single source. With "%n" in the source, a form
            // "1 solution" that lacks it is reported.
            if (want != got)
                findings << QStringLiteral("format arguments [%1] became [%2]: %3")
                                .arg(want.join(QLatin1Char(' ')), got.join(QLatin1Char(' ')), Where(m));
        }
        // "Short hint|long hint" and "Description|*.ext" are split by the program.
        if (m.Source.count(QLatin1Char('|')) != m.Translation.count(QLatin1Char('|')))
            findings << QStringLiteral("separator \"|\" count changed: ") + Where(m);
        // Mnemonics are compared by count only, and on the joined text for plural messages.
        const QString keys = Mnemonics(m.Source);
        const QString gotKeys = Mnemonics(m.Translation);
        if (keys.size() != gotKeys.size())
            findings << QStringLiteral("mnemonic count %1 became %2: ").arg(keys.size()).arg(gotKeys.size())
                    + Where(m);
    }
    return findings;
}

QStringList CheckMnemonics(const TTsFile& file, const std::vector<TMnemonicGroup>& groups)
{
    QStringList findings;
    for (const TMnemonicGroup& group : groups) {
        QHash<QChar, QString> taken;
        for (const TMnemonicItem& item : group.Items) {
            const auto it
                = std::find_if(file.Messages.begin(), file.Messages.end(), [&](const TTsMessage& m) {
                      // The first active message with the same context and source matches. An item
                      // with an empty Comment accepts any comment, so the earliest such message in
                      // the file is used.
                      return Active(m) && m.Context == item.Context && m.Source == item.Source
                          && (item.Comment.isEmpty() || m.Comment == item.Comment);
                  });
            if (it == file.Messages.end()) {
                findings << QStringLiteral("%1: no text \"%2\" in %3")
                                .arg(group.Name, item.Source, item.Context);
                continue;
            }
            // Each letter already taken in this group is reported. This includes a letter used
            // twice in one translation, which then clashes with itself. A fresh table is used per
            // group, so different groups never clash.
            for (const QChar key : Mnemonics(it->Translation)) {
                if (taken.contains(key))
                    findings << QStringLiteral("%1: mnemonic '%2' of \"%3\" clashes with \"%4\"")
                                    .arg(group.Name, key, it->Translation, taken.value(key));
                else
                    taken.insert(key, it->Translation);
            }
        }
    }
    return findings;
}

} // namespace zx::test
