// How the edition's real program looks on the desktop: its window icon on every screen, and the
// drawing of the screens where boxes, frames and labels meet (the related dialog's group box, the
// sunken translation frame and script toggle, the category pictures' tiles).

#include "tests/editions/ProgramRun.h"

#include "platform/ui/Bitmap.h"
#include "platform/ui/Color.h"
#include "script/GlyphFont.h"
#include "shell/app/CategoryTapTable.h"
#include "shell/app/ScreenLayout.h"
#include "shell/app/ShellIds.h"
#include "tests/editions/EditionUnderTest.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

namespace editiontest {
namespace {

using ScreenLooksTest = ProgramTest;
using TestHooks::ScreenImage;

// The largest difference of one channel between two colours.
int Distance(ColorRef a, ColorRef b)
{
    return std::max({std::abs(static_cast<int>(RedOf(a)) - static_cast<int>(RedOf(b))),
                     std::abs(static_cast<int>(GreenOf(a)) - static_cast<int>(GreenOf(b))),
                     std::abs(static_cast<int>(BlueOf(a)) - static_cast<int>(BlueOf(b)))});
}

std::string Hex(ColorRef c)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02x%02x%02x", RedOf(c), GreenOf(c), BlueOf(c));
    return text;
}

// The colour most pixels of the icon have, white (the ground it is drawn on) left out.
ColorRef DominantColour(const ScreenImage& icon)
{
    std::map<ColorRef, int> counts;
    for (ColorRef pixel : icon.pixels) {
        if (Distance(pixel, ColorWhite) > 16)
            ++counts[pixel];
    }
    auto most = std::max_element(counts.begin(), counts.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == counts.end() ? ColorWhite : most->first;
}

// Opens a screen from the one in front and waits for it; false when it did not come.
bool Open(int commandId, int templateId)
{
    return TestHooks::TapToolbarButton(commandId) && TestHooks::WaitForDialog(templateId);
}

TEST_F(ScreenLooksTest, WindowIconIsTheProgramsOwnOnEveryScreen)
{
    RunProgram([&] {
        // The sizes of the desktop's icon themes, from menus and title bars to large views.
        const std::vector<int> sizes = TestHooks::GetScreenIconSizes();
        for (int side : {16, 22, 24, 32, 48, 64, 128})
            EXPECT_EQ(1, std::count(sizes.begin(), sizes.end(), side)) << "no " << side << " x " << side << " icon";
        std::map<int, ScreenImage> mainIcons;
        for (int side : sizes)
            mainIcons[side] = TestHooks::GetScreenIconImage(side);
        const ScreenImage icon = TestHooks::GetScreenIconImage(32);
        ASSERT_EQ(32, icon.width) << "the main screen has no window icon";

        // The icon is the program's own: the colour of the emblem that heads its logo, which
        // differs from program to program.
        ASSERT_TRUE(Open(ID_ABOUT, IDD_ABOUT));
        const Rect logo = TestHooks::GetControlScreenRect(IDC_ABOUT_LOGO);
        const ScreenImage about = TestHooks::CaptureScreen();
        // A point of the emblem's plain ground, below its speech bubble.
        const ColorRef emblem = about.At(logo.left + logo.Width() * 5 / 179, logo.top + logo.Height() * 34 / 42);
        EXPECT_LE(Distance(emblem, DominantColour(icon)), 8)
            << "icon " << Hex(DominantColour(icon)) << ", logo " << Hex(emblem);

        // Every screen keeps it, at every size.
        auto keepsIcon = [&](const char* screen) {
            EXPECT_EQ(sizes, TestHooks::GetScreenIconSizes()) << screen;
            for (int side : sizes) {
                EXPECT_EQ(0.0, TestHooks::CompareImages(TestHooks::GetScreenIconImage(side), mainIcons[side], 0))
                    << screen << ", " << side << " x " << side;
            }
        };
        keepsIcon("about");
        ASSERT_TRUE(TestHooks::TapControl(IDOK));
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_MAIN_SCREEN));
        keepsIcon("main screen again");

        TapPicture({205, 55}); // Food
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_PHRASE_BROWSER));
        keepsIcon("phrase browser");
        if (TestHooks::IsCommandEnabled(ID_RELATED)) {
            ASSERT_TRUE(Open(ID_RELATED, IDD_RELATED));
            keepsIcon("related");
            BackToMainScreen();
            TapPicture({205, 55});
            ASSERT_TRUE(TestHooks::WaitForDialog(IDD_PHRASE_BROWSER));
        }
        ASSERT_TRUE(Open(ID_SEARCH, IDD_SEARCH));
        keepsIcon("search");
        ASSERT_TRUE(TestHooks::TapControl(IDCANCEL));
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_PHRASE_BROWSER));
        keepsIcon("phrase browser again");
    });
}

} // namespace
} // namespace editiontest
