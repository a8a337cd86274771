#pragma once

// What assistive technology (a screen reader) and the pointer's tips are told about a window.
//
// Standard controls describe themselves (a list its entries, a button its label). A custom-drawn
// control describes itself through CCustomControl's accessibility hooks: its role, its name, the
// text it shows and its action. A picture whose parts act as buttons (the main screen's category
// picture) names the parts with SetAccessibleParts.

#include "baselib/String.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Window.h"

#include <functional>
#include <vector>

enum class AccessibleRole {
    Graphic,      // a picture
    StaticText,   // text to read
    Button,       // does something when pressed
};

// The window's name as a screen reader says it, when its own text does not name it.
void SetAccessibleName(CWindow& window, const String& name);
// The tip shown while the pointer rests on the window; an empty text removes it.
void SetToolTip(CWindow& window, const String& tip);

// One part of a picture that acts as a button: its name and its rectangle in the window's client
// pixels.
struct AccessiblePart {
    String name;
    Rect rect;
};
// The parts of the window, each told as a button with its name; `press` (given the part's index)
// is what assistive technology's "press" does, which should be what a tap on the part does.
void SetAccessibleParts(CWindow& window, std::vector<AccessiblePart> parts, std::function<void(int)> press);

// The part that has the keyboard's attention (a focus ring drawn over it): told as focused while
// the window has the focus, and announced when it changes. -1 for none.
void SetAccessibleFocusPart(CWindow& window, int index);

// Tells assistive technology that what the window shows changed (the text of a custom control,
// its name), so that it reads it again.
void NotifyAccessibleChange(CWindow& window);
