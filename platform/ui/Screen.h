#pragma once

// The device screen: the screen the programs lay out for, shown in one desktop window. It is
// always one of the designed sizes, 240 × 320 portrait, 240 × 240 square or 320 × 240 landscape,
// chosen by the window's shape; a larger window shows it enlarged (the platform's business: all
// figures the programs handle are in the screen's own pixels). Changing the window's shape is a
// rotation of the device.

#include "baselib/String.h"

// The screen's horizontal and vertical resolution in its own pixels (240 and 320 before the
// screen exists).
int GetScreenWidth();
int GetScreenHeight();
// The platform type string that the system reports: "PocketPC".
String GetPlatformType();
