/*
 * Reads the web site and support mail addresses from user settings, with built-in fallbacks, and
 * opens external links. OpenExternalUrl passes only well-formed http, https and mailto links,
 * either to an opener set with SetUrlOpener or to the desktop's default handler.
 */
#include "zx/control/web_links.h"

#include <zx/registry.h>
#include <zx/settings/settings.h>

#include <QDesktopServices>

namespace zx::control {

namespace {

std::function<bool(const QUrl&)>& Opener()
{
    // Empty until SetUrlOpener fills it; as a function-local static it is shared by every call.
    static std::function<bool(const QUrl&)> opener;
    return opener;
}

QString ReadAddress(const char* name, const char* fallback, std::shared_ptr<reg::RegistryStore> store)
{
    if (!store) store = reg::RegistryStore::user();
    const auto value = store->getString(SettingsKey, name);
    const QString text = value ? QString::fromStdString(*value).trimmed() : QString();
    // A missing, empty or all-space setting falls back to the built-in address.
    return text.isEmpty() ? QString::fromLatin1(fallback) : text;
}

} // namespace

QString WebSiteAddress(std::shared_ptr<reg::RegistryStore> store)
{
    return ReadAddress("Web Site", DefaultWebSite, std::move(store));
}

QString SupportMailAddress(std::shared_ptr<reg::RegistryStore> store)
{
    return ReadAddress("Support Mail", DefaultSupportMail, std::move(store));
}

QUrl MailUrl(const QString& address)
{
    // "MAILTO:x" is kept as it stands; a bare "help@x" becomes "mailto:help@x".
    if (address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) return QUrl(address);
    return QUrl(QStringLiteral("mailto:") + address);
}

bool IsSafeExternalUrl(const QUrl& url)
{
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    // A mailto link needs an address in its path, http and https need a host, and every other
    // scheme is refused.
    if (scheme == QLatin1String("mailto")) return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

bool OpenExternalUrl(const QUrl& url)
{
    if (!IsSafeExternalUrl(url)) return false;
    if (Opener()) return Opener()(url);
    return QDesktopServices::openUrl(url);
}

void SetUrlOpener(std::function<bool(const QUrl&)> opener)
{
    Opener() = std::move(opener);
}

} // namespace zx::control
