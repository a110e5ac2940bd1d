// The About box: the product picture with the version and the rights notice
// printed on it, a Close button, and the credits of the art.
#pragma once

#include <QDialog>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class TSplashForm;
}

namespace zx::ui {

class TResourceModule;

struct TSplashTexts {
    QString Notice1; // string 65200 ("_" made "©") with the company
    QString Notice2; // string 65202
    QString Version; // string 65231 with major and minor
    QString Tagline; // "The 24 card puzzle", under the name
};

TSplashTexts SplashTexts(const QString& company, int major, int minor);

// Picture 155 with picture 156 (keyed on its top-left pixel) at (175, 125)
// and the texts (size 9 of Font) at (20, 260), (20, 280) and (30, 130), the
// tagline centred in the header at (0, 68, 430, 28).
// Without a module or picture 155 the texts go on a plain 430 x 300 picture.
QImage ComposeSplash(const TResourceModule* module, const TSplashTexts& texts, const QFont& font);

// Paints one picture at (0, 0).
class TPictureBox : public QWidget {
    Q_OBJECT
public:
    explicit TPictureBox(QWidget* parent = nullptr)
        : QWidget(parent)
    {
    }
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return FPicture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage FPicture;
};

class TSplashForm : public QDialog {
    Q_OBJECT
public:
    explicit TSplashForm(QWidget* parent = nullptr);
    ~TSplashForm() override;

    // Reads the version of ProgramFile and composes the picture afresh.
    void ComposeSplash(const QString& programFile);
    const QImage& Picture() const;
    const TSplashTexts& Texts() const { return FTexts; }
    void ShowCloseButton(bool show);
    // The art credits shown by the Credits button; empty hides the button.
    void SetCredits(const QString& credits);
    QString Credits() const { return FCredits; }

    // Esc closes the About box (it has a Close button); the start-up splash,
    // without one, stays until the program closes it.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::TSplashForm> FUi;
    QString FCredits;
    TSplashTexts FTexts;
};

// The CREDITS file beside the resource module; empty when there is none.
QString LoadArtCredits();

// Composes and shows the About box modally (through the dialog seam).
void ShowAbout(QWidget* parent = nullptr);

} // namespace zx::ui
