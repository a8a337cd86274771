#include "platform/ui/WindowSizeHints_qt.h"

#include <QGuiApplication>
#include <QWindow>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// WM_NORMAL_HINTS (ICCCM 4.1.2.3): eighteen 32-bit fields; flags first, the resize increments at
// 9 and 10, present when the flags hold PResizeInc.
constexpr int kHintFields = 18;
constexpr uint32_t kResizeIncrement = 1u << 6;
constexpr int kWidthIncrement = 9;
constexpr int kHeightIncrement = 10;

} // namespace

void AllowEveryPhysicalSize(QWindow* window)
{
    // Only the xcb platform's windows are X windows (the offscreen platform may offer an X
    // connection of its own too).
    if (!qApp || QGuiApplication::platformName() != QLatin1String("xcb") || !window || !window->handle())
        return;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, kHintFields);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    uint32_t hints[kHintFields] = {};
    if (reply && reply->format == 32) {
        const int length = xcb_get_property_value_length(reply);
        const int bytes = length < static_cast<int>(sizeof hints) ? length : static_cast<int>(sizeof hints);
        if (bytes > 0)
            std::memcpy(hints, xcb_get_property_value(reply), static_cast<size_t>(bytes));
    }
    std::free(reply);
    hints[0] |= kResizeIncrement;
    hints[kWidthIncrement] = 1;
    hints[kHeightIncrement] = 1;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                        kHintFields, hints);
    xcb_flush(connection);
}
