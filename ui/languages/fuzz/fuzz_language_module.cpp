// Fuzzes the reading of a language module: the checks, Qt's loading of what
// passes them, and lookups that walk its contexts, hashes and messages.
#include "zx/ui/strings.h"
#include "zx/ui/translation_data.h"

#include <QTranslator>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto translator = zx::ui::LoadTranslation(bytes);
    if (!translator) return 0;
    (void)zx::ui::TranslationLanguageName(*translator);
    for (const int id : {65040, 65066, 65170, 65219, 65247})
        (void)translator->translate(
            zx::ui::StringTableContext, zx::ui::SourceStr(id), QByteArray::number(id).constData());
    (void)translator->translate("zx::table::TFormMain", "&File", nullptr);
    (void)translator->translate("TFormScores", "Hi-Scores", nullptr, 3);
    (void)translator->translate("", "", "");
    (void)translator->language();
    return 0;
}
