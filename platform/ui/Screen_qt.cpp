// The screen window, its zoom, the running-dialog stack and the platform's start.

#include "platform/ui/Screen.h"
#include "platform/ui/DialogState_qt.h"
#include "platform/ui/Platform_qt.h"
#include "platform/ui/ScreenZoom.h"
#include "platform/ui/Screen_qt.h"
#include "platform/ui/WindowSizeHints_qt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <cmath>

namespace {

const int kStartWidth = 240;
const int kStartHeight = 320;
// The margin around the screen where the window is larger than the zoomed screen: a quiet grey
// that reads as the device's bezel, not as part of a screen.
const QColor kMarginColor(0x5A, 0x5A, 0x5A);

double g_startZoomForTests = 0;

QPointer<ScreenWindow>& ScreenPointer()
{
    static QPointer<ScreenWindow> screen;
    return screen;
}

std::vector<CDialog*>& Running()
{
    static std::vector<CDialog*> dialogs;
    return dialogs;
}

} // namespace

ScreenArea::ScreenArea(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
}

void ScreenArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A new screen size is a rotation of the device: every running dialog follows it (the
    // screens below the front one too), outermost first.
    std::vector<CDialog*> running = Running();
    for (CDialog* dialog : running) {
        DialogState& state = dialog->GetState();
        if (!state.running)
            continue;
        state.Layout();
        QSize size = state.client ? state.client->size() : QSize();
        if (state.initialised && size != state.lastClientSize) {
            state.lastClientSize = size;
            dialog->OnSize(size.width(), size.height());
            if (state.running)
                RefreshCommandStates(*dialog);
        }
    }
}

ScreenWindow::ScreenWindow(double zoom, double baseRatio) : m_zoom(zoom), m_baseRatio(baseRatio)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The margin is painted by paintEvent; the area paints the screen's white.
    setAutoFillBackground(false);
    m_area = new ScreenArea(this);
    m_area->setGeometry(0, 0, kStartWidth, kStartHeight);
    const int least = static_cast<int>(std::ceil(240 / zoom));
    setMinimumSize(least, least);
    resize(kStartWidth, kStartHeight);
    setWindowTitle(QStringLiteral(" "));
}

QSize ScreenWindow::WindowPixelSize() const
{
    QWindow* window = windowHandle();
    if (window && window->handle()) {
        const QSize native = window->handle()->geometry().size();
        return QSize(static_cast<int>(std::lround(native.width() / m_baseRatio)),
                     static_cast<int>(std::lround(native.height() / m_baseRatio)));
    }
    return QSize(static_cast<int>(std::lround(width() * m_zoom)), static_cast<int>(std::lround(height() * m_zoom)));
}

void ScreenWindow::ResizeInWindowPixels(QSize size)
{
    QWindow* window = windowHandle();
    if (!window || !window->handle()) {
        resize(static_cast<int>(std::lround(size.width() / m_zoom)), static_cast<int>(std::lround(size.height() / m_zoom)));
        return;
    }
    // The zoom for the new size first: a window resized at its old zoom would be told its size in
    // that zoom's whole scaled pixels (320 / 3), and Qt could hand back the rounded size.
    const double zoom =
        ChooseScreenZoom(size.width(), size.height(), ChooseLogicalScreen(size.width(), size.height()), m_baseRatio);
    ApplyZoom(zoom);
    // In physical pixels, so that a size the zoom does not divide is still given exactly.
    QRect native = window->handle()->geometry();
    native.setSize(QSize(static_cast<int>(std::lround(size.width() * m_baseRatio)),
                         static_cast<int>(std::lround(size.height() * m_baseRatio))));
    window->handle()->setGeometry(native);
    AllowEveryPhysicalSize(window);
}

void ScreenWindow::PlaceArea()
{
    const QSize pixels = WindowPixelSize();
    const ScreenSize shape = ChooseLogicalScreen(pixels.width(), pixels.height());
    const int x = std::max(0, (width() - shape.width) / 2);
    const int y = std::max(0, (height() - shape.height) / 2);
    m_area->setGeometry(x, y, shape.width, shape.height);
}

void ScreenWindow::ApplyZoom(double zoom)
{
    QScreen* screen = this->screen();
    QWindow* window = windowHandle();
    if (!screen || zoom == m_zoom)
        return;
    m_zoom = zoom;
    // The window's physical geometry, as the user left it. Scaled sizes are whole numbers, so the
    // widget's size at the old zoom may be a pixel short of it (320 / 3); nothing may write that
    // rounded size back.
    const QRect physical = window && window->handle() ? window->handle()->geometry() : QRect();
    // Qt scales everything on a screen by its factor: this window, its popups and menus, message
    // boxes, fonts and the backing store's resolution. Changing the factor re-evaluates the
    // screen's geometry; the window keeps its physical size, so it is told its new size in
    // window-independent pixels at once.
    QHighDpiScaling::setScreenFactor(screen, zoom);
    QWindowSystemInterface::handleScreenLogicalDotsPerInchChange(screen, screen->logicalDotsPerInchX(),
                                                                 screen->logicalDotsPerInchY());
    if (physical.isValid())
        QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(window, physical);
    // Only now that the widget knows its size at the new zoom: a least size above the size it
    // had at the old zoom would resize the window.
    const int least = static_cast<int>(std::ceil(240 / zoom));
    setMinimumSize(least, least);
    if (physical.isValid() && window->handle()->geometry().size() != physical.size())
        window->handle()->setGeometry(physical);
    AllowEveryPhysicalSize(window);
    PlaceArea();
    update();
}

void ScreenWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kMarginColor);
}

void ScreenWindow::PushDialog(CDialog* dialog)
{
    auto& running = Running();
    if (!running.empty()) {
        if (QWidget* frame = running.back()->GetState().frame.data())
            frame->hide();
    }
    running.push_back(dialog);
}

void ScreenWindow::PopDialog(CDialog* dialog)
{
    auto& running = Running();
    running.erase(std::remove(running.begin(), running.end(), dialog), running.end());
    if (!running.empty()) {
        DialogState& front = running.back()->GetState();
        front.Layout();
        if (front.frame)
            front.frame->show();
    }
    UpdateFromFront();
}

void ScreenWindow::UpdateFromFront()
{
    CDialog* front = FrontDialog();
    if (!front) {
        setWindowTitle(QStringLiteral(" "));
        setWindowIcon(QIcon());
        return;
    }
    DialogState& state = front->GetState();
    setWindowTitle(state.title.isEmpty() ? QStringLiteral(" ") : state.title);
    // The program keeps its icon on every screen: the icon of the nearest running dialog that
    // sets one (the main screen's, for the screens opened from it).
    int iconId = 0;
    for (auto dialog = Running().rbegin(); dialog != Running().rend() && iconId == 0; ++dialog)
        iconId = (*dialog)->GetState().iconId;
    const QIcon icon = iconId ? LoadWindowIcon(iconId) : QIcon();
    // The same icon again is not sent to the window system again.
    if (icon.cacheKey() != windowIcon().cacheKey())
        setWindowIcon(icon);
}

void ScreenWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceArea();
    // The zoom changes after the resize has been handled: changing it resizes the window again
    // (in scaled pixels), which must not happen inside this handler.
    const QSize pixels = WindowPixelSize();
    const double zoom =
        ChooseScreenZoom(pixels.width(), pixels.height(), ChooseLogicalScreen(pixels.width(), pixels.height()), m_baseRatio);
    if (zoom != m_zoom && !m_zoomPending) {
        m_zoomPending = true;
        QTimer::singleShot(0, this, [this] {
            m_zoomPending = false;
            const QSize now = WindowPixelSize();
            ApplyZoom(ChooseScreenZoom(now.width(), now.height(), ChooseLogicalScreen(now.width(), now.height()),
                                       m_baseRatio));
        });
    }
}

void ScreenWindow::closeEvent(QCloseEvent* event)
{
    // The handheld's title bar: the dialog in front is left as its title bar would leave it
    // (Cancel where it has a Cancel button, else OK); the screen itself closes only when no
    // dialog runs.
    if (CDialog* front = FrontDialog()) {
        event->ignore();
        QPointer<QWidget> client = front->GetState().client.data();
        QTimer::singleShot(0, client.data(), [front, client] {
            if (client && front->IsRunning())
                front->GetState().DispatchCommand(front->GetState().BackCommand());
        });
        return;
    }
    event->accept();
}

ScreenWindow* GetScreenWindow() { return ScreenPointer().data(); }
QWidget* GetScreenWidget() { return ScreenPointer().data(); }
QWidget* GetScreenArea()
{
    ScreenWindow* screen = ScreenPointer().data();
    return screen ? screen->Area() : nullptr;
}

void SetStartZoomForTests(double zoom) { g_startZoomForTests = zoom; }

const std::vector<CDialog*>& RunningDialogs() { return Running(); }

CDialog* FrontDialog()
{
    auto& running = Running();
    return running.empty() ? nullptr : running.back();
}

void EnsurePlatform(int* argc, char** argv)
{
    if (!QApplication::instance()) {
        static int defaultArgc = 1;
        static char name[] = "phrasebook";
        static char* defaultArgv[] = {name, nullptr};
        new QApplication(argc ? *argc : defaultArgc, argv ? argv : defaultArgv);
    }
    if (ScreenPointer())
        return;
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The handheld's screens are white with black text.
    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    QApplication::setPalette(palette);
    QApplication::setFont(DialogFont(QStringLiteral("System"), 8));
    QApplication::setQuitOnLastWindowClosed(true);
    // The window opens at the largest zoom that sits comfortably on the desktop it appears on.
    // The factor is set on the screen before the window exists, so that the first paint is
    // already at that zoom.
    QScreen* desktop = QGuiApplication::primaryScreen();
    const double baseRatio = desktop ? desktop->devicePixelRatio() : 1.0;
    double zoom = 1;
    if (g_startZoomForTests > 0) {
        zoom = g_startZoomForTests;
    } else if (desktop) {
        const QRect available = desktop->availableGeometry();
        zoom = ChooseStartZoom(available.width(), available.height(), baseRatio);
    }
    if (desktop && zoom != 1)
        QHighDpiScaling::setScreenFactor(desktop, zoom);
    ScreenPointer() = new ScreenWindow(zoom, baseRatio);
    ScreenPointer()->show();
    AllowEveryPhysicalSize(ScreenPointer()->windowHandle());
    InstallQtMessageBoxHandler();
}

int GetScreenWidth()
{
    QWidget* area = GetScreenArea();
    return area ? area->width() : kStartWidth;
}

int GetScreenHeight()
{
    QWidget* area = GetScreenArea();
    return area ? area->height() : kStartHeight;
}

String GetPlatformType() { return String(u"PocketPC"); }
