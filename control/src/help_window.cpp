/*
 * A top-level window wraps a text browser that shows help pages from the compiled-in resources,
 * taking the current language's folder before the root. Link clicks come to OnAnchor, not to the
 * browser. Links inside the help are resolved, and if needed looked up by file name through
 * TopicPath; all other links go to OpenExternalUrl. On a language change the current page reloads
 * in the new language and keeps its fragment.
 */
#include "zx/control/help_window.h"

#include "zx/control/web_links.h"

#include <zx/ui/languages.h>

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace zx::control {

namespace {

// A translated page may leave its style sheet and pictures to the
// program's own pages: what its language's folder lacks comes from the root.
class THelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // HTML pages never fall back to the root, only style sheets, pictures and other resources. For
    // example, style.css linked from /help/de/rule.htm and missing from /help/de/ is read from
    // :/help/style.css.
    QVariant loadResource(int type, const QUrl& name) override
    {
        QVariant found = QTextBrowser::loadResource(type, name);
        if (found.isValid() || type == QTextDocument::HtmlResource) return found;
        const QString path = source().resolved(name).path();
        // Dropping the ':' gives the form that a resolved qrc URL path takes, so the prefix test
        // matches paths such as /help/de/style.css.
        const QString root = QString::fromLatin1(HelpRoot).mid(1); // "/help/"
        // Resources outside the help tree get no fallback.
        if (!path.startsWith(root)) return found;
        const QString inRoot = QString::fromLatin1(HelpRoot) + QFileInfo(path).fileName();
        QFile file(inRoot);
        return file.open(QIODevice::ReadOnly) ? QVariant(file.readAll()) : found;
    }
};

} // namespace

THelpWindow::THelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , FBrowser(new THelpBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Zentorix Help"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FBrowser);
    // With this off, every click reaches OnAnchor; otherwise the browser would follow links
    // itself, external ones included.
    FBrowser->setOpenLinks(false);
    FBrowser->setSearchPaths({QString::fromLatin1(HelpRoot)});
    connect(FBrowser, &QTextBrowser::anchorClicked, this, &THelpWindow::OnAnchor);
    resize(720, 560);
}

QString THelpWindow::TopicPath(const QString& topic)
{
    const QString root = QString::fromLatin1(HelpRoot);
    // For example, language code de and topic rule.htm give :/help/de/rule.htm, else
    // :/help/rule.htm, else an empty string.
    const QString translated = root + ui::CurrentLanguageCode() + QLatin1Char('/') + topic;
    if (QFile::exists(translated)) return translated;
    return QFile::exists(root + topic) ? root + topic : QString();
}

bool THelpWindow::ShowTopic(const QString& topic)
{
    const QString path = TopicPath(topic);
    if (path.isEmpty()) return false;
    // "qrc" followed by ":/help/..." forms the URL qrc:/help/....
    FBrowser->setSource(QUrl(QStringLiteral("qrc") + path));
    show();
    raise();
    activateWindow();
    return true;
}

QString THelpWindow::CurrentTopic() const
{
    return QFileInfo(FBrowser->source().path()).fileName();
}

void THelpWindow::OnAnchor(const QUrl& url)
{
    if (url.scheme().isEmpty() || url.scheme() == QLatin1String("qrc")) {
        // A page of the help itself (relative links resolve against it), in
        // the interface's language where it has one.
        QUrl target = FBrowser->source().resolved(url);
        // A URL path such as /help/de/x.htm becomes the resource path :/help/de/x.htm. When that
        // resource is missing, the bare file name is looked up again through TopicPath.
        if (!QFile::exists(QLatin1Char(':') + target.path())) {
            const QString path = TopicPath(QFileInfo(target.path()).fileName());
            // A link to a page that exists in neither folder is ignored and the current page
            // stays.
            if (path.isEmpty()) return;
            // mid(1) strips the ':' so the resource path becomes a URL path again; the link's
            // fragment is kept.
            target.setPath(path.mid(1));
        }
        FBrowser->setSource(target);
        return;
    }
    // Any other scheme goes here, and OpenExternalUrl opens only http, https and mailto.
    OpenExternalUrl(url);
}

void THelpWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Zentorix Help"));
        // The page shown, now in the new language.
        const QString topic = CurrentTopic();
        const QString path = topic.isEmpty() ? QString() : TopicPath(topic);
        if (!path.isEmpty()) {
            QUrl url(QStringLiteral("qrc") + path);
            // The fragment is kept so the reload returns to the same anchor within the page.
            url.setFragment(FBrowser->source().fragment());
            FBrowser->setSource(url);
        }
    }
    // Every event, language change or not, still reaches the base class.
    QWidget::changeEvent(event);
}

} // namespace zx::control
