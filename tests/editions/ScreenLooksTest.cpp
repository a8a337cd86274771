// How the edition's real program looks on the desktop: its window icon on every screen, and the
// drawing of the screens where boxes, frames and labels meet (the related dialog's group box, the
// sunken translation frame and script toggle, the category pictures' tiles).

#include "tests/editions/ProgramRun.h"

#include "platform/ui/Bitmap.h"
#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"
#include "script/GlyphFont.h"
#include "shell/app/CategoryTapTable.h"
#include "shell/app/ScreenLayout.h"
#include "shell/app/ShellIds.h"
#include "tests/editions/EditionUnderTest.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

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

// A pixel of the screen's white ground, or close to it.
bool IsGround(ColorRef pixel) { return Distance(pixel, ColorWhite) <= 24; }

// The edges of a sunken box: every pixel of each side (corners aside) darker than the white
// around it, so that the box reads as a box.
void ExpectFourEdges(const ScreenImage& screen, const Rect& box, const char* what)
{
    ASSERT_FALSE(box.IsEmpty()) << what;
    struct Side {
        const char* name;
        int x0, y0, dx, dy, length;
    };
    const Side sides[] = {
        {"top", box.left + 1, box.top, 1, 0, box.Width() - 2},
        {"bottom", box.left + 1, box.bottom - 1, 1, 0, box.Width() - 2},
        {"left", box.left, box.top + 1, 0, 1, box.Height() - 2},
        {"right", box.right - 1, box.top + 1, 0, 1, box.Height() - 2},
    };
    for (const Side& side : sides) {
        int missing = 0;
        for (int i = 0; i < side.length; ++i)
            missing += IsGround(screen.At(side.x0 + side.dx * i, side.y0 + side.dy * i)) ? 1 : 0;
        EXPECT_EQ(0, missing) << what << ": " << missing << " of " << side.length << " pixels of the " << side.name
                              << " edge are missing";
    }
}

TEST_F(ScreenLooksTest, SunkenBoxesShowAllFourEdges)
{
    RunProgram([&] {
        TapPicture({205, 55}); // Food
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_PHRASE_BROWSER));
        const ScreenImage screen = TestHooks::CaptureScreen();
        // The Korean browser's translation frame is 1020; the others' is 1018.
        const int frame = TestHooks::HasControl(IDC_SCRIPT_TOGGLE) || TestHooks::HasControl(IDC_PHONETIC_LINE)
                              ? IDC_FRAME_OR_GROUP_A
                              : IDC_FRAME_OR_GROUP_B;
        ExpectFourEdges(screen, TestHooks::GetControlScreenRect(frame), "translation frame");
        if (TestHooks::HasControl(IDC_SCRIPT_TOGGLE))
            ExpectFourEdges(screen, TestHooks::GetControlScreenRect(IDC_SCRIPT_TOGGLE), "script toggle");
    });
}

TEST_F(ScreenLooksTest, ScriptToggleShowsItsWholeSample)
{
    if (ProgramName() == "Serrak")
        GTEST_SKIP() << "Serrak has no script toggle";
    RunProgram([&] {
        TapPicture({205, 55}); // Food
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_PHRASE_BROWSER));
        ASSERT_TRUE(TestHooks::HasControl(IDC_SCRIPT_TOGGLE));
        // Both samples: simplified and traditional (Velora), kanji and kana (Miravel).
        const bool velora = ProgramName() == "Velora";
        for (char16_t sample : {velora ? u'\u7B80' : u'\u6F22', velora ? u'\u7E41' : u'\u3042'}) {
            int ink = 0;
            TestHooks::RunOnUiThread([&] {
                uint8_t pixels[CGlyphFont::kMode16BufferBytes];
                ASSERT_TRUE(App()->GetGlyphFont().GetGlyph(sample, pixels, sizeof pixels, CGlyphFont::kPixelMode16));
                for (int row = 0; row < CGlyphFont::kGlyphSide; ++row)
                    for (int column = 0; column < CGlyphFont::kGlyphSide; ++column)
                        ink += CGlyphFont::IsInk16(pixels, column, row) ? 1 : 0;
            });
            const Rect toggle = TestHooks::GetControlScreenRect(IDC_SCRIPT_TOGGLE);
            const ScreenImage screen = TestHooks::CaptureScreen();
            int blue = 0;
            for (int y = toggle.top; y < toggle.bottom; ++y)
                for (int x = toggle.left; x < toggle.right; ++x)
                    blue += screen.At(x, y) == ColorBlue ? 1 : 0;
            EXPECT_EQ(ink, blue) << "the toggle (" << toggle.Width() << " x " << toggle.Height() << ") shows " << blue
                                 << " of the ink pixels of U+" << std::hex << static_cast<int>(sample) << std::dec;
            ASSERT_TRUE(TestHooks::TapControl(IDC_SCRIPT_TOGGLE));
            // The focus back on the list, so that the toggle's focus ring does not cover the sample.
            TapListEntry(IDC_PHRASE_LIST, 0);
        }
    });
}

TEST_F(ScreenLooksTest, RelatedPhraseStartsBelowItsGroupBoxLine)
{
    RunProgram([&] {
        TapPicture({205, 55}); // Food; its first phrase has related phrases
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_PHRASE_BROWSER));
        ASSERT_TRUE(TestHooks::IsCommandEnabled(ID_RELATED));
        ASSERT_TRUE(Open(ID_RELATED, IDD_RELATED));
        // The Korean dialog's group box is 1018, the others' 1020.
        const int groupId = Text(TestHooks::GetControlText(IDC_FRAME_OR_GROUP_B)) == "Your phrase"
                                ? IDC_FRAME_OR_GROUP_B
                                : IDC_FRAME_OR_GROUP_A;
        ASSERT_EQ("Your phrase", Text(TestHooks::GetControlText(groupId)));
        const Rect group = TestHooks::GetControlScreenRect(groupId);
        const Rect phrase = TestHooks::GetControlScreenRect(IDC_RELATED_SOURCE_TEXT);
        const ScreenImage screen = TestHooks::CaptureScreen();

        // The box's top line: the first row that is not ground, near its right end (clear of the
        // title at the left).
        const int probe = group.right - 4;
        int line = group.top;
        while (line < group.bottom && IsGround(screen.At(probe, line)))
            ++line;
        ASSERT_LT(line, phrase.bottom) << "no top line found";

        // Right of the title the line runs unbroken over the phrase's width, and the phrase's
        // first ink comes at least one clear row below it.
        const int from = std::max(phrase.left, group.left + group.Width() / 2);
        int broken = 0;
        for (int x = from; x < phrase.right; ++x)
            broken += Distance(screen.At(x, line), screen.At(probe, line)) > 24 ? 1 : 0;
        EXPECT_EQ(0, broken) << "the phrase's text is drawn across the box's top line (row " << line << ")";
        int firstInk = -1;
        for (int y = line + 1; y < phrase.bottom && firstInk < 0; ++y)
            for (int x = from; x < phrase.right && firstInk < 0; ++x)
                if (!IsGround(screen.At(x, y)))
                    firstInk = y;
        ASSERT_GE(firstInk, 0) << "the phrase shows no text";
        EXPECT_GE(firstInk, line + 2) << "the phrase's text touches the box's top line (row " << line << ")";
    });
}

// The tiles of the category pictures as drawn: each inside its category's tap rectangle; where two
// tap rectangles overlap or touch, the tile keeps to its row and column of the grid.
struct Tile {
    const char16_t* category;
    int x0, x1, y0, y1; // inclusive
};
struct Picture {
    int bitmapId;
    ScreenLayout layout;
    std::vector<Tile> tiles;
};
const Picture kPictures[] = {
    {IDB_CATEGORY_PORTRAIT, LayoutPortrait,
     {{u"Basic", 50, 100, 33, 78}, {u"Travel", 115, 165, 33, 78}, {u"Food", 180, 230, 33, 78},
      {u"Lodging", 50, 100, 86, 131}, {u"Business", 115, 165, 86, 131}, {u"Sightseeing", 180, 230, 86, 131},
      {u"Social", 50, 100, 139, 184}, {u"Shopping and Services", 115, 165, 139, 184},
      {u"Emergency", 180, 230, 139, 184}, {u"Questions", 50, 100, 194, 239}, {u"Favorites", 180, 230, 194, 239}}},
    {IDB_CATEGORY_SQUARE, LayoutSquare,
     {{u"Basic", 42, 95, 22, 59}, {u"Travel", 108, 161, 22, 59}, {u"Food", 166, 219, 22, 59},
      {u"Lodging", 42, 95, 60, 96}, {u"Business", 108, 161, 60, 96}, {u"Sightseeing", 166, 219, 60, 96},
      {u"Social", 42, 95, 98, 133}, {u"Shopping and Services", 108, 161, 98, 133},
      {u"Emergency", 166, 219, 98, 133}, {u"Questions", 42, 95, 135, 171}, {u"Favorites", 166, 219, 135, 171}}},
    {IDB_CATEGORY_LANDSCAPE, LayoutLandscape,
     {{u"Basic", 64, 124, 28, 58}, {u"Travel", 128, 188, 28, 58}, {u"Food", 195, 254, 28, 58},
      {u"Lodging", 256, 315, 28, 58}, {u"Business", 64, 124, 75, 105}, {u"Sightseeing", 128, 188, 75, 105},
      {u"Social", 195, 254, 75, 105}, {u"Shopping and Services", 64, 124, 120, 150},
      {u"Emergency", 256, 315, 75, 105}, {u"Questions", 128, 188, 120, 150}, {u"Favorites", 195, 254, 120, 150}}},
};

TEST_F(ScreenLooksTest, CategoryLabelsStayInsideTheirTiles)
{
    RunProgram([&] {
        for (const Picture& picture : kPictures) {
            CBitmap bitmap;
            TestHooks::RunOnUiThread([&] { bitmap.LoadBitmap(picture.bitmapId); });
            ASSERT_FALSE(bitmap.IsNull()) << "picture " << picture.bitmapId;
            for (const Tile& tile : picture.tiles) {
                const std::string where = "picture " + std::to_string(picture.bitmapId) + ", " + Text(tile.category);
                const Point centre{(tile.x0 + tile.x1) / 2, (tile.y0 + tile.y1) / 2};
                const char16_t* hit = HitTestCategory(picture.layout, centre);
                EXPECT_EQ(Text(tile.category), Text(hit ? hit : u"")) << where << ": a tap on the tile's middle";

                // Along the straight part of each side: the outline in the tile's colour, and two
                // pixels inside it the tile's white, untouched by the label or the pictogram.
                const ColorRef outline = bitmap.GetPixel(centre.x, tile.y0);
                const int corner = 7;
                int broken = 0, crowded = 0;
                for (int x = tile.x0 + corner; x <= tile.x1 - corner; ++x) {
                    broken += Distance(bitmap.GetPixel(x, tile.y0), outline) > 24;
                    broken += Distance(bitmap.GetPixel(x, tile.y1), outline) > 24;
                    crowded += !IsGround(bitmap.GetPixel(x, tile.y0 + 2));
                    crowded += !IsGround(bitmap.GetPixel(x, tile.y1 - 2));
                }
                for (int y = tile.y0 + corner; y <= tile.y1 - corner; ++y) {
                    broken += Distance(bitmap.GetPixel(tile.x0, y), outline) > 24;
                    broken += Distance(bitmap.GetPixel(tile.x1, y), outline) > 24;
                    crowded += !IsGround(bitmap.GetPixel(tile.x0 + 2, y));
                    crowded += !IsGround(bitmap.GetPixel(tile.x1 - 2, y));
                }
                EXPECT_EQ(0, broken) << where << ": pixels of the outline are drawn over";
                EXPECT_EQ(0, crowded) << where << ": ink touches the outline from inside";
            }
        }
    });
}

} // namespace
} // namespace editiontest
