// The screen in a resized window at the device pixel ratio the test runs with (QT_SCALE_FACTOR,
// set by the test's registration: 1, 1.5 or 2): the screen the dialogs see follows the window's
// shape, the capture has the window's physical pixels, taps land on the same screen points, and
// pixels a control sets are solid blocks that tile without gaps (at a ratio of 1.5 and zoom 1,
// blocks of one and two physical pixels in turn).

#include "platform/testhooks/TestHooks.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenZoom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

using namespace TestHooks;

namespace {

const int kZoomDialog = 982;
const int kCheckerId = 1;
const ControlTemplate kZoomControls[] = {
    {kCheckerId, ControlKind::Static, nullptr, 0, 10, 10, 40, 20},
};
const DialogTemplate kZoom = {kZoomDialog, u"Zoom", u"System", 8, 147, 165, kZoomControls};

// Single black pixels on white in a checkerboard; remembers where it was tapped.
class CChecker : public CCustomControl {
public:
    void OnPaint(CDrawingContext& dc) override
    {
        const Rect r = dc.GetClientRect();
        size = Size{r.Width(), r.Height()};
        dc.FillRect(r, ColorWhite);
        for (int y = 0; y < r.Height(); ++y)
            for (int x = 0; x < r.Width(); ++x)
                if ((x + y) % 2 == 0)
                    dc.SetPixel(x, y, ColorBlack);
    }
    void OnPenDown(Point p) override { taps.push_back(p); }
    Size size;
    std::vector<Point> taps;
};

class CZoomDialog : public CDialog {
public:
    CZoomDialog() : CDialog(kZoomDialog) {}
    bool OnInitDialog() override
    {
        CDialog::OnInitDialog();
        AttachCustomControl(kCheckerId, checker);
        return true;
    }
    CChecker checker;
};

double DeviceRatio()
{
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    return factor ? std::atof(factor) : 1.0;
}

// One program per ratio; the ratio goes into the test's name (ZOOM_RATIO_NAME, from the build).
#define ZOOM_TEST_NAME_(ratio) ScreenFollowsTheWindowAndItsPixelsAreSolidBlocksAtRatio##ratio
#define ZOOM_TEST_NAME(ratio) ZOOM_TEST_NAME_(ratio)

TEST(ZoomRatioTest, ZOOM_TEST_NAME(ZOOM_RATIO_NAME))
{
    StartPlatform();
    ClearResources();
    RegisterDialogTemplate(kZoom);
    const double ratio = DeviceRatio();
    CZoomDialog dialog;
    RunWithScript([&] { return dialog.DoModal(); }, [&] {
        ASSERT_TRUE(WaitForDialog(kZoomDialog));
        struct Case {
            int windowWidth, windowHeight;
            int screenWidth, screenHeight;
        };
        const Case cases[] = {{240, 320, 240, 320}, {480, 640, 240, 320}, {640, 480, 320, 240},
                              {480, 480, 240, 240}, {720, 960, 240, 320}};
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.windowWidth) + " x " + std::to_string(c.windowHeight) + " at ratio " +
                         std::to_string(ratio));
            ResizeScreen(c.windowWidth, c.windowHeight);
            Size screen;
            RunOnUiThread([&] { screen = Size{GetScreenWidth(), GetScreenHeight()}; });
            EXPECT_EQ(c.screenWidth, screen.cx);
            EXPECT_EQ(c.screenHeight, screen.cy);

            const double zoom = ChooseScreenZoom(c.windowWidth, c.windowHeight, {c.screenWidth, c.screenHeight}, ratio);
            const double f = zoom * ratio; // physical pixels per screen pixel
            const ScreenImage image = CaptureScreen();
            EXPECT_NEAR(c.screenWidth * f, image.width, 1) << "the capture has the window's physical pixels";

            // Along every physical row inside the checkerboard, pixels are pure black or white in
            // runs of f physical pixels (at a ratio that is not whole, of the two whole numbers
            // next to f): every screen pixel a solid block, none smoothed, none lost or doubled.
            const Rect box = GetControlScreenRect(kCheckerId);
            Size size;
            RunOnUiThread([&] { size = dialog.checker.size; });
            ASSERT_GT(size.cx, 10);
            const int left = static_cast<int>(std::ceil(box.left * f)) + 2;
            const int right = static_cast<int>(std::floor((box.left + size.cx) * f)) - 2;
            const int top = static_cast<int>(std::ceil(box.top * f)) + 2;
            const int bottom = static_cast<int>(std::floor((box.top + size.cy) * f)) - 2;
            const int shortest = static_cast<int>(std::floor(f + 1e-6));
            const int longest = static_cast<int>(std::ceil(f - 1e-6));
            int grey = 0, badRuns = 0, runs = 0;
            for (int y = top; y < bottom; ++y) {
                int start = left;
                for (int x = left; x <= right; ++x) {
                    const ColorRef c = image.At(x, y);
                    grey += c != ColorBlack && c != ColorWhite;
                    if (x == right || image.At(x + 1, y) != c) {
                        // The first and last runs are cut by the edges of the area looked at.
                        if (start != left && x != right) {
                            ++runs;
                            const int length = x - start + 1;
                            badRuns += length < shortest || length > longest;
                        }
                        start = x + 1;
                    }
                }
            }
            EXPECT_EQ(0, grey) << "pixels smoothed into greys";
            EXPECT_GT(runs, 100);
            EXPECT_EQ(0, badRuns) << "of " << runs << " runs, with " << shortest << " to " << longest
                                  << " physical pixels a screen pixel";

            // A tap at a screen point reaches the control at the same client point.
            RunOnUiThread([&] { dialog.checker.taps.clear(); });
            ASSERT_TRUE(TapControlAt(kCheckerId, Point{7, 5}));
            std::vector<Point> taps;
            RunOnUiThread([&] { taps = dialog.checker.taps; });
            ASSERT_EQ(1u, taps.size());
            EXPECT_EQ(7, taps[0].x);
            EXPECT_EQ(5, taps[0].y);
        }
        ResizeScreen(240, 320);
        PressTitleOk();
    });
}

} // namespace
