#pragma once

// Keys as the screens see them: the handheld's virtual key codes, a hook that sees a window's
// keys before the window's own handling, and windows that take the keyboard focus although
// their kind would not (a picture, a custom-drawn static).
//
// What every screen gets from the framework without asking:
//   Escape       the screen's way back (CDialog's back command: Cancel where the dialog has a
//                Cancel button, else the title bar's OK), as the window's close button;
//   Alt+Left     the same on a screen that has an opener to go back to;
//   Enter        a focused push or tool button presses it; anywhere else the default button
//                (when the dialog has one and it is enabled);
//   F10, Alt     open the first menu of the command bar in front (or focus its first button);
//   Ctrl+Q       leaves every running screen, innermost first, each by its back command;
//   menu and toolbar shortcuts as their templates name them (MenuTemplate.h).
// Focus comes back to the control that had it when a dialog opened over it closes.

#include "platform/ui/Window.h"

#include <functional>

enum : int {
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_DELETE = 0x2E,
    VK_F1 = 0x70,
    VK_F2 = 0x71,
    VK_F4 = 0x73,
    VK_F10 = 0x79,
};

// Modifier keys held with a key.
enum KeyModifiers : unsigned { KeyNoModifier = 0, KeyShift = 1, KeyControl = 2, KeyAlt = 4 };

// Gets a key pressed while the window has the focus (for a combo box, also while its dropped
// list has it), before the window's own handling. Returns true when it used the key; false
// lets the window and then the dialog handle it as usual. Keys the framework does not name
// above arrive as 0.
using KeyHandler = std::function<bool(int virtualKey, unsigned modifiers)>;

// One handler per window; an empty one removes it. The handler goes with the window's widget:
// set it again each time the dialog runs (in OnInitDialog).
void SetKeyHandler(CWindow& window, KeyHandler handler);

// Lets the window take the keyboard focus by Tab and by a tap (statics and pictures do not by
// default); the focus is drawn as a dotted ring around its client area, or around the
// rectangle given to SetFocusRing.
void SetTabStop(CWindow& window, bool tabStop);
// The ring drawn while the window has the focus, in its client pixels; an empty rectangle
// draws it around the whole client area.
void SetFocusRing(CWindow& window, const Rect& ring);
