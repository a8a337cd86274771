/*
 * Picks which designed device screen a desktop window shows and how much it is enlarged.
 * ChooseLogicalScreen takes the fitting size whose shape is nearest the window's. ChooseScreenZoom
 * and ChooseStartZoom work out the largest scale that fits, and LargestZoomUpTo rounds it down to
 * a zoom that is whole in either screen or physical pixels.
 */
#include "platform/ui/ScreenZoom.h"

#include <cmath>

namespace {

constexpr ScreenSize kScreens[] = {{240, 320}, {240, 240}, {320, 240}};
constexpr ScreenSize kSquare = {240, 240};

// The largest zoom z in [1, kMaxScreenZoom] with z <= limit and either z whole or z × ratio
// whole; 1 when limit is below 1.
double LargestZoomUpTo(double limit, double devicePixelRatio)
{
    if (limit > kMaxScreenZoom)
        limit = kMaxScreenZoom;
    if (limit <= 1)
        return 1;
    // A little slack so that 480 / 240 counts as 2 whatever the rounding.
    const double slack = 1e-9;
    double best = std::floor(limit + slack);
    if (devicePixelRatio > 0) {
        // For example, with limit 1.8 and ratio 1.25, floor(2.25) / 1.25 = 1.6, which beats the
        // whole zoom 1.
        const double physical = std::floor(limit * devicePixelRatio + slack) / devicePixelRatio;
        if (physical > best)
            best = physical;
    }
    return best < 1 ? 1 : best;
}

} // namespace

ScreenSize ChooseLogicalScreen(int windowWidth, int windowHeight)
{
    if (windowWidth <= 0 || windowHeight <= 0)
        return kScreens[0];
    // Comparing logarithms of width over height makes 2:1 and 1:2 equally far from square.
    const double shape = std::log(static_cast<double>(windowWidth) / windowHeight);
    const ScreenSize* best = nullptr;
    double bestDistance = 0;
    for (const ScreenSize& screen : kScreens) {
        if (screen.width > windowWidth || screen.height > windowHeight)
            continue;
        const double distance = std::fabs(shape - std::log(static_cast<double>(screen.width) / screen.height));
        if (!best || distance < bestDistance) {
            best = &screen;
            bestDistance = distance;
        }
    }
    // A window too small for every screen gets the square one.
    return best ? *best : kSquare;
}

double ChooseScreenZoom(int windowWidth, int windowHeight, ScreenSize screen, double devicePixelRatio)
{
    if (screen.width <= 0 || screen.height <= 0)
        return 1;
    const double limit = std::fmin(static_cast<double>(windowWidth) / screen.width,
                                   static_cast<double>(windowHeight) / screen.height);
    return LargestZoomUpTo(limit, devicePixelRatio);
}

double ChooseStartZoom(int availableWidth, int availableHeight, double devicePixelRatio)
{
    // The start zoom fills at most three quarters of the available height.
    const double limit = std::fmin(availableWidth / 240.0, availableHeight * 0.75 / 320.0);
    return LargestZoomUpTo(limit, devicePixelRatio);
}
