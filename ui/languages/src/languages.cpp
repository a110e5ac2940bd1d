/*
 * Decides which language module supplies the program's texts and switches between modules. The
 * constructor installs two translators: first TPlurals with the English plural forms, then
 * TSource, the one translator whose inner module LoadLanguageModule exchanges. Qt asks the most
 * recently installed translator first, so TSource answers before TPlurals. Modules are files named
 * base.code in the search folders and are read through ReadModule, which refuses unreadable or
 * oversized files, unsound translations and modules that give no name. A switch is
 * LoadLanguageModule followed by ReloadForms; failures of the windows reach ReloadForms through
 * RunLanguageChange's shared counter, and Choose and StartUp fall back from there.
 */
#include "zx/ui/languages.h"

#include "zx/ui/fileversion.h"
#include "zx/ui/resmodule.h"
#include "zx/ui/strings.h"
#include "zx/ui/translation_data.h"

#include <zx/file_access.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>

#include <algorithm>

Q_LOGGING_CATEGORY(lcLanguages, "zx.ui.languages")

namespace zx::ui {

namespace {

namespace io = zx::io;

// Far beyond any real module; a larger file is not read at all.
constexpr std::size_t MaxModuleSize = 16 * 1024 * 1024;

// Set by TSource::Set and put back to "EXE" when TSource is destroyed; CurrentLanguageCode answers
// it.
QString gCurrentCode = QString::fromLatin1(OwnLanguageCode);
// Windows whose LanguageChange failed, counted by RunLanguageChange.
int gFailedLanguageChanges = 0;

bool IsOwnCode(const QString& code)
{
    // "exe", "Exe" and "EXE" all name the program's own texts.
    return code.compare(QLatin1String(OwnLanguageCode), Qt::CaseInsensitive) == 0;
}

// A code names a file beside the others, nothing more.
bool IsFileCode(const QString& code)
{
    // "DEU" passes; "a/b", "x~", ".hidden", the empty code and "exe" are all refused.
    return !code.isEmpty() && !code.contains(QLatin1Char('/')) && !code.contains(QLatin1Char('~'))
        && !code.startsWith(QLatin1Char('.')) && !IsOwnCode(code);
}

struct TModule {
    std::unique_ptr<QTranslator> Translator;
    QString Name;
};

// The module in File when it is a sound translation that names itself.
TModule ReadModule(const QString& file)
{
    // A FIFO or a device under a module's name is refused, never waited on
    // or read without end.
    const io::FileBytes read = io::readRegularFile(QFile::encodeName(file).toStdString(), MaxModuleSize);
    // Not complete means the file is larger than MaxModuleSize. A missing file passes silently;
    // any other failure is logged.
    if (!read.ok() || !read.complete) {
        if (read.status != io::FileStatus::Missing)
            qCInfo(lcLanguages) << "not read:" << file
                                << (read.ok() ? QStringLiteral("too large")
                                              : QString::fromStdString(read.reason()));
        return {};
    }
    const QByteArray data(
        reinterpret_cast<const char*>(read.bytes.data()), static_cast<qsizetype>(read.bytes.size()));
    // The translator is null when the data is no sound translation.
    TModule module {LoadTranslation(data), {}};
    if (!module.Translator) {
        qCInfo(lcLanguages) << "not a translation:" << file;
        return {};
    }
    module.Name = TranslationLanguageName(*module.Translator);
    // A nameless module is refused, so each entry of the lists has a name from its module.
    if (module.Name.isEmpty()) {
        qCInfo(lcLanguages) << "a translation without its language's name:" << file;
        return {};
    }
    return module;
}

// Numbers and dates follow the interface's language.
void FollowLocale(const QTranslator* module)
{
    // Three cases. A module with a language gives that locale. No module (the program's own texts)
    // on a non-English system gives en_US. Otherwise the system locale stays: a module without a
    // language, or own texts on an English system (en_GB stays en_GB).
    QLocale locale = QLocale::system();
    if (module && !module->language().isEmpty())
        locale = QLocale(module->language());
    else if (!module && locale.language() != QLocale::English)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QLocale::setDefault(locale);
}

} // namespace

// The one translator the program installs: it answers from the module in
// use, so a switch is one exchange and one round of LanguageChange.
class TLanguageModules::TSource : public QTranslator {
public:
    // Built after TPlurals (member order), so it is installed later and asked first.
    TSource() { QCoreApplication::installTranslator(this); }
    ~TSource() override
    {
        QCoreApplication::removeTranslator(this);
        // Once the modules object is gone, CurrentLanguageCode answers "EXE" and dates and numbers
        // follow the system again.
        gCurrentCode = QString::fromLatin1(OwnLanguageCode);
        QLocale::setDefault(QLocale::system());
    }

    void Set(std::unique_ptr<QTranslator> module, const QString& code)
    {
        FModule = std::move(module);
        // The old Qt translator is dropped, so a module without a language gets no fallback to
        // Qt's texts.
        FQt.reset();
        gCurrentCode = code;
        FollowLocale(FModule.get());
        // Qt's own texts (standard buttons, file dialogs) from the system's
        // Qt translations, where installed.
        if (FModule && !FModule->language().isEmpty()) {
            auto qt = std::make_unique<QTranslator>();
            // Looks for qtbase_<language> in Qt's translations folder; when that is not found, FQt
            // stays null and Qt's texts stay untranslated.
            if (qt->load(QLocale(FModule->language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                FQt = std::move(qt);
        }
    }

    QString translate(
        const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        // A null string lets Qt go on to the next translator (TPlurals), and then to the source
        // text.
        if (!FModule) return {};
        QString text = FModule->translate(context, sourceText, disambiguation, n);
        // The module's answer wins; Qt's translations are asked only when the module has none.
        if (text.isNull() && FQt) text = FQt->translate(context, sourceText, disambiguation, n);
        return text;
    }
    bool isEmpty() const override { return !FModule; }

private:
    std::unique_ptr<QTranslator> FModule;
    std::unique_ptr<QTranslator> FQt;
};

QString LanguageCodeOfLocale(const QLocale& locale)
{
    // No known language gives the program's own code.
    const QString code = WindowsLanguageAbbrev(locale);
    return code.isEmpty() ? QString::fromLatin1(OwnLanguageCode) : code;
}

QString CurrentLanguageCode()
{
    return gCurrentCode;
}

// The English plural forms of the program's own texts.
class TLanguageModules::TPlurals : public QTranslator {
public:
    TPlurals()
    {
        if (load(QStringLiteral(":/i18n/plurals_en.qm")))
            QCoreApplication::installTranslator(this);
        else
            qCWarning(lcLanguages) << "the English plural forms are missing";
    }
    ~TPlurals() override { QCoreApplication::removeTranslator(this); }
};

// The empty directory list means the defaults.
TLanguageModules::TLanguageModules(QStringList dirs, QString baseName)
    : FPlurals(std::make_unique<TPlurals>())
    , FDirs(dirs.isEmpty() ? DefaultDirectories() : std::move(dirs))
    , FBaseName(std::move(baseName))
    , FLanguage(QString::fromLatin1(OwnLanguageCode))
    , FSource(std::make_unique<TSource>())
{
}

TLanguageModules::~TLanguageModules() = default;

QStringList TLanguageModules::DefaultDirectories()
{
    return {QCoreApplication::applicationDirPath(), ModuleDirectory()};
}

void TLanguageModules::ScanLanguages()
{
    Scan();
}

const QStringList& TLanguageModules::Names() const
{
    // The first call of Names or Codes scans; the mutable members let a const call fill them.
    if (!FScanned) Scan();
    return FNames;
}

const QStringList& TLanguageModules::Codes() const
{
    if (!FScanned) Scan();
    return FCodes;
}

void TLanguageModules::Scan() const
{
    FScanned = true;
    // Entry 0 is always the program's own texts, named by the source string; so Codes().at(0) is
    // "EXE".
    FNames = QStringList {QString::fromLatin1(SourceStr(sid::LanguageName))};
    FCodes = QStringList {QString::fromLatin1(OwnLanguageCode)};
    const QString prefix = FBaseName + QLatin1Char('.');
    for (const QString& dir : FDirs) {
        const QFileInfoList files = QDir(dir).entryInfoList(
            {prefix + QLatin1Char('*')}, QDir::Files | QDir::CaseSensitive | QDir::Hidden, QDir::Name);
        for (const QFileInfo& file : files) {
            const QString code = file.fileName().mid(prefix.size());
            // A code is skipped only once a sound module of it is listed: if the first folder's
            // file is unsound, a sound one of the same code in a later folder still gets in.
            if (file.fileName().contains(QLatin1Char('~')) || !IsFileCode(code) || FCodes.contains(code))
                continue;
            // Each module is read in full to learn its name; the translator is then dropped.
            const TModule module = ReadModule(file.filePath());
            if (!module.Translator) continue;
            FNames.append(module.Name);
            FCodes.append(code);
        }
    }
    qCInfo(lcLanguages) << "languages:" << FCodes;
}

QString TLanguageModules::LoadLanguageModule(const QString& code)
{
    if (IsOwnCode(code)) {
        // No module: TSource answers nothing, so the program's own texts and TPlurals apply.
        FSource->Set(nullptr, QString::fromLatin1(OwnLanguageCode));
        FLanguage = QString::fromLatin1(OwnLanguageCode);
        return FLanguage;
    }
    // An unusable code changes nothing and answers empty.
    if (!IsFileCode(code)) return {};
    // The first sound module of the code, then of its first two letters.
    QStringList tries {code};
    // "DEU" tries DEU in every folder, then DE in every folder; FLanguage then becomes the code
    // that loaded, e.g. "DE". A two-letter code is tried only as it is.
    if (code.size() > 2) tries.append(code.left(2));
    for (const QString& attempt : tries) {
        for (const QString& dir : FDirs) {
            // Opened by its path directly; no scan is needed.
            TModule module = ReadModule(QDir(dir).filePath(FBaseName + QLatin1Char('.') + attempt));
            if (!module.Translator) continue;
            // Set runs only here, so a failed load leaves the previous module in use.
            FSource->Set(std::move(module.Translator), attempt);
            FLanguage = attempt;
            return FLanguage;
        }
    }
    qCInfo(lcLanguages) << "no language module for" << code;
    return {};
}

bool TLanguageModules::ReloadForms()
{
    // The windows' handlers catch their own exceptions (RunLanguageChange):
    // none may cross Qt's event delivery.
    const int failedBefore = gFailedLanguageChanges;
    // Without an application no windows are re-translated, and only the repairs decide the result.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        // The application posts the change to every window; deliver it now.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(app, &change);
        // Delivers the LanguageChange events that the application posted to the windows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    // Handlers do not throw, so failures show only as a rise of the counter.
    bool done = gFailedLanguageChanges == failedBefore;
    try {
        // The repairs run even when a window has already failed.
        if (FRepairs) FRepairs();
    } catch (const std::exception& e) {
        qCWarning(lcLanguages) << "repairing the windows after the switch failed:" << e.what();
        done = false;
    }
    // Layouts take the new texts' sizes now, before anything is painted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return done;
}

void RunLanguageChange(const std::function<void()>& work) noexcept
{
    // Every exception is caught, which is what lets the function be noexcept.
    try {
        work();
    } catch (const std::exception& e) {
        qCWarning(lcLanguages) << "re-translating a window failed:" << e.what();
        ++gFailedLanguageChanges;
    } catch (...) {
        qCWarning(lcLanguages) << "re-translating a window failed";
        ++gFailedLanguageChanges;
    }
}

bool TLanguageModules::SwitchLanguage(const QString& code, bool& reloadFailed)
{
    // Stays false when loading fails, so callers can tell a missing module from a failed
    // re-translation.
    reloadFailed = false;
    if (LoadLanguageModule(code).isEmpty()) return false;
    reloadFailed = !ReloadForms();
    return !reloadFailed;
}

QString TLanguageModules::StartUp(const QString& stored, const QLocale& desktop)
{
    QStringList codes {stored};
    // A stored code is tried alone; only when there is none is the desktop's language used.
    if (stored.isEmpty()) {
        // The desktop's language; a regional variant (de_CH: DES) without a
        // module of its own takes the language's main one (DEU) in the same
        // script.
        codes = QStringList {LanguageCodeOfLocale(desktop)};
        const QLocale main(desktop.language());
        // As in the example above: de_CH gives DES, then DEU from de, since both use the same
        // script; a code already listed is not added twice.
        if (main.script() == desktop.script() && !codes.contains(LanguageCodeOfLocale(main)))
            codes.append(LanguageCodeOfLocale(main));
    }
    bool reloadFailed = false;
    for (const QString& code : codes)
        if (SwitchLanguage(code, reloadFailed)) return FLanguage;
    // The last resort is the program's own texts; FLanguage is then "EXE".
    SwitchLanguage(QString::fromLatin1(OwnLanguageCode), reloadFailed);
    return FLanguage;
}

TLanguageModules::TChoice TLanguageModules::Choose(int index)
{
    // Codes() may scan first. An index out of range, or the language already in use, changes
    // nothing.
    if (index < 0 || index >= Codes().size() || Codes().at(index) == FLanguage) return TChoice::Unchanged;
    const QString previous = FLanguage;
    bool reloadFailed = false;
    if (SwitchLanguage(Codes().at(index), reloadFailed)) return TChoice::Switched;
    // The module did not load; the previous one is still in use.
    if (!reloadFailed) return TChoice::Unchanged;
    // Back to the previous code; Failed when that re-translation fails too.
    return SwitchLanguage(previous, reloadFailed) ? TChoice::Restored : TChoice::Failed;
}

QStringList TLanguageModules::ShownNames(const QStringList& names, const QStringList& codes)
{
    QStringList shown;
    for (const QString& name : names) {
        // A module names itself: nothing of it may reorder or hide the menu.
        QString clean;
        for (const QChar c : name) {
            // Each kind of space becomes a plain space; control, format (which includes the
            // direction marks) and unassigned characters are dropped.
            if (c.isSpace()) {
                clean += QLatin1Char(' ');
                continue;
            }
            const QChar::Category cat = c.category();
            if (cat == QChar::Other_Control || cat == QChar::Other_Format || cat == QChar::Other_NotAssigned)
                continue;
            clean += c;
        }
        // Runs of spaces collapse to one, and the ends are trimmed.
        clean = clean.simplified();
        // A 45-character name is cut to 39, trimmed and given "…", at most 40 in all.
        if (clean.size() > MaxShownName) {
            clean.truncate(MaxShownName - 1);
            // Never half a surrogate pair.
            if (!clean.isEmpty() && clean.back().isHighSurrogate()) clean.chop(1);
            clean = clean.trimmed() + QChar(0x2026);
        }
        shown.append(clean);
    }
    // Duplicates are judged on the cleaned names, before any code is appended.
    const QStringList cleaned = shown;
    for (int i = 0; i < shown.size(); ++i) {
        const QString code = codes.value(i);
        // Compared without case, so "Deutsch" and "deutsch" become "Deutsch (DEU)" and "deutsch
        // (DES)"; codes.value gives an empty code past the end of Codes, and then nothing is
        // appended.
        const bool shared = std::count_if(cleaned.cbegin(), cleaned.cend(), [&](const QString& other) {
            return other.compare(cleaned.at(i), Qt::CaseInsensitive) == 0;
        }) > 1;
        // A name that cleaning emptied shows its code.
        if (shown.at(i).isEmpty())
            shown[i] = code;
        else if (shared && !code.isEmpty())
            shown[i] += QStringLiteral(" (%1)").arg(code);
    }
    return shown;
}

} // namespace zx::ui
