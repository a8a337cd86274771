/*
 * Lets the keyboard and screen readers use the main screen's category picture. A focus ring sits
 * over one icon and moves with the arrow, Tab, Home and End keys. Enter, Space or a screen
 * reader's action calls the open handler with that icon's category. Icon rectangles come from the
 * tap table for the dialog's current layout, shifted into the picture's own pixels. Attach must
 * run first: until then the update methods return at once and OnKey declines every key.
 */
#include "shell/app/CategoryPictureKeys.h"

#include "platform/ui/Accessibility.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Keyboard.h"
#include "shell/app/CategoryTapTable.h"

#include <climits>
#include <cstdlib>

void CategoryPictureKeys::Attach(CDialog& dialog, CStatic& picture, OpenHandler open)
{
    m_dialog = &dialog;
    m_picture = &picture;
    m_open = std::move(open);
    // Each Attach puts the ring back on the first icon of the tap table.
    m_icon = 0;
    SetTabStop(picture, true);
    SetKeyHandler(picture, [this](int key, unsigned modifiers) { return OnKey(key, modifiers); });
    SetAccessibleName(picture, u"Categories");
    UpdateLayout();
}

Rect CategoryPictureKeys::IconInPicture(int icon) const
{
    // The tap table is in the screen's client pixels; the picture draws in its own.
    Rect rect = GetCategoryIconRect(GetScreenLayout(*m_dialog), icon);
    // The picture's window rectangle is turned into dialog client pixels, and its top-left corner
    // is subtracted. For a picture at (0, 20), an icon whose top is 28 ends up at 8 inside the
    // picture.
    Rect picture = m_picture->GetWindowRect();
    m_dialog->ScreenToClient(picture);
    rect.Offset(-picture.left, -picture.top);
    return rect;
}

void CategoryPictureKeys::UpdateRing()
{
    if (!m_dialog || !m_picture)
        return;
    SetFocusRing(*m_picture, IconInPicture(m_icon));
    SetAccessibleFocusPart(*m_picture, m_icon);
}

void CategoryPictureKeys::UpdateLayout()
{
    if (!m_dialog || !m_picture)
        return;
    // Screen readers and tips see the icons as buttons named by their category.
    std::vector<AccessiblePart> parts;
    for (int i = 0; i < GetCategoryIconCount(); ++i)
        parts.push_back({String(GetCategoryIconName(i)), IconInPicture(i)});
    // A screen reader's action on part i opens icon i's category. An index with no name, or no
    // handler, does nothing.
    SetAccessibleParts(*m_picture, std::move(parts), [this](int icon) {
        if (const char16_t* category = GetCategoryIconName(icon))
            if (m_open)
                m_open(category);
    });
    UpdateRing();
}

int CategoryPictureKeys::NeighbourIcon(ScreenLayout layout, int from, int virtualKey)
{
    const Rect start = GetCategoryIconRect(layout, from);
    // Example in landscape: Basic spans left 64 to right 125 and top 28 to bottom 59, giving x0 =
    // 189 and y0 = 87. Right from Basic, Travel (128 to 189) gives dx = 128 and dy = 0, so its
    // score is 128. Food gives 262. Business gives dx = 0 and is skipped, so Travel wins.
    const int x0 = start.left + start.right;   // doubled centres keep halves exact
    const int y0 = start.top + start.bottom;
    int best = from;
    int bestScore = INT_MAX;
    for (int i = 0; i < GetCategoryIconCount(); ++i) {
        const Rect r = GetCategoryIconRect(layout, i);
        const int dx = r.left + r.right - x0;
        const int dy = r.top + r.bottom - y0;
        int along = 0;
        int across = 0;
        switch (virtualKey) {
        case VK_LEFT: along = -dx; across = dy; break;
        case VK_RIGHT: along = dx; across = dy; break;
        case VK_UP: along = -dy; across = dx; break;
        case VK_DOWN: along = dy; across = dx; break;
        // Any key that is not an arrow leaves the ring where it is.
        default: return from;
        }
        // Icons that are level with the start or behind it are skipped. This includes the start
        // icon itself, where dx and dy are both 0.
        if (along <= 0)
            continue;
        // Sideways offset is weighted double, so an icon straight ahead beats a nearer one that
        // lies off to the side.
        const int score = along + 2 * std::abs(across);
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

bool CategoryPictureKeys::OnKey(int virtualKey, unsigned modifiers)
{
    if (!m_dialog || (modifiers & (KeyControl | KeyAlt)))
        return false;
    switch (virtualKey) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        m_icon = NeighbourIcon(GetScreenLayout(*m_dialog), m_icon, virtualKey);
        UpdateRing();
        return true;
    case VK_TAB: {
        const int next = m_icon + ((modifiers & KeyShift) ? -1 : 1);
        // Returning false past the first or last icon lets the dialog's own Tab handling move the
        // focus out of the picture.
        if (next < 0 || next >= GetCategoryIconCount())
            return false; // the focus moves on to the next control
        m_icon = next;
        UpdateRing();
        return true;
    }
    case VK_HOME:
    case VK_END:
        m_icon = virtualKey == VK_HOME ? 0 : GetCategoryIconCount() - 1;
        UpdateRing();
        return true;
    case VK_RETURN:
    case VK_SPACE:
        // Enter or Space with any modifier held, Shift included, is left to the dialog.
        if (modifiers != KeyNoModifier)
            return false;
        if (const char16_t* category = GetCategoryIconName(m_icon))
            if (m_open)
                m_open(category);
        return true;
    default:
        return false;
    }
}
