// The screen window maximized by the window manager, as its title bar's button does, on an X
// screen of the size the test runs with (PHRASEBOOK_TEST_SCREEN: 1920 x 1080 or 1280 x 800): the
// screen turns landscape, is zoomed as far as the maximized window allows, fills it but for the
// margin, and taps still reach the same screen points.

#include "platform/testhooks/TestHooks.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Platform_qt.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenZoom.h"
#include "platform/ui/Screen_qt.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

using namespace TestHooks;

namespace {

const int kMaximizeDialog = 983;
const int kPadId = 1;
// The pad control is 40 × 20 dialog units at 10, 10 and is the only control on the dialog.
const ControlTemplate kMaximizeControls[] = {
    {kPadId, ControlKind::Static, nullptr, 0, 10, 10, 40, 20},
};
const DialogTemplate kMaximize = {kMaximizeDialog, u"Maximize", u"System", 8, 147, 165, kMaximizeControls};

// Paints itself blue and records each pen-down in its own client coordinates, so the tap below can
// be compared point for point.
class CPad : public CCustomControl {
public:
    void OnPaint(CDrawingContext& dc) override { dc.FillRect(dc.GetClientRect(), ColorBlue); }
    void OnPenDown(Point p) override { taps.push_back(p); }
    std::vector<Point> taps;
};

class CMaximizeDialog : public CDialog {
public:
    CMaximizeDialog() : CDialog(kMaximizeDialog) {}
    bool OnInitDialog() override
    {
        CDialog::OnInitDialog();
        AttachCustomControl(kPadId, pad);
        return true;
    }
    CPad pad;
};

// Interns the named X atom (the 0 flag creates it if it is missing); a missing reply gives
// XCB_ATOM_NONE, and the reply is released with free as xcb requires.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// What the title bar's maximize button asks of the window manager (EWMH _NET_WM_STATE).
void AskWindowManagerToMaximize()
{
    // The request goes through Qt's X11 connection, so the test needs the xcb platform.
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    xcb_connection_t* connection = x11->connection();
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    // The native X window that belongs to the screen widget is the one the window manager should
    // maximize.
    message.window = static_cast<xcb_window_t>(GetScreenWidget()->windowHandle()->winId());
    message.type = Atom(connection, "_NET_WM_STATE");
    message.data.data32[0] = 1; // add
    message.data.data32[1] = Atom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ");
    message.data.data32[2] = Atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT");
    message.data.data32[3] = 2; // from the user
    // The message goes to the root window with the substructure masks, which is how a window
    // manager receives such requests; the flush sends it at once.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

// The two-level macro expands MAXIMIZE_DESKTOP before ## pastes it in, so the desktop size ends up
// in the test name.
#define MAXIMIZE_TEST_NAME_(desktop) MaximizedWindowShowsTheLandscapeScreenZoomedOn##desktop
#define MAXIMIZE_TEST_NAME(desktop) MAXIMIZE_TEST_NAME_(desktop)

TEST(ZoomMaximizeTest, MAXIMIZE_TEST_NAME(MAXIMIZE_DESKTOP))
{
    StartPlatform();
    ClearResources();
    RegisterDialogTemplate(kMaximize);
    CMaximizeDialog dialog;
    RunWithScript([&] { return dialog.DoModal(); }, [&] {
        ASSERT_TRUE(WaitForDialog(kMaximizeDialog));
        QSize desktop, window;
        RunOnUiThread([&] {
            desktop = GetScreenWidget()->screen()->availableGeometry().size() * GetScreenWindow()->Zoom();
            AskWindowManagerToMaximize();
        });
        // Polls every 50 ms, for up to 5 s, until the window is at least nine tenths as wide as
        // the desktop.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            RunOnUiThread([&] { window = GetScreenWindow()->WindowPixelSize(); });
        } while (window.width() < desktop.width() * 9 / 10 && std::chrono::steady_clock::now() < deadline);
        std::this_thread::sleep_for(std::chrono::milliseconds(300)); // the zoom follows the resize
        RunOnUiThread([&] { window = GetScreenWindow()->WindowPixelSize(); });
        ASSERT_GE(window.width(), desktop.width() * 9 / 10) << "the window manager maximized the window";

        Size screen;
        double zoom = 0;
        RunOnUiThread([&] {
            screen = Size{GetScreenWidth(), GetScreenHeight()};
            zoom = GetScreenWindow()->Zoom();
        });
        EXPECT_EQ(320, screen.cx) << "a wide window shows the landscape screen";
        EXPECT_EQ(240, screen.cy);
        // The zoom shown has to be the one ChooseScreenZoom gives for the maximized window at
        // ratio 1.
        EXPECT_DOUBLE_EQ(ChooseScreenZoom(window.width(), window.height(), {320, 240}, 1), zoom);
        EXPECT_GE(zoom, 3) << "1920 x 1080 and 1280 x 800 desktops both give at least 3x";
        // The capture is the zoomed screen: 320 times the zoom, e.g. 960 pixels at 3x.
        EXPECT_EQ(static_cast<int>(320 * zoom), CaptureScreen().width);
        // On 1280 × 800 the window is 770 high and 3x uses 720 of it, leaving a 50-pixel margin; a
        // margin of 240 or more would have allowed a larger zoom.
        EXPECT_LT(window.height() - 240 * zoom, 240) << "the zoomed screen fills the window's height but a margin";

        // The tap passes through the zoom on its way to the pad, which must receive exactly 7, 5.
        ASSERT_TRUE(TapControlAt(kPadId, Point{7, 5}));
        std::vector<Point> taps;
        RunOnUiThread([&] { taps = dialog.pad.taps; });
        ASSERT_EQ(1u, taps.size());
        EXPECT_EQ(7, taps[0].x);
        EXPECT_EQ(5, taps[0].y);
        PressTitleOk();
    });
}

} // namespace
