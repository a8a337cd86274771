#pragma once
// The main screen's category picture from the keyboard: the picture takes the focus, and a ring
// over one category icon (the icon's rectangle of the tap table for the current layout) moves
// with the arrow keys (to the nearest icon that way) and with Tab and Shift+Tab (in tap-table
// order; past the last or first icon the focus leaves the picture). Enter or Space opens the
// category under the ring, as a tap on it does. The icons are told to screen readers as buttons
// named by their category, and show their name as a tip.

#include "platform/ui/Geometry.h"
#include "shell/app/ScreenLayout.h"

#include <functional>

class CDialog;
class CStatic;

class CategoryPictureKeys {
public:
    using OpenHandler = std::function<void(const char16_t* category)>;

    // Takes over the picture's keys; call from the dialog's initialisation hook (the dialog is
    // its picture's screen).
    void Attach(CDialog& dialog, CStatic& picture, OpenHandler open);
    // Places the ring, and the icons' rectangles that screen readers and tips use, again after the
    // layout or the picture changed.
    void UpdateLayout();

    int GetFocusedIcon() const { return m_icon; }
    // The icon the arrow key leads to from `from` in the layout: the nearest icon whose centre
    // lies that way, the distance across the direction counting double; `from` when there is
    // none.
    static int NeighbourIcon(ScreenLayout layout, int from, int virtualKey);

private:
    bool OnKey(int virtualKey, unsigned modifiers);
    // The icon's rectangle in the picture's client pixels.
    Rect IconInPicture(int icon) const;
    // Moves the ring to m_icon (and a screen reader's attention with it).
    void UpdateRing();

    CDialog* m_dialog = nullptr;
    CStatic* m_picture = nullptr;
    OpenHandler m_open;
    int m_icon = 0;
};
