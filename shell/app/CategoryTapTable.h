#pragma once
// Which category icon of the main screen's picture a tap hits, per screen layout.

#include "platform/ui/Geometry.h"
#include "shell/app/ScreenLayout.h"

// The category name under the point (main screen client pixels), or null when the point lies
// outside every icon. Both bounds of each icon's ranges are inclusive; where icons share an edge
// the one listed first wins.
const char16_t* HitTestCategory(ScreenLayout layout, Point point);

// The icons in search order (the order of the tap table); every layout has all of them.
int GetCategoryIconCount();
// The category of icon `index` and its rectangle in the layout (half-open, main screen client
// pixels); a null name and an empty rectangle for an index out of range.
const char16_t* GetCategoryIconName(int index);
Rect GetCategoryIconRect(ScreenLayout layout, int index);
