// Checks of a compiled Qt translation (.qm) before Qt reads it. QTranslator
// trusts the offsets and lengths inside the file; a language module is
// outside input, so every block, message record, hash offset and context
// chain is bounds-checked here first. Modules naming further files to load
// (dependencies) are refused: a module is one file of data.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QTranslator;

namespace zx::ui {

// True when Qt can read Data without reading outside it.
bool IsSoundTranslation(const QByteArray& data);

// A translator over Data (which it keeps), or null when the data is not a
// sound translation.
std::unique_ptr<QTranslator> LoadTranslation(const QByteArray& data);

// The display name a translation gives itself (string 65065); empty when it
// has none.
QString TranslationLanguageName(const QTranslator& translator);

} // namespace zx::ui
