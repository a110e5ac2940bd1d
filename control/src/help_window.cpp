#include "zx/control/help_window.h"

#include "zx/control/web_links.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace zx::control {

THelpWindow::THelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , FBrowser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Zentorix Help"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FBrowser);
    FBrowser->setOpenLinks(false);
    FBrowser->setSearchPaths({QString::fromLatin1(HelpRoot)});
    connect(FBrowser, &QTextBrowser::anchorClicked, this, &THelpWindow::OnAnchor);
    resize(720, 560);
}

bool THelpWindow::ShowTopic(const QString& topic)
{
    const QString path = QString::fromLatin1(HelpRoot) + topic;
    if (!QFile::exists(path)) return false;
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
        // A page of the help itself (relative links resolve against it).
        FBrowser->setSource(FBrowser->source().resolved(url));
        return;
    }
    OpenExternalUrl(url);
}

} // namespace zx::control
