#pragma once

// Internals of the Qt platform layer shared by its *_qt.cpp files and the test hooks.
// Nothing above platform/ includes this header.

#include "baselib/String.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Window.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class CDialog;
class CCustomControl;

QString ToQString(const String& text);
QString ToQString(const char16_t* text); // nullptr gives the empty text
String FromQString(const QString& text);
QColor ToQColor(ColorRef color);
ColorRef FromQRgb(QRgb rgb);
Rect FromQRect(const QRect& rect);
QRect ToQRect(const Rect& rect);

// The Qt font a CFont resolves to; a default CFont gives fallback.
QFont ToQFont(const CFont& font, const QFont& fallback);
CFont FromQFont(const QFont& font);
// The font of a dialog template's face and point size, and its base units (pixels per 4
// horizontal and 8 vertical dialog units).
QFont DialogFont(const QString& face, int pointSize);
void DialogBaseUnits(const QString& face, int pointSize, double& baseX, double& baseY);

struct BitmapData {
    QImage image;
    int resourceId = 0; // the bitmap resource it was loaded from, 0 for none
};
QImage LoadBitmapImage(int resourceId);
// The bitmap as shown at ratio physical pixels per screen pixel: drawn from its vector source
// at that size (an image whose device pixel ratio is ratio), or its image where it has none.
QImage LoadBitmapImageAt(int resourceId, qreal ratio);
bool HasBitmapVector(int resourceId);
// An icon showing part (in the bitmap's pixels) of a bitmap, drawn from the bitmap's vector
// source at every size and pixel ratio asked for.
class QIcon;
QIcon LoadBitmapPartIcon(int resourceId, const QRect& part);
QImage LoadIconImage(int resourceId);
// The icon resource as a window icon: drawn from its SVG source at each size a desktop asks for
// (kWindowIconSizes), or its one image. The same QIcon (one cache key) on every call.
class QIcon;
QIcon LoadWindowIcon(int resourceId);
extern const int kWindowIconSizes[8];

// What a CWindow names: the widget, and the pen hooks run after the widget's own handling.
struct WindowHandle {
    QPointer<QWidget> widget;
    CWindow::PenHandler penDown;
    CWindow::PenHandler penUp;

    // The widget whose coordinates are the window's client pixels (a list's viewport), and the
    // client area inside it (inside a sunken edge).
    QWidget* ClientWidget() const;
    QRect ClientArea() const;
};
void AttachWindow(CWindow& window, QWidget* widget);
// The CWindow attached to a widget by the framework (the dialog's control object), if any.
CWindow* WindowOf(QWidget* widget);
// Runs the pen hooks of the windows attached to widget (pos in widget pixels).
void RunPenHooks(QWidget* widget, const QPoint& pos, bool down);

// The screen window, created by EnsurePlatform: the desktop window (GetScreenWidget) and, inside
// it, the device screen's area (GetScreenArea), whose pixels are the screen pixels the system
// handles; running dialogs are its children.
class ScreenWindow;
ScreenWindow* GetScreenWindow();
QWidget* GetScreenWidget();
QWidget* GetScreenArea();
// Tests: the zoom the window opens at (0, the default, picks it from the desktop's size).
void SetStartZoomForTests(double zoom);
// Creates the application (when none exists), the screen and the message box handler.
void EnsurePlatform(int* argc = nullptr, char** argv = nullptr);

// Running dialogs, innermost last.
const std::vector<CDialog*>& RunningDialogs();
CDialog* FrontDialog();
QWidget* GetDialogClient(CDialog& dialog);

// After an event reached a dialog: lets it decide its commands' states.
void RefreshCommandStates(CDialog& dialog);

// Test support: message boxes answered without waiting for a user.
struct RecordedMessageBox {
    String text;
    String title;
    unsigned type;
    int answer;
};
void SetMessageBoxAutoAnswer(bool on);
void QueueMessageBoxAnswers(const std::vector<int>& answers);
std::vector<RecordedMessageBox> TakeRecordedMessageBoxes();
void InstallQtMessageBoxHandler();

void SetHtmlViewerAvailableForTests(bool available);
