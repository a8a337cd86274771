#pragma once

// Driving the screens from tests, as a user would, without Qt in the test.
//
// Every acting hook is real input: pen presses and releases at points, and keys, delivered to the
// real windows through Qt's window-system interface (the road X server events take), in the
// X server that the test set-up starts (tests/support/with-x-server.sh). No hook sets a
// control's state or sends its notification; the reading hooks only read.
//
// RunWithScript starts something on the user-interface thread (a program's start-up, or one
// dialog's DoModal) and runs the test's script on a second thread while it runs. Every hook
// below may be called from that script: it acts on the user-interface thread and returns when
// the screen has settled (all events that the action caused have been handled, including the
// opening of a modal dialog, which keeps running). Hooks called outside a script run directly.
//
// Screen points are pixels of the screen's client area (0, 0 top-left).

#include "baselib/String.h"
#include "platform/ui/Geometry.h"

#include <cstdint>
#include <functional>
#include <vector>

class CApplication;
class CDialog;

namespace TestHooks {

// Brings up the platform for a test process (QT_QPA_PLATFORM=xcb in an X server of the test's
// own, or offscreen for tests that only draw): the screen, the message box handler, the bundled
// fonts. Safe to call repeatedly.
void StartPlatform();

// Runs start on the user-interface thread and script on a helper thread at the same time;
// returns start's result once both have finished. When the script ends while dialogs still
// run, they are ended with IDCANCEL (innermost first) so that start can return.
int RunWithScript(const std::function<int()>& start, const std::function<void()>& script);
// A program's whole life (RunApplication without its own argument parsing) under a script.
int RunProgram(CApplication& app, const std::function<void()>& script);

// Runs work on the user-interface thread and waits for it (for checks that read a dialog's own
// objects; work must not open a dialog).
void RunOnUiThread(const std::function<void()>& work);

// The running dialogs, innermost last, and the one in front (nullptr when none runs).
std::vector<CDialog*> GetRunningDialogs();
CDialog* GetActiveDialog();
int GetActiveDialogTemplate(); // -1 when none
String GetScreenTitle();
// Waits (processing events) until the dialog in front has the template id; false on timeout. The
// default is generous because a loaded machine (parallel tests, sanitizers) can take seconds to
// open a screen; waits that expect no dialog pass a short timeout of their own.
bool WaitForDialog(int templateId, int timeoutMs = 30000);

// Taps: pen down and pen up at the point, delivered to the window there as the window system
// would (an open drop-down list or menu holds the pen first; a tap outside it closes it).
void Tap(Point screenPoint);
void PenDown(Point screenPoint);
void PenUp(Point screenPoint);
// Taps the centre of the front dialog's control; false when there is no such control.
bool TapControl(int controlId);
// Taps the point of the control given in its client pixels.
bool TapControlAt(int controlId, Point clientPoint);
// The control's rectangle in screen pixels; empty when absent.
Rect GetControlScreenRect(int controlId);
// A point of the control's client area in screen pixels (the point itself when absent).
Point ControlClientToScreen(int controlId, Point clientPoint);

// Reading controls of the front dialog.
bool HasControl(int controlId);
String GetControlText(int controlId);
bool IsControlEnabled(int controlId);
bool IsControlVisible(int controlId);
std::vector<String> GetListEntries(int controlId);   // list or combo box entries
int GetListSelection(int controlId);                 // list or combo box, -1 when none
bool IsComboDropped(int controlId);
// The id of the front dialog's control that has the focus; 0 when none has it.
int GetFocusedControl();

// The user's choice of entry index in a combo box of the front dialog: a tap drops its list and
// a tap on the entry chooses it (an entry out of sight is reached with the arrow keys and
// Return). False when there is no such combo or index, or the list did not open.
bool ChooseComboEntry(int controlId, int index);
// The same for the drop-down list that is open now (a picker made at run time).
bool ChooseOpenDropDownEntry(int index);
bool IsDropDownOpen();

// Scroll bars of a list of the front dialog, tapped as a user does: a tap on an arrow scrolls a
// line, a tap on the track beside the slider a page. False when the list has no such bar shown.
enum class ScrollBar { Vertical, Horizontal };
enum class ScrollPart { LineBack, LineForward, PageBack, PageForward };
bool TapScrollBar(int controlId, ScrollBar bar, ScrollPart part);
// Taps the list's vertical scroll bar until entry index shows whole; false when it cannot.
bool ScrollListToEntry(int controlId, int index);

// Command bars of the front dialog: the state of a command in the bar in front, and choosing it
// from its menu by tapping the drop-down button and each item on the way (false when the
// command is in no menu of the bar in front or is disabled).
bool IsCommandEnabled(int commandId);
bool HasCommand(int commandId);
bool ChooseMenuCommand(int commandId);
// Taps the toolbar button of the command in the bar in front; false when it has no button.
bool TapToolbarButton(int commandId);
// The labels of the bar in front's drop-down buttons, and the labels of a popup's items (path
// of popup titles from a drop-down button down, "-" for separators).
std::vector<String> GetMenuBarButtons();
// Real taps on menus: on the bar in front's drop-down button with that label (its menu opens
// and stays open), and on the item with that label of the menu open now (a sub menu opens, a
// command is chosen). Labels are compared without their "&" marks. False when not found.
bool TapMenuBarButton(const String& label);
bool TapOpenMenuItem(const String& label);
bool IsMenuOpen();
std::vector<String> GetMenuItems(const std::vector<String>& popupPath);

// Keys, as the keyboard gives them: delivered to the window that has the keyboard focus (an open
// drop-down list or menu first), which hands them to its focused control.
enum class Key {
    Return, Enter, Escape, Space, Tab, Backtab, Up, Down, Left, Right, Home, End, PageUp, PageDown,
    Delete, Backspace, F1, F2, F4, F10, Alt, Menu
};
enum KeyModifier : unsigned { NoModifier = 0, ShiftModifier = 1, ControlModifier = 2, AltModifier = 4 };
void PressKey(Key key, unsigned modifiers = NoModifier);
// A character key with modifiers, e.g. Ctrl+F: PressCharKey(u'f', ControlModifier).
void PressCharKey(char16_t character, unsigned modifiers = NoModifier);
// Types text as one key press per character into whatever has the keyboard focus.
void TypeKeys(const String& text);

// Types text into the edit control: a tap in it, Ctrl+A, then the text's keys (replacing what
// it held).
bool TypeText(int controlId, const String& text);
// Taps the check box's indicator when it does not show the wanted state.
bool SetCheck(int controlId, bool checked);
// The window's close button: the window manager is asked to close the screen's window.
void PressTitleOk();

// Message boxes: answers for the next boxes, in order (IDOK, IDCANCEL); a box with no answer
// waiting is answered IDOK. Every box shown is recorded.
struct ShownMessageBox {
    String text;
    String title;
    unsigned type;
    int answer;
};
void AnswerNextMessageBoxes(const std::vector<int>& answers);
std::vector<ShownMessageBox> TakeShownMessageBoxes();

// Taps the first link of the HTML viewer control whose target is href; false when the viewer
// or the link is not there.
bool TapHtmlLink(int viewerControlId, const String& href);

// The HTML viewer: make it unavailable (as when the platform has no viewer) or available again.
void SetHtmlViewerAvailable(bool available);

// Resizes the screen's window to width × height window pixels (the desktop's pixels at no zoom),
// as the user drags its frame; the device screen inside follows the window's shape and zoom.
// Tests start with a 240 × 320 window, the screen at 1×.
void ResizeScreen(int width, int height);

// A captured device screen: width × height pixels as ColorRef values (Color.h), rows top to
// bottom; one pixel per physical pixel of the window, so a screen zoomed 2× gives 480 × 640.
struct ScreenImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
ScreenImage CaptureScreen();
bool SavePng(const ScreenImage& image, const String& path);
bool LoadPng(const String& path, ScreenImage& image);
// Share of pixels (0..1) whose colour differs from the reference by more than channelTolerance
// in any channel; 1 when the sizes differ.
double CompareImages(const ScreenImage& image, const ScreenImage& reference, int channelTolerance);

// --- Reading the screen window's icon (what the desktop shows for the program) ---

// The square sizes (sides in pixels) the screen window's icon comes in, smallest first; empty
// when the window has no icon.
std::vector<int> GetScreenIconSizes();
// The screen window's icon drawn at side x side pixels over white; empty when it has none.
ScreenImage GetScreenIconImage(int side);

// ---- Reading what assistive technology reads (Qt's accessibility interface). These hooks only
// read: they never set a control's state nor send a notification.

struct AccessibleInfo {
    bool found = false;
    String name;
    String role;                 // "button", "static text", "list", "combo box", "graphic", ...
    String value;                // the accessible value
    String description;          // the accessible description (a tool tip, when it has one)
    String label;                // the name of the control that labels it (a relation), if any
    String text;                 // the whole text of its text interface (empty without one)
    std::vector<String> actions; // action names
    bool focusable = false;
    bool focused = false;
};
// The front dialog's control (run-time windows such as the picker included).
AccessibleInfo GetAccessible(int controlId);
// The accessible children of the control (a list's entries, a picture's parts).
std::vector<AccessibleInfo> GetAccessibleChildren(int controlId);
// The screen window as assistive technology sees it (its name is the screen's title).
AccessibleInfo GetScreenAccessible();
// Every control of the front dialog that assistive technology reaches, with its id (0 for
// windows without one: a command bar's buttons, the title-bar OK).
std::vector<std::pair<int, AccessibleInfo>> GetDialogAccessibles();
// The tip the control shows under the pointer (a picture with parts shows each part's name).
String GetControlToolTip(int controlId);

} // namespace TestHooks
