// Which designed screen a window shows and how far it is enlarged: the window's shape picks the
// screen, the zoom fills the window as far as whole pixels allow, and a new window opens at the
// largest zoom that sits comfortably on the desktop.

#include "platform/ui/ScreenZoom.h"

#include <gtest/gtest.h>

namespace {

struct ShapeCase {
    int windowWidth, windowHeight;
    int screenWidth, screenHeight;
    const char* why;
};

TEST(ScreenZoomTest, WindowShapePicksTheNearestDesignedScreenThatFits)
{
    // Each case gives the window size, then the designed screen expected for it, then the reason.
    const ShapeCase cases[] = {
        {240, 320, 240, 320, "the handheld's own portrait screen"},
        {480, 640, 240, 320, "portrait, twice as large"},
        {641, 480, 320, 240, "a pixel off the double landscape screen is still landscape"},
        {640, 480, 320, 240, "landscape"},
        {480, 480, 240, 240, "square"},
        {1920, 1050, 320, 240, "a maximized window on a wide desktop: landscape"},
        {1280, 770, 320, 240, "a maximized window on a 1280 x 800 desktop: landscape"},
        {360, 720, 240, 320, "a phone held upright: portrait"},
        {260, 300, 240, 240, "between portrait and square, nearer square"},
        {300, 240, 240, 240, "landscape in shape but too narrow for it: square"},
        {240, 250, 240, 240, "too short for portrait: square"},
        {100, 100, 240, 240, "smaller than every screen: square, shown in part"},
    };
    for (const ShapeCase& c : cases) {
        // Returns the designed screen, as width and height, for the window's shape.
        const ScreenSize screen = ChooseLogicalScreen(c.windowWidth, c.windowHeight);
        EXPECT_EQ(screen.width, c.screenWidth) << c.why;
        EXPECT_EQ(screen.height, c.screenHeight) << c.why;
    }
}

struct ZoomCase {
    int windowWidth, windowHeight;
    ScreenSize screen;
    double ratio;
    double zoom;
    const char* why;
};

TEST(ScreenZoomTest, ZoomFillsTheWindowWithWholePhysicalPixels)
{
    // For example, a maximized 1920 × 1050 window showing 320 × 240 allows 6 times across but only
    // 1050 / 240 = 4.375 times down, hence 4; at 1280 × 770, 770 / 240 = 3.2 gives 3.
    const ZoomCase cases[] = {
        {240, 320, {240, 320}, 1, 1, "the handheld's size"},
        {479, 639, {240, 320}, 1, 1, "a pixel short of 2x stays at 1x"},
        {480, 640, {240, 320}, 1, 2, "2x"},
        {720, 960, {240, 320}, 1, 3, "3x"},
        {1920, 1050, {320, 240}, 1, 4, "maximized on 1920 x 1080: the height limits it"},
        {1280, 770, {320, 240}, 1, 3, "maximized on 1280 x 800"},
        {4000, 3000, {320, 240}, 1, 8, "never beyond the largest zoom"},
        {360, 720, {240, 320}, 1, 1, "a phone at ratio 1: only whole zooms"},
        {360, 720, {240, 320}, 2, 1.5, "a phone at ratio 2: 1.5 gives 3 physical pixels per pixel"},
        {360, 480, {240, 320}, 1.5, 4.0 / 3, "ratio 1.5: 4/3 (2 physical pixels a pixel), not 1.5 (2.25)"},
        {320, 427, {240, 320}, 1.5, 4.0 / 3, "ratio 1.5: 4/3 gives 2 physical pixels per pixel"},
        {240, 320, {240, 320}, 1.5, 1, "ratio 1.5 at 1x: uneven, but never below 1"},
        {100, 100, {240, 240}, 1, 1, "never below 1"},
    };
    for (const ZoomCase& c : cases)
        EXPECT_DOUBLE_EQ(ChooseScreenZoom(c.windowWidth, c.windowHeight, c.screen, c.ratio), c.zoom) << c.why;
}

TEST(ScreenZoomTest, NewWindowOpensAtTheLargestComfortableZoom)
{
    // The arguments are the desktop's width and height and the ratio; the expected zoom is the
    // start zoom for a new window.
    EXPECT_DOUBLE_EQ(ChooseStartZoom(1920, 1050, 1), 2) << "a 1080-line desktop: 640 of 1050 lines";
    EXPECT_DOUBLE_EQ(ChooseStartZoom(1280, 770, 1), 1) << "a 800-line desktop: 2x would fill it";
    EXPECT_DOUBLE_EQ(ChooseStartZoom(2560, 1410, 1), 3) << "a 1440-line desktop";
    EXPECT_DOUBLE_EQ(ChooseStartZoom(800, 600, 1), 1) << "small desktops still get the 1x screen";
    EXPECT_DOUBLE_EQ(ChooseStartZoom(360, 720, 2), 1.5) << "a phone at ratio 2";
}

} // namespace
