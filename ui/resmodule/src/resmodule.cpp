/*
 * Loads a compiled Qt resource file and mounts it under a root of its own, so several modules can
 * be loaded side by side. Each TResourceModule registers its file when it is built, under a fresh
 * "/zxmodN" map root taken from a process-wide counter, and unregisters it when destroyed. Lookups
 * by type and id become paths such as ":/zxmodN/type/id" and are read through QFile. The module
 * file is found in the directory set by SetModuleDirectory, or else in ../share/zentorix beside
 * the executable.
 */
#include "zx/ui/resmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QResource>

#include <atomic>
#include <mutex>

Q_LOGGING_CATEGORY(lcResModule, "zx.ui.resmodule", QtInfoMsg)

namespace zx::ui {

namespace {

// Starts at 1. fetch_add is atomic, so modules built on different threads still get distinct
// roots: the first is "/zxmod1", read as ":/zxmod1".
std::atomic<int> gNextModule {1};

// Guards gDirOverride; an empty override means the default directory is used.
std::mutex gDirMutex;
QString gDirOverride;

} // namespace

EResourceError::EResourceError(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

TResourceModule::TResourceModule(const QString& fileName)
    : FFileName(fileName)
{
    // A number is used up even when the constructor then throws, so roots are never reused.
    const int n = gNextModule.fetch_add(1);
    FMapRoot = QStringLiteral("/zxmod%1").arg(n);
    FRoot = QLatin1Char(':') + FMapRoot;
    // registerResource also accepts a directory or garbage silently on some
    // paths; insist on a readable regular file first for a clear message.
    const QFileInfo info(fileName);
    if (!info.isFile() || !info.isReadable())
        throw EResourceError(QStringLiteral("Resource module %1 not found").arg(fileName));
    // After this, any ":/zxmodN/..." path reads from the file's contents; a file Qt cannot parse
    // as a resource file is rejected here.
    if (!QResource::registerResource(info.absoluteFilePath(), FMapRoot))
        throw EResourceError(QStringLiteral("%1 is not a valid resource module").arg(fileName));
    qCDebug(lcResModule) << "loaded" << fileName << "at" << FRoot;
}

TResourceModule::~TResourceModule()
{
    // Unregistering needs the same file path and map root as registration; a failure is only
    // logged because a destructor must not throw.
    if (!QResource::unregisterResource(QFileInfo(FFileName).absoluteFilePath(), FMapRoot))
        qCWarning(lcResModule) << "could not unregister" << FFileName;
}

QString TResourceModule::ResourcePath(const char* type, int id) const
{
    // The start-up check compares what the first frame reads with the
    // pictures the module keeps together at its start.
    qCDebug(lcResModule).nospace() << "resource " << type << '/' << id;
    // For type "PNG" and id 12 on the first module this gives ":/zxmod1/PNG/12".
    return FRoot + QLatin1Char('/') + QLatin1String(type) + QLatin1Char('/') + QString::number(id);
}

bool TResourceModule::HasResource(const char* type, int id) const
{
    const QFileInfo info(ResourcePath(type, id));
    // exists() alone would also accept a directory node of the resource tree, so the isFile check
    // is needed.
    return info.exists() && info.isFile();
}

std::optional<QByteArray> TResourceModule::TryLoadResource(const char* type, int id) const
{
    QFile file(ResourcePath(type, id));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

std::optional<QByteArray> TResourceModule::TryLoadResource2x(const char* type, int id) const
{
    // The high-resolution variant sits beside the plain entry, e.g. ":/zxmod1/PNG/12@2x"; nullopt
    // lets callers fall back to TryLoadResource.
    QFile file(ResourcePath(type, id) + QStringLiteral("@2x"));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

QByteArray TResourceModule::LoadResource(const char* type, int id) const
{
    // Unlike the Try variants, a missing entry throws an error that names the module file.
    if (auto data = TryLoadResource(type, id)) return *data;
    throw EResourceError(
        QStringLiteral("Resource %1 %2 not found in %3").arg(QLatin1String(type)).arg(id).arg(FFileName));
}

QString ModuleDirectory()
{
    {
        std::lock_guard lock(gDirMutex);
        // The lock covers only the read; a set override is returned exactly as given, not cleaned.
        if (!gDirOverride.isEmpty()) return gDirOverride;
    }
    // An executable in /opt/zx/bin resolves to /opt/zx/share/zentorix.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/zentorix"));
}

void SetModuleDirectory(const QString& dir)
{
    std::lock_guard lock(gDirMutex);
    gDirOverride = dir;
}

QString ResourceModuleFile()
{
    return ModuleDirectory() + QLatin1Char('/') + QLatin1String(ResourceModuleName);
}

std::unique_ptr<TResourceModule> LoadResourceModule()
{
    // Throws EResourceError from the constructor when the file is missing, unreadable or not a
    // resource file.
    return std::make_unique<TResourceModule>(ResourceModuleFile());
}

} // namespace zx::ui
