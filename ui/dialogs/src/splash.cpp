#include "zx/ui/splash.h"

#include "ui_TSplashForm.h"

#include "zx/ui/credits.h"
#include "zx/ui/dialogseam.h"
#include "zx/ui/fileversion.h"
#include "zx/ui/picture.h"
#include "zx/ui/resmodule.h"
#include "zx/ui/strings.h"

#include <zx/file_access.h>

#include <QApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QPainter>

Q_LOGGING_CATEGORY(lcSplash, "zx.ui.splash")

namespace zx::ui {

namespace {

// Resource ids of the picture and of the overlay drawn on it; 430 by 300 is both the window's
// fixed size and the size of the blank picture.
constexpr int ProductPicture = 155;
constexpr int ProductOverlay = 156;
constexpr int SplashWidth = 430;
constexpr int SplashHeight = 300;

// Window is Owner or was opened from it (directly or through other windows).
bool IsOwnedBy(const QWidget* window, const QWidget* owner)
{
    // The walk starts at Window itself, so a window counts as owned by itself; a null Window
    // answers false.
    for (const QWidget* w = window; w; w = w->parentWidget())
        if (w == owner) return true;
    return false;
}

} // namespace

// Only the first "_" of the loaded notice is replaced, and that happens before the company is put
// in, so an underscore in the company name is left alone; "A_B" becomes "A©B".
TSplashTexts SplashTexts(const QString& company, int major, int minor)
{
    TSplashTexts t;
    // The notice's own "_" is the copyright sign; one in the company name
    // is printed as it is.
    QString notice = LoadStr(sid::Copyright);
    const qsizetype underscore = notice.indexOf(QLatin1Char('_'));
    if (underscore >= 0) notice[underscore] = QChar(0xA9);
    t.Notice1 = Format(notice, {company});
    t.Notice2 = LoadStr(sid::RightsReserved);
    t.Version = FmtLoadStr(sid::VersionLine, {major, minor});
    t.Tagline = QCoreApplication::translate("TSplashForm", "The 24 card puzzle");
    return t;
}

// Module may be null: then neither picture nor overlay is loaded and the texts go on a plain
// background. Resource errors are logged, never passed on.
QImage ComposeSplash(const TResourceModule* module, const TSplashTexts& texts, const QFont& font)
{
    TPicture product;
    if (module) {
        try {
            LoadPicture(*module, product, ProductPicture, 0);
        } catch (const EResourceError& e) {
            qCWarning(lcSplash) << e.what();
        }
    }
    QImage picture;
    // No picture: a 430x300 image filled with the palette's window colour.
    if (product.IsEmpty()) {
        picture = QImage(SplashWidth, SplashHeight, QImage::Format_RGB32);
        picture.fill(QPalette().color(QPalette::Window));
    } else {
        // On a HiDPI screen the picture drawn at twice the size (ratio 2);
        // elsewhere the picture itself, not four times its pixels.
        const bool hiDpi = qGuiApp && qGuiApp->devicePixelRatio() > 1;
        picture = (hiDpi && !product.HiRes().isNull() ? product.HiRes() : product.Image)
                      .convertToFormat(QImage::Format_RGB32);
    }
    QPainter painter(&picture);
    // The overlay goes at (175, 125) of the picture; when it fails to load, the picture stays as
    // it is.
    if (module) {
        try {
            TPicture overlay;
            LoadPicture(*module, overlay, ProductOverlay, 1);
            DrawPicture(painter, 175, 125, overlay);
        } catch (const EResourceError& e) {
            qCWarning(lcSplash) << e.what();
        }
    }
    // The text layer: only the glyphs reach the picture.
    QImage layer(picture.size(), QImage::Format_ARGB32_Premultiplied);
    // The layer takes the picture's pixel ratio, so the text's logical coordinates land at the
    // same places on a doubled picture.
    layer.setDevicePixelRatio(picture.devicePixelRatio());
    layer.fill(Qt::transparent);
    {
        QPainter text(&layer);
        QFont f = font;
        f.setPointSize(9);
        text.setFont(f);
        text.setPen(QPalette().color(QPalette::WindowText));
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
        // A large rectangle, so single-line texts are never clipped; translating it sets each
        // text's top-left: the notices at y 260 and 280, the version at (30, 130).
        const QRect open(0, 0, 10000, 1000);
        text.drawText(open.translated(20, 260), flags, texts.Notice1);
        text.drawText(open.translated(20, 280), flags, texts.Notice2);
        text.drawText(open.translated(30, 130), flags, texts.Version);
        // The tagline under the name in the picture's header, in the
        // language of the interface.
        QFont tagline(QStringLiteral("DejaVu Serif"));
        tagline.setPixelSize(15);
        tagline.setItalic(true);
        text.setFont(tagline);
        // Light lettering over the picture; the window's text colour over the blank background,
        // where the light colour would not stand out.
        text.setPen(product.IsEmpty() ? QPalette().color(QPalette::WindowText) : QColor(220, 236, 222));
        // Centred across the full width, in the band from y 68 to 96.
        text.drawText(QRect(0, 68, SplashWidth, 28), Qt::AlignCenter | Qt::TextSingleLine, texts.Tagline);
    }
    // The text painter ended with its scope above, so the layer is complete when it is drawn over
    // the picture once.
    painter.drawImage(0, 0, layer);
    return picture;
}

void TPictureBox::SetPicture(const QImage& picture)
{
    FPicture = picture;
    // Schedules a repaint with the new image.
    update();
}

void TPictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Drawn unscaled at the widget's origin.
    painter.drawImage(0, 0, FPicture);
}

TSplashForm::TSplashForm(QWidget* parent)
    : QDialog(parent)
    , FUi(std::make_unique<Ui::TSplashForm>())
{
    FUi->setupUi(this);
    // This replaces the flags that setupUi may have set.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(SplashWidth, SplashHeight);
    FUi->ButtonClose->setText(PlatformButtonText(QDialogButtonBox::Close));
    // Both buttons stay hidden until ShowCloseButton or SetCredits shows them.
    FUi->ButtonClose->hide();
    FUi->ButtonCredits->hide();
    connect(FUi->ButtonClose, &QPushButton::clicked, this, &QDialog::accept);
    // The lambda reads FCredits at click time, so a later SetCredits is what the credits window
    // shows.
    connect(FUi->ButtonCredits, &QPushButton::clicked, this, [this] { ShowCredits(FCredits, this); });
}

TSplashForm::~TSplashForm() = default;

// The picture is still composed when no resource module loads: the module stays null and the free
// ComposeSplash draws the blank background.
void TSplashForm::ComposeSplash(const QString& programFile)
{
    QString company;
    int major = 0, minor = 0, release = 0, build = 0;
    {
        TFileVersion version;
        version.Load(programFile);
        version.GetString(0, company);
        version.GetVersion(major, minor, release, build);
    }
    std::unique_ptr<TResourceModule> module;
    try {
        module = LoadResourceModule();
    } catch (const EResourceError& e) {
        qCWarning(lcSplash) << e.what();
    }
    FTexts = SplashTexts(company, major, minor);
    // The zx::ui qualification reaches the free function; unqualified, the name would find this
    // member.
    FUi->PaintBox1->SetPicture(zx::ui::ComposeSplash(module.get(), FTexts, font()));
}

const QImage& TSplashForm::Picture() const
{
    return FUi->PaintBox1->Picture();
}

void TSplashForm::ShowCloseButton(bool show)
{
    FUi->ButtonClose->setVisible(show);
}

void TSplashForm::reject()
{
    // Escape closes only an about box; without the Close button the splash ignores it. isHidden
    // also answers correctly before the form is shown.
    if (!FUi->ButtonClose->isHidden()) QDialog::reject();
}

void TSplashForm::SetCredits(const QString& credits)
{
    // Trimmed, so credits made only of whitespace count as none and keep the button hidden.
    FCredits = credits.trimmed();
    FUi->ButtonCredits->setVisible(!FCredits.isEmpty());
}

void TSplashForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Focus is set after the base showEvent, and only when the button is visible.
    if (FUi->ButtonClose->isVisible()) FUi->ButtonClose->setFocus();
}

void TSplashForm::changeEvent(QEvent* event)
{
    // While shown, take the focus back from the program's other windows (not
    // from other programs, nor from a window opened over it, like the credits).
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) {
        QWidget* active = QApplication::activeWindow();
        // A null active window means another program is active; a window owned by this one, such
        // as the credits, keeps the focus.
        if (active && !IsOwnedBy(active, this)) activateWindow();
    }
    QDialog::changeEvent(event);
}

QString LoadArtCredits()
{
    // The CREDITS file in ModuleDirectory(), read up to 64 KiB; any failure gives an empty text,
    // which SetCredits turns into a hidden Credits button.
    const zx::io::FileBytes read = zx::io::readRegularFile(
        QFile::encodeName(ModuleDirectory() + QStringLiteral("/CREDITS")).toStdString(), 64 * 1024);
    if (!read.ok()) return {};
    return QString::fromUtf8(
        reinterpret_cast<const char*>(read.bytes.data()), static_cast<qsizetype>(read.bytes.size()));
}

void ShowAbout(QWidget* parent)
{
    // The form lives on the stack and is destroyed once ExecDialog returns.
    TSplashForm form(parent);
    form.ComposeSplash(QCoreApplication::applicationFilePath());
    form.SetCredits(LoadArtCredits());
    form.ShowCloseButton(true);
    DialogSeam().ExecDialog(form);
}

} // namespace zx::ui
