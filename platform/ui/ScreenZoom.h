#pragma once

// How the handheld's screen is shown in a desktop window of any size: which of the designed
// screens the system sees (240 × 320 portrait, 240 × 240 square or 320 × 240 landscape) and how
// much it is enlarged. Pure arithmetic, without a window system, so that the rules can be
// tested on their own.
//
// Window pixels are the desktop's device-independent pixels at no zoom; the device pixel ratio
// is how many physical pixels the desktop gives each of them (1, 1.5, 2 ...).

struct ScreenSize {
    int width;
    int height;
};

// The designed screen whose shape is nearest the window's (compared as ratios, so a window twice
// as wide as tall is as far from square as one twice as tall as wide), among those that fit the
// window unenlarged; the square screen when none fits.
ScreenSize ChooseLogicalScreen(int windowWidth, int windowHeight);

// The largest zoom at which screen fits in the window, from 1 to kMaxScreenZoom. Whole zooms
// always qualify; where the device pixel ratio is not 1, so do the zooms that make a whole
// number of physical pixels per screen pixel (1.5 at ratio 2, 4/3 at ratio 1.5), which keeps
// every screen pixel a square of whole physical pixels. Never below 1: a window smaller than the
// screen shows part of it.
double ChooseScreenZoom(int windowWidth, int windowHeight, ScreenSize screen, double devicePixelRatio);

// The zoom a new window opens at: the largest at which the portrait screen takes at most three
// quarters of the available height and fits the available width of the desktop.
double ChooseStartZoom(int availableWidth, int availableHeight, double devicePixelRatio);

constexpr double kMaxScreenZoom = 8;
