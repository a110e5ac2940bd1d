// The window as its features see it: ITableHost over TFormMain.
#pragma once

#include "zx/table/table_host.h"

namespace zx::table {

// A forward declaration is enough here, since the host holds the form only by reference.
class TFormMain;

class TFormHost : public ITableHost {
public:
    // The form must outlive the host. TFormMain makes its own host after the board and model
    // exist, and keeps it in FHost.
    explicit TFormHost(TFormMain& form)
        : FForm(form)
    {
    }

    TTableModel& Model() override;
    TCurrentSettings& Settings() override;
    const TPictureTable& Pictures() const override;
    const ui::TResourceModule* Module() const override;
    QWidget* DialogParent() override;
    QWidget* Place(TTablePlace place, int index) const override;
    QMenu* Menu(TTableMenu menu) const override;
    QPoint BoardOrigin() const override;
    const TTableLayout& Layout() const override;
    void PaintTable(QPainter& painter, const QRect& area) override;
    void SetGameInfoNote(std::function<QString()> note) override;
    bool Finished() const override;
    void WhenFinished(QObject* receiver, std::function<void()> then) override;
    ui::TLanguageModules* Languages() const override;
    void LanguageSwitched() override;
    QString LibraryDir() const override;

private:
    // This is a reference, so a host stays bound to one form for its whole life and is never
    // empty.
    TFormMain& FForm;
};

} // namespace zx::table
