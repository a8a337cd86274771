#pragma once

// The desktop window's resize steps. Qt asks the window manager to resize a window in steps of
// one scaled pixel, which for a window zoomed 3× is three physical pixels: the user's 240 × 320
// became 240 × 318, a square window. The screen window is resized in physical pixels instead.

class QWindow;

// Asks the window manager (on X) to resize window in steps of one physical pixel; elsewhere
// nothing happens. Qt writes its own hints again when the window's least size changes, so call
// this after that.
void AllowEveryPhysicalSize(QWindow* window);
