// The explanatory texts of the CREDITS file (title, headings, paragraphs,
// comments, our own work's entry) for the translators: the dialog shows a
// text's translation where the language has one. Licence texts and the
// holders' names stay as published. A test keeps this list and the file in
// step.
#include "zx/ui/credits.h"

#include <QCoreApplication>

namespace zx::ui {

const std::vector<const char*>& CreditsTexts()
{
    static const std::vector<const char*> texts {
        QT_TRANSLATE_NOOP("TCreditsText", "Zentorix - credits for the pictures and sounds"),
        QT_TRANSLATE_NOOP("TCreditsText",
            "Zentorix is free software under the GNU General Public License, version 3 or (at your option) "
            "any later version."),
        QT_TRANSLATE_NOOP("TCreditsText", "Card faces"),
        QT_TRANSLATE_NOOP("TCreditsText",
            "The three card-face sets are rendered at build time from free SVG card decks shipped by Debian. "
            "Authors and licences are as given in the Debian packages' copyright files "
            "(/usr/share/doc/<package>/copyright)."),
        QT_TRANSLATE_NOOP("TCreditsText",
            "The copyright file lists these holders for the files carddecks/svg-standard/* together with other "
            "files."),
        QT_TRANSLATE_NOOP("TCreditsText",
            "The copyright file's entry for all files not listed otherwise. The same deck's faces also appear on "
            "the About picture and in the help pages' picture of the board."),
        QT_TRANSLATE_NOOP("TCreditsText",
            "The copyright file's entry \"Files: *\" of aisleriot. The deck file itself names its author: "
            "\"SVG-cards 2.0, Copyright (C) 2005 David Bellot\", under the GNU Lesser General Public License "
            "version 3 or later."),
        QT_TRANSLATE_NOOP("TCreditsText", "Everything else"),
        QT_TRANSLATE_NOOP("TCreditsText", "Zentorix's own work"),
        QT_TRANSLATE_NOOP("TCreditsText",
            "the card backs, background tiles, table, toolbar and About pictures, icons, the nine sounds and the "
            "help pages"),
        QT_TRANSLATE_NOOP("TCreditsText",
            "Drawn and synthesised by the generator programs in the source folder resources/. The five \"Famous "
            "pictures\" card backs are our own small drawings in the manner of Piet Mondrian, Georges Seurat, "
            "Vincent van Gogh, Wassily Kandinsky and Gustav Klimt; they copy no painting."),
    };
    return texts;
}

QString CreditsText(const QString& text)
{
    const QByteArray source = text.toUtf8();
    return QCoreApplication::translate("TCreditsText", source.constData());
}

} // namespace zx::ui
