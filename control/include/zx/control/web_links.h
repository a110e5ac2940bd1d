// The product's web site and support mail, and the one way the program hands
// an address to the desktop: only http, https and mailto addresses leave it.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace zx::reg {
class RegistryStore;
}

namespace zx::control {

inline constexpr const char* DefaultWebSite = "https://zentorix.org/";
inline constexpr const char* DefaultSupportMail = "support@zentorix.org";

// The addresses, read from the values "Web Site" and "Support Mail" of the
// settings key; a missing or empty value gives the default.
QString WebSiteAddress(std::shared_ptr<reg::RegistryStore> store = nullptr);
QString SupportMailAddress(std::shared_ptr<reg::RegistryStore> store = nullptr);

// "mailto:" + address unless it is already a mailto address.
QUrl MailUrl(const QString& address);

bool IsSafeExternalUrl(const QUrl& url);

// Opens Url with the desktop when it is http, https or mailto; false (and
// nothing opened) otherwise or when the desktop refused.
bool OpenExternalUrl(const QUrl& url);

// Replaces the desktop (tests); an empty function restores it.
void SetUrlOpener(std::function<bool(const QUrl&)> opener);

} // namespace zx::control
