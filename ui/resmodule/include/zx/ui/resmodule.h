// Resource modules: a Qt binary resource file (.rcc) loaded as data, holding
// pictures and icons by resource type and numeric id ("BITMAP/143").
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>

namespace zx::ui {

// Resource types a module may hold.
inline constexpr const char* RT_BITMAP = "BITMAP";
inline constexpr const char* RT_BINARY = "BINARY";
inline constexpr const char* RT_ICON = "ICON";

// Raised when a module cannot be loaded or a resource is missing or unreadable.
class EResourceError : public std::runtime_error {
public:
    explicit EResourceError(const QString& message);
    QString Message() const { return QString::fromUtf8(what()); }
};

// A loaded module. Its resources live under a root of their own
// (":/zxmod<N>/<TYPE>/<id>") until the object is destroyed, so several modules
// (or the same file twice) can be loaded side by side.
class TResourceModule {
public:
    // Registers FileName; throws EResourceError when the file is missing or is
    // not a resource file.
    explicit TResourceModule(const QString& fileName);
    ~TResourceModule();
    TResourceModule(const TResourceModule&) = delete;
    TResourceModule& operator=(const TResourceModule&) = delete;

    const QString& FileName() const { return FFileName; }
    // ":/zxmodN", the prefix all resource paths of this module share.
    const QString& Root() const { return FRoot; }
    QString ResourcePath(const char* type, int id) const;

    bool HasResource(const char* type, int id) const;
    // The resource's bytes; throws EResourceError when it is missing.
    QByteArray LoadResource(const char* type, int id) const;
    std::optional<QByteArray> TryLoadResource(const char* type, int id) const;
    // The picture's variant drawn at twice the size ("<TYPE>/<id>@2x"), for
    // HiDPI screens; not every picture has one.
    std::optional<QByteArray> TryLoadResource2x(const char* type, int id) const;

private:
    QString FFileName;
    QString FMapRoot; // "/zxmodN"
    QString FRoot; // ":/zxmodN"
};

// Where the modules and data files are found: an override set by
// SetModuleDirectory, else <application dir>/../share/zentorix, so the program
// runs from the staged build tree and from any install prefix alike.
QString ModuleDirectory();
// An empty Dir removes the override.
void SetModuleDirectory(const QString& dir);

inline constexpr const char* ResourceModuleName = "vorlatex.rcc";
QString ResourceModuleFile();
// Loads the picture module from ModuleDirectory(); throws EResourceError.
std::unique_ptr<TResourceModule> LoadResourceModule();

} // namespace zx::ui
