// The program in a window larger than the handheld's screen: the screen it sees stays one of the
// designed sizes while the window shows it zoomed. Taps reach the same screen points at every
// zoom, the word picker works zoomed, the phonetic line of the longest phrase shows whole at
// every zoom, and a zoomed screen is sharp: glyph pixels are whole blocks, text is drawn at the
// window's resolution.

#include "tests/editions/ProgramRun.h"

#include "phrasebook/Category.h"
#include "phrasebook/CategoryView.h"
#include "phrasebook/Phrase.h"
#include "phrasebook/PhraseBook.h"
#include "phrasebook/TemplateText.h"
#include "platform/ui/Color.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Screen.h"
#include "script/PhoneticLine.h"
#include "shell/app/PhraseBrowserDialog.h"
#include "shell/app/ShellEdition.h"
#include "shell/app/ShellIds.h"
#include "tests/editions/EditionUnderTest.h"

#include <algorithm>
#include <set>

namespace editiontest {
namespace {

using ZoomTest = ProgramTest;

// Reads the width and height on the UI thread, so the result is the size the program itself sees
// and not the window's pixel size; the zoom tests compare it against the designed size.
Size ScreenSize()
{
    Size size;
    TestHooks::RunOnUiThread([&] { size = Size{GetScreenWidth(), GetScreenHeight()}; });
    return size;
}

// The part of a capture that shows a screen rectangle, at zoom physical pixels per screen pixel.
struct Region {
    // Points into a capture that the Region does not own, so the capture must outlive every Region
    // made from it.
    const TestHooks::ScreenImage* image;
    Rect rect; // in the capture's pixels
    // Offsets x and y by the rect's top-left corner; callers keep them within the rect's width and
    // height.
    uint32_t At(int x, int y) const { return image->At(rect.left + x, rect.top + y); }
};

// Scales every edge by zoom, so one screen pixel becomes a zoom by zoom block; for example the
// screen rect 10,20,50,30 at zoom 2 becomes 20,40,100,60 in the capture.
Region RegionOf(const TestHooks::ScreenImage& image, const Rect& screenRect, int zoom)
{
    return Region{&image, Rect{screenRect.left * zoom, screenRect.top * zoom, screenRect.right * zoom,
                               screenRect.bottom * zoom}};
}

// Counts a pixel as ink only when all three channels are below 100, so light pixels and mid greys
// with any channel at 100 or more are not ink.
bool IsInk(uint32_t c) { return RedOf(c) < 100 && GreenOf(c) < 100 && BlueOf(c) < 100; }

// The smallest rectangle (in the region's pixels) holding every ink pixel; empty when none.
Rect InkBox(const Region& region)
{
    // Starts inverted, with left and top at the far edge and right and bottom at -1, so the first
    // ink pixel sets all four edges; with no ink, right stays below left and the box reads as
    // empty.
    Rect box{region.rect.Width(), region.rect.Height(), -1, -1};
    for (int y = 0; y < region.rect.Height(); ++y)
        for (int x = 0; x < region.rect.Width(); ++x)
            if (IsInk(region.At(x, y))) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                // Right and bottom are exclusive, hence the +1: a single ink pixel at 5,3 gives
                // the box 5,3,6,4.
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box;
}

// For each designed size at 2x and 3x, the window is resized to size times zoom, and the test
// checks that the program still sees the designed size while the capture is zoomed, then taps a
// screen point and expects the named category's browser or no change.
TEST_F(ZoomTest, CategoryTapsHitTheSameScreenPointsAtTwoAndThreeTimes)
{
    struct Case {
        Size screen;
        Point tap;
        const char* category; // nullptr: nothing opens
    };
    // The tap table's edges, where a pixel decides.
    const Case cases[] = {
        {{240, 320}, {100, 78}, "Basic"},       {{240, 320}, {101, 78}, nullptr},
        {{240, 320}, {230, 239}, "Favorites"},  {{240, 320}, {140, 200}, nullptr},
        {{320, 240}, {255, 40}, "Food"},        {{320, 240}, {255, 90}, "Social"},
        {{240, 240}, {120, 62}, "Travel"},      {{240, 240}, {170, 100}, "Sightseeing"},
    };
    RunProgram([&] {
        for (int zoom : {2, 3}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::to_string(c.screen.cx) + " x " + std::to_string(c.screen.cy) + " at " +
                             std::to_string(zoom) + "x, tap " + std::to_string(c.tap.x) + ", " +
                             std::to_string(c.tap.y));
                // The window is sized in physical pixels; the program is expected to see c.screen,
                // the size before zooming.
                TestHooks::ResizeScreen(c.screen.cx * zoom, c.screen.cy * zoom);
                if (zoom == 2 && c.tap.x == 100 && c.tap.y == 78)
                    SaveScreenshot("main-2x");
                const Size screen = ScreenSize();
                EXPECT_EQ(c.screen.cx, screen.cx);
                EXPECT_EQ(c.screen.cy, screen.cy);
                // The capture is taken in window pixels, so its width is the screen width times
                // the zoom.
                EXPECT_EQ(c.screen.cx * zoom, TestHooks::CaptureScreen().width) << "the screen is shown zoomed";
                // The tap is given in screen pixels and stays the same at both zooms, so a hit
                // proves the zoomed window maps taps back onto the same screen point.
                TapPicture(c.tap);
                if (!c.category) {
                    EXPECT_EQ(IDD_MAIN_SCREEN, TestHooks::GetActiveDialogTemplate());
                    // No dialog opened, so there is nothing to close before the next case.
                    continue;
                }
                ASSERT_TRUE(TestHooks::WaitForDialog(IDD_PHRASE_BROWSER));
                EXPECT_EQ(c.category, ShownCategory());
                // Each case starts from the main screen, so the browser opened by this tap is
                // closed first.
                BackToMainScreen();
            }
        }
    });
}

TEST_F(ZoomTest, WordPickerOpensOnItsWordAndAppliesTheChoiceAtTwoTimes)
{
    RunProgram([&] {
        // Twice the 240 by 320 portrait screen.
        TestHooks::ResizeScreen(480, 640);
        const int entry = OpenTableForOne();
        ASSERT_GE(entry, 0);
        const Point word = FirstWordPoint(entry);
        ASSERT_GE(word.x, 0);
        ASSERT_TRUE(TestHooks::TapControlAt(IDC_PHRASE_LIST, word));
        ASSERT_TRUE(TestHooks::IsDropDownOpen()) << "the tap on the word reaches the picker's hit test";
        const Rect picker = TestHooks::GetControlScreenRect(IDC_VALUE_PICKER);
        // The word's point is in the phrase list's client pixels, while the picker rect is in
        // screen pixels, so it is converted before the comparison.
        const Point at = TestHooks::ControlClientToScreen(IDC_PHRASE_LIST, word);
        // Half-open test: right and bottom are outside the rect.
        EXPECT_TRUE(picker.left <= at.x && at.x < picker.right && picker.top <= at.y && at.y < picker.bottom)
            << "the picker opens on the word, in screen pixels: picker " << picker.left << "," << picker.top << ","
            << picker.right << "," << picker.bottom << ", word " << at.x << "," << at.y;
        const int three = IndexOf(Texts(TestHooks::GetListEntries(IDC_VALUE_PICKER)), "three");
        ASSERT_GE(three, 0);
        ASSERT_TRUE(TestHooks::ChooseOpenDropDownEntry(three));
        EXPECT_FALSE(TestHooks::IsDropDownOpen());
        EXPECT_EQ("A table for [three], please.", Text(TestHooks::GetListEntries(IDC_PHRASE_LIST)[entry]));
        SaveScreenshot("picker-applied-2x");
    });
}

// The translation (in its category's "All" list) whose phonetic line is the longest in the book.
struct LongestLine {
    std::string category;
    // Stays -1 when no translation yields a phonetic line; the test asserts it is at least 0.
    int entry = -1;
    String line;
};

// Walks each listed category through a CCategoryView the way the browser lists it, builds the
// phonetic line of each entry's translation, and keeps the longest; because the comparison is
// strict, the first of several equally long lines wins.
LongestLine FindLongestPhoneticLine()
{
    static const char16_t* const kMajors[] = {u"Basic",    u"Travel",      u"Food",   u"Lodging",
                                              u"Business", u"Sightseeing", u"Social", u"Shopping and Services",
                                              u"Emergency", u"Questions"};
    LongestLine longest;
    TestHooks::RunOnUiThread([&] {
        CPhraseBook* book = GetPhraseBook();
        for (const char16_t* name : kMajors) {
            CCategoryView view(*book);
            // Categories this edition's book does not have are skipped.
            if (!view.SetCategory(book->FindCategoryByName(name)))
                continue;
            view.CollectPhrases(view.GetCategory()->id, true);
            // Selecting sub category 0 gives the list whose indices the browser shows, so i is the
            // entry that TapListEntry later taps.
            view.OnSubCategorySelected(0);
            for (unsigned i = 0; i < view.GetPhraseCount(); ++i) {
                String line;
                const CPhrase* translation = book->FindTranslation(view.PhraseAt(i)->id);
                // Counts only entries that have a translation and whose phonetic line was built.
                if (translation && BuildPhoneticLine(*EditionUnderTest().profile, translation, GetKanaPhraseBook(), line) &&
                    line.GetLength() > longest.line.GetLength()) {
                    longest.category = ProgramTest::Text(name);
                    longest.entry = static_cast<int>(i);
                    longest.line = line;
                }
            }
        }
    });
    return longest;
}

// Tap points of the category grid on the 240 by 320 main screen; an unknown name yields -1,-1.
Point PortraitTapOf(const std::string& category)
{
    static const std::pair<const char*, Point> kTaps[] = {
        {"Basic", {75, 55}},     {"Travel", {140, 55}},      {"Food", {205, 55}},
        {"Lodging", {75, 108}},  {"Business", {140, 108}},   {"Sightseeing", {205, 108}},
        {"Social", {75, 161}},   {"Shopping and Services", {140, 161}}, {"Emergency", {205, 161}},
        {"Questions", {75, 216}}};
    for (const auto& [name, point] : kTaps)
        if (category == name)
            return point;
    return {-1, -1};
}

TEST_F(ZoomTest, PhoneticLineOfTheLongestPhraseShowsWholeAtEveryZoom)
{
    RunProgram([&] {
        // When the main screen shows no phonetic line, the first category is opened to check the
        // browser; the test is skipped only if the browser has none either.
        if (TestHooks::GetControlScreenRect(IDC_PHONETIC_LINE).IsEmpty()) {
            TapPicture({75, 55});
            if (TestHooks::WaitForDialog(IDD_PHRASE_BROWSER) && TestHooks::GetControlScreenRect(IDC_PHONETIC_LINE).IsEmpty())
                GTEST_SKIP() << "this edition has no phonetic line";
            BackToMainScreen();
        }
        const LongestLine longest = FindLongestPhoneticLine();
        ASSERT_GE(longest.entry, 0);
        TapPicture(PortraitTapOf(longest.category));
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_PHRASE_BROWSER));
        TapListEntry(IDC_PHRASE_LIST, longest.entry);
        String shown;
        TestHooks::RunOnUiThread([&] { shown = Browser()->GetPane().GetPhoneticBox().GetLine(); });
        // Confirms the tapped entry shows the line that was found, before any pixels are measured.
        ASSERT_EQ(Text(longest.line), Text(shown));

        Rect atOne;
        for (int zoom : {1, 2, 3}) {
            SCOPED_TRACE(std::to_string(zoom) + "x: " + Text(shown));
            // The same portrait screen at each zoom, so every measurement is in the same screen
            // pixels.
            TestHooks::ResizeScreen(240 * zoom, 320 * zoom);
            const Rect box = TestHooks::GetControlScreenRect(IDC_PHONETIC_LINE);
            const TestHooks::ScreenImage image = TestHooks::CaptureScreen();
            ASSERT_EQ(240 * zoom, image.width);
            // box is in screen pixels; RegionOf scales it into the capture's pixels.
            const Region region = RegionOf(image, box, zoom);
            const Rect ink = InkBox(region);
            ASSERT_FALSE(ink.IsEmpty());
            // In screen pixels, rounded outwards.
            const Rect inScreen{ink.left / zoom, ink.top / zoom, (ink.right + zoom - 1) / zoom,
                                (ink.bottom + zoom - 1) / zoom};
            // Since right is exclusive, the ink must stop at least two columns before the box's
            // right edge; a cut line would run up to that edge.
            EXPECT_LT(inScreen.right, box.Width() - 1) << "the line ends inside the box, not cut at its edge";
            EXPECT_LT(inScreen.bottom, box.Height()) << "both lines lie inside the box";
            if (zoom == 1) {
                atOne = inScreen;
                continue;
            }
            // One screen pixel of tolerance absorbs the rounding outwards.
            EXPECT_NEAR(atOne.right, inScreen.right, 1) << "laid out in screen pixels as at 1x";
            EXPECT_NEAR(atOne.bottom, inScreen.bottom, 1) << "as many lines as at 1x";
        }
        if (ProgramName() == "Velora")
            SaveScreenshot("longest-phonetic-line-3x");
        // Restores the 1x portrait size for whatever runs next in the program.
        TestHooks::ResizeScreen(240, 320);
    });
}

// Distinct colours of a region: grey levels of anti-aliased text, among others.
size_t ColourCount(const Region& region)
{
    // Every distinct 32-bit pixel value counts once.
    std::set<uint32_t> colours;
    for (int y = 0; y < region.rect.Height(); ++y)
        for (int x = 0; x < region.rect.Width(); ++x)
            colours.insert(region.At(x, y));
    return colours.size();
}

TEST_F(ZoomTest, AtTwoTimesGlyphPixelsAreWholeBlocksAndTextIsDrawnAtTheWindowsResolution)
{
    RunProgram([&] {
        // The Lodging cell of the portrait grid.
        TapPicture({75, 108}); // Lodging
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_PHRASE_BROWSER));
        TapListEntry(IDC_PHRASE_LIST, 0);
        const bool hasPhonetic = !TestHooks::GetControlScreenRect(IDC_PHONETIC_LINE).IsEmpty();
        size_t coloursAtOne = 0;
        if (hasPhonetic) {
            const TestHooks::ScreenImage one = TestHooks::CaptureScreen();
            // The 1x colour count that the 2x line must exceed.
            coloursAtOne = ColourCount(RegionOf(one, TestHooks::GetControlScreenRect(IDC_PHONETIC_LINE), 1));
        }

        TestHooks::ResizeScreen(480, 640);
        const TestHooks::ScreenImage image = TestHooks::CaptureScreen();
        ASSERT_EQ(480, image.width);

        // The translation box: glyph pixels (and the box's own edges) in 2 x 2 blocks of one colour.
        const Region box = RegionOf(image, TestHooks::GetControlScreenRect(IDC_TRANSLATION_BOX), 2);
        // blocks counts the 2 by 2 blocks examined, inked those whose top-left pixel is ink, and
        // uneven those whose four pixels differ.
        int blocks = 0, uneven = 0, inked = 0;
        // Steps by two from the region's origin, an even capture coordinate at zoom 2, so each
        // block covers exactly one screen pixel; a lone last row or column is not examined.
        for (int y = 0; y + 1 < box.rect.Height(); y += 2)
            for (int x = 0; x + 1 < box.rect.Width(); x += 2) {
                const uint32_t c = box.At(x, y);
                ++blocks;
                inked += IsInk(c);
                // One differing pixel among the other three makes the block uneven.
                if (box.At(x + 1, y) != c || box.At(x, y + 1) != c || box.At(x + 1, y + 1) != c)
                    ++uneven;
            }
        EXPECT_GT(inked, 50) << "the translation is drawn";
        if (ProgramName() != "Serrak") { // the Korean box draws text from a font, not glyph pixels
            EXPECT_EQ(0, uneven) << "of " << blocks << " blocks";
        }

        if (hasPhonetic) {
            const Region line = RegionOf(image, TestHooks::GetControlScreenRect(IDC_PHONETIC_LINE), 2);
            int split = 0;
            for (int y = 0; y + 1 < line.rect.Height(); y += 2)
                for (int x = 0; x + 1 < line.rect.Width(); x += 2) {
                    const uint32_t c = line.At(x, y);
                    if (line.At(x + 1, y) != c || line.At(x, y + 1) != c || line.At(x + 1, y + 1) != c)
                        ++split;
                }
            // An enlarged 1x picture would keep each block whole; more than 100 split blocks means
            // the text was drawn at the window's resolution.
            EXPECT_GT(split, 100) << "text edges fall inside 2 x 2 blocks: drawn at the window's resolution";
            // Pixel enlargement only repeats colours, so more distinct colours than at 1x cannot
            // come from enlarging the 1x line.
            EXPECT_GT(ColourCount(line), coloursAtOne)
                << "more grey levels than the 1x line has, so than any enlargement of it";
        }
        SaveScreenshot("browser-2x");
        // Leaves the window at 1x for later tests.
        TestHooks::ResizeScreen(240, 320);
    });
}

} // namespace
} // namespace editiontest
