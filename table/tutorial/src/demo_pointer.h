// The pointer a demonstration moves: the real mouse pointer where the
// platform lets a program move it, else an arrow drawn over the window that
// glides the same way.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace zx::table {

class TDrawnPointer : public QWidget {
public:
    explicit TDrawnPointer(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TDemoPointer {
public:
    // Window: where a drawn pointer is shown.
    explicit TDemoPointer(QWidget* window);
    ~TDemoPointer();
    TDemoPointer(const TDemoPointer&) = delete;
    TDemoPointer& operator=(const TDemoPointer&) = delete;

    // Screen position of the pointer the demonstration moves.
    QPoint Pos() const;
    void SetPos(QPoint screen);
    // Back where a demonstration found it; a drawn pointer is hidden.
    void PutBack(QPoint screen);
    bool Drawn() const { return FDrawn; }

    // Tests see the drawn pointer on any platform.
    static void ForceDrawn(bool on);

private:
    void ShowDrawnAt(QPoint screen);

    QPointer<QWidget> FWindow;
    QPointer<TDrawnPointer> FArrow;
    QPoint FDrawnPos;
    bool FDrawn = false;
};

} // namespace zx::table
