// Checks of a Qt Linguist source (.ts) that lrelease does not make: format
// arguments kept, keyboard mnemonics unique within a menu or a dialog page,
// nothing left unfinished or obsolete.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zx::test {

struct TTsMessage {
    QString Context;
    QString Source;
    QString Comment; // the string table's id
    QString Translation; // a plural message: its forms one after the other
    QStringList Forms; // a plural message's forms ("1 solution", "%n solutions")
    QString Type; // "", "unfinished", "vanished", "obsolete"
};

struct TTsFile {
    QString Language;
    std::vector<TTsMessage> Messages;
};

// Reads a .ts file; nullopt with Error set when it is not one.
std::optional<TTsFile> ReadTs(const QString& path, QString* error);

// The argument specifiers of Text in order. The string table is formatted
// printf-like ("%" ["-"] [width] ["." precision] type, "%%" a plain percent
// sign), every other text by QString::arg ("%1".."%99", "%n"; order free, so
// those are returned sorted).
QStringList FormatArguments(const QString& context, const QString& text);

// The mnemonic letters of Text ("&&" is a plain ampersand), case-folded.
QString Mnemonics(const QString& text);

// One menu or one dialog page: the texts whose mnemonics share a keyboard.
struct TMnemonicItem {
    QString Context;
    QString Source;
    QString Comment; // empty: any
};
struct TMnemonicGroup {
    QString Name;
    std::vector<TMnemonicItem> Items;
};

// The findings, one readable line each; empty when the file is sound.
QStringList CheckComplete(const TTsFile& file);
QStringList CheckArguments(const TTsFile& file);
QStringList CheckMnemonics(const TTsFile& file, const std::vector<TMnemonicGroup>& groups);

} // namespace zx::test
