// The in-app help viewer: the help pages compiled into the program
// (":/help/"), shown in a browser window of their own. A page is taken in
// the interface's language (":/help/<CODE>/") where it has one. Links to
// outside addresses go to the desktop (http, https and mailto only).
#pragma once

#include <QWidget>

class QTextBrowser;

namespace zx::control {

inline constexpr const char* HelpRoot = ":/help/";
inline constexpr const char* HelpIndexTopic = "index.htm";
inline constexpr const char* HelpRulesTopic = "rule.htm";

class THelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit THelpWindow(QWidget* parent = nullptr);

    // Shows the window with Topic (a page name under the help root); false
    // when the page does not exist (nothing is shown then).
    bool ShowTopic(const QString& topic);
    QString CurrentTopic() const;
    QTextBrowser* Browser() const { return FBrowser; }

    // The resource path of Topic in the interface's language, else the
    // program's own; empty when there is no such page.
    static QString TopicPath(const QString& topic);

protected:
    void changeEvent(QEvent* event) override;

private:
    void OnAnchor(const QUrl& url);

    QTextBrowser* FBrowser;
};

} // namespace zx::control
