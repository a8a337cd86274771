// The drawing context as paint hooks see it: exact pixels of rectangles, bitmap copies, opaque
// text and word-broken text, captured from the screen.

#include "platform/testhooks/TestHooks.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Font.h"
#include "platform/ui/Resources.h"

#include <gtest/gtest.h>

#include <vector>

using namespace TestHooks;

namespace {

// Resource ids for this file's dialog and picture; ClearResources at the start of each test
// empties the registry, so each test registers the ones it uses again.
const int kDrawingDialog = 980;
const int kCanvasId = 1;
const int kPictureBitmap = 981;

// A single static control of 140 × 60 dialog units serves as the canvas; every pixel position
// checked below is in its client coordinates and is turned into screen coordinates only when read.
const ControlTemplate kDrawingControls[] = {
    {kCanvasId, ControlKind::Static, nullptr, 0, 0, 0, 140, 60},
};
const DialogTemplate kDrawing = {kDrawingDialog, u"Drawing", u"System", 8, 147, 165, kDrawingControls};

// Six words that the 40-pixel-wide text rectangle below has to break over at least three lines.
const char16_t kWords[] = u"one two three four five six";

// The paint hook draws a fixed set of primitives on the canvas and stores its text measurements in
// fields; painting runs on the UI thread, so the test reads those fields only through
// RunOnUiThread.
class CPrimitives : public CCustomControl {
public:
    void OnPaint(CDrawingContext& dc) override
    {
        // White is the background every check compares against: a pixel that no primitive touches,
        // such as 12, 10 or 48, 2, has to read as white.
        Rect client = dc.GetClientRect();
        dc.FillRect(client, ColorWhite);

        // SelectPen and SelectBrush return what they replace; both are put back before the text is
        // drawn, so later drawing does not inherit the red pen or the blue brush.
        CPen oldPen = dc.SelectPen(CPen(CPen::Solid, 1, Rgb(255, 0, 0)));
        CBrush oldBrush = dc.SelectBrush(CBrush(ColorBlue));
        // The right and bottom edges are exclusive: the red outline covers 2..11 × 2..9 and the
        // blue inside covers 3..10 × 3..8, which are the corners the checks probe.
        dc.Rectangle(2, 2, 12, 10);
        // With a null pen there is no outline, so the brush fills all of 14..17 × 2..5.
        dc.SelectPen(CPen(CPen::Null, 0, ColorBlack));
        dc.Rectangle(14, 2, 18, 6);
        dc.SelectPen(oldPen);
        dc.SelectBrush(oldBrush);

        CBitmap picture;
        picture.LoadBitmap(kPictureBitmap); // 24 × 20 magenta, teal at 4..19 × 4..15
        // Source 4..19 × 4..19 goes to 20..35 × 2..17; the teal source rows 4..15 land on rows
        // 2..13, and rows 14..17 are the magenta below the teal.
        dc.BitBlt(20, 2, 16, 16, picture, 4, 4);
        // The source would be 16..31 × 10..25, but the picture is only 24 × 20, so just 16..23 ×
        // 10..19 is copied, to 40..47 × 2..11: teal at column 40 (source 16), magenta at 47
        // (source 23), and nothing from 48 onwards.
        dc.BitBlt(40, 2, 16, 16, picture, 16, 10); // half of it lies outside the picture

        // An opaque mode fills the whole text cell with the yellow background, which the test
        // checks for by finding no white inside the measured extent.
        dc.SetBkMode(BackgroundMode::Opaque);
        dc.SetBkColor(ColorYellow);
        dc.SetTextColor(ColorBlack);
        dc.TextOut(2, 24, u"Hi");
        // The default font's extent of the same text; the test uses it both as the size of the
        // drawn cell and as the line height when it looks for the broken lines.
        textExtent = dc.GetTextExtent(u"Hi");

        // SelectFont returns the font it replaces; selecting the previous font again must return
        // the 24-pixel one, and measuring afterwards must give the first extent again.
        CFont previous = dc.SelectFont(CFont(24, u"Liberation Sans"));
        largeExtent = dc.GetTextExtent(u"Hi");
        CFont restored = dc.SelectFont(previous);
        selectReturnedLarge = restored.GetHeight() == 24;
        restoredExtent = dc.GetTextExtent(u"Hi");

        // With DT_CALCRECT, DrawText only measures and returns the height; the test expects
        // wordRect.bottom to become 2 plus that height in place of 400.
        Rect wordRect{100, 2, 140, 400};
        wrappedHeight = dc.DrawText(kWords, wordRect, DT_WORDBREAK | DT_CALCRECT);
        Rect oneLine{100, 2, 140, 400};
        // The height of a single line of the same text, the unit against which the wrapped height
        // is compared.
        singleHeight = dc.DrawText(kWords, oneLine, DT_SINGLELINE | DT_CALCRECT);
        calcBottom = wordRect.bottom;
        // The rectangle gets exactly the measured height, and the transparent mode leaves the
        // white background around the glyphs, so any non-white pixel in the text column is ink.
        Rect drawn{100, 2, 140, 2 + wrappedHeight};
        dc.SetBkMode(BackgroundMode::Transparent);
        dc.DrawText(kWords, drawn, DT_WORDBREAK);
    }

    // These are written during painting and read by the test afterwards; the bool starts false so
    // that a paint which never ran fails its check.
    Size textExtent, largeExtent, restoredExtent;
    bool selectReturnedLarge = false;
    int wrappedHeight = 0;
    int singleHeight = 0;
    int calcBottom = 0;
};

class CDrawingDialog : public CDialog {
public:
    // This dialog uses the same template as the others in the file and only adds the canvas hook.
    CDrawingDialog() : CDialog(kDrawingDialog) {}
    bool OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // The dialog owns the control object, so it lives as long as the dialog that paints
        // through it.
        AttachCustomControl(kCanvasId, primitives);
        return true;
    }
    CPrimitives primitives;
};

TEST(DrawingContextTest, PaintsExactPixelsThatTheCaptureShows)
{
    StartPlatform();
    ClearResources();
    RegisterDialogTemplate(kDrawing);
    RegisterBitmapFile(kPictureBitmap, ":/demo/picture.png");
    ResizeScreen(240, 320);
    CDrawingDialog dialog;
    RunWithScript([&] { return dialog.DoModal(); }, [&] {
        ASSERT_TRUE(WaitForDialog(kDrawingDialog));
        ScreenImage screen = CaptureScreen();
        // Maps a canvas point to the screen and reads it from the one capture; every check in this
        // script uses this same capture.
        auto at = [&](int x, int y) {
            Point p = ControlClientToScreen(kCanvasId, Point{x, y});
            return screen.At(p.x, p.y);
        };
        const ColorRef red = Rgb(255, 0, 0), teal = Rgb(0, 128, 128), magenta = Rgb(255, 0, 255);
        struct Pixel {
            int x, y;
            ColorRef expected;
            const char* why;
        };
        const Pixel checks[] = {
            {2, 2, red, "the pen outlines the top-left corner"},
            {11, 9, red, "the outline ends one pixel inside right and bottom"},
            {12, 10, ColorWhite, "right and bottom are exclusive"},
            {3, 3, ColorBlue, "the brush fills the inside"},
            {10, 8, ColorBlue, "the inside ends inside the outline"},
            {14, 2, ColorBlue, "a null pen: the brush fills the whole rectangle"},
            {17, 5, ColorBlue, "a null pen: up to the exclusive edges"},
            {18, 6, ColorWhite, "a null pen: not beyond them"},
            {20, 2, teal, "the copy starts at the source point"},
            {35, 13, teal, "the copy's last teal pixel"},
            {35, 14, magenta, "rows below the teal part come from the picture too"},
            {40, 2, teal, "a copy partly outside the source draws its inside part"},
            {47, 2, magenta, "the last column inside the source"},
            {48, 2, ColorWhite, "columns outside the source draw nothing"},
        };
        // Each failure prints its reason together with the canvas point.
        for (const Pixel& p : checks)
            EXPECT_EQ(at(p.x, p.y), p.expected) << p.why << " at " << p.x << ", " << p.y;

        Size extent;
        RunOnUiThread([&] { extent = dialog.primitives.textExtent; });
        // An extent this small would make the text scans below test almost nothing.
        ASSERT_GT(extent.cx, 4);
        int yellow = 0, dark = 0;
        // Scans the text cell: yellow counts the background, and dark counts glyph pixels, whose
        // red and green are both below 128, unlike the yellow's 255.
        for (int y = 24; y < 24 + extent.cy; ++y)
            for (int x = 2; x < 2 + extent.cx; ++x) {
                ColorRef c = at(x, y);
                yellow += c == ColorYellow;
                dark += RedOf(c) < 128 && GreenOf(c) < 128;
                EXPECT_NE(c, ColorWhite) << "the opaque background covers the whole cell, at " << x << ", " << y;
            }
        EXPECT_GT(yellow, 0);
        EXPECT_GT(dark, 0);
        // One pixel to the right of the cell and one row below it are white again, so the opaque
        // fill stops at the extent.
        EXPECT_EQ(at(2 + extent.cx, 24 + extent.cy / 2), ColorWhite);
        EXPECT_EQ(at(2, 24 + extent.cy), ColorWhite);

        RunOnUiThread([&] {
            const CPrimitives& p = dialog.primitives;
            EXPECT_GT(p.largeExtent.cy, p.textExtent.cy);
            EXPECT_TRUE(p.selectReturnedLarge);
            EXPECT_EQ(p.restoredExtent, p.textExtent);
            // Six words in 40 pixels need at least three lines.
            EXPECT_GE(p.wrappedHeight, 3 * p.singleHeight); // six words in 40 pixels
            EXPECT_EQ(p.calcBottom, 2 + p.wrappedHeight);
        });
        int ink = 0;
        // Looks for ink in the text column on the second and third lines, from one line height
        // below the top to three.
        for (int y = 2 + extent.cy; y < 2 + 3 * extent.cy; ++y)
            for (int x = 100; x < 140; ++x)
                ink += at(x, y) != ColorWhite;
        EXPECT_GT(ink, 0) << "the broken lines are drawn below the first";
        // Column 141 lies past the rectangle's right edge at 140, so no wrapped line may spill
        // into it over the canvas's 60 rows.
        for (int y = 2; y < 60; ++y)
            EXPECT_EQ(at(141, y), ColorWhite) << "word-broken text stays inside its rectangle";
    });
}

TEST(FontResourceTest, RegistrationIsCountedPerPath)
{
    StartPlatform();
    const String font = u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // A path that does not exist registers no faces, and removing it reports failure.
    EXPECT_EQ(AddFontResource(u"/nonexistent/font.ttf"), 0);
    EXPECT_FALSE(RemoveFontResource(u"/nonexistent/font.ttf"));
    int faces = AddFontResource(font);
    ASSERT_GE(faces, 1) << "needs the fonts-dejavu-core package";
    // Adding the same path again returns the same face count; the two additions then need two
    // removals, and a third removal fails.
    EXPECT_EQ(AddFontResource(font), faces);
    EXPECT_TRUE(RemoveFontResource(font));
    EXPECT_TRUE(RemoveFontResource(font));
    EXPECT_FALSE(RemoveFontResource(font));
}

TEST(FontTest, CreateFontRefusesWhatThePlatformCallWould)
{
    CFont font;
    // An empty face name is refused and leaves the font at the default.
    EXPECT_FALSE(font.CreateFont(16, u""));
    EXPECT_TRUE(font.IsDefault());
    EXPECT_TRUE(font.CreateFont(16, u"Courier New"));
    EXPECT_EQ(font.GetHeight(), 16);
    EXPECT_EQ(font.GetFaceName(), String(u"Courier New"));
    EXPECT_TRUE(font.CreateFont(-14, u"Courier New")) << "a negative height is a character height";
    EXPECT_EQ(font.GetHeight(), -14);
}

// Measures one text in each of a list of fonts.
class CFontRuler : public CCustomControl {
public:
    // Measures ten wide characters in each font and puts the previous font back each time; extents
    // is cleared first so that a second paint replaces the results in place of adding to them.
    void OnPaint(CDrawingContext& dc) override
    {
        dc.FillRect(dc.GetClientRect(), ColorWhite);
        extents.clear();
        for (const CFont& font : fonts) {
            CFont previous = dc.SelectFont(font);
            extents.push_back(dc.GetTextExtent(u"MMMMMMMMMM"));
            dc.SelectFont(previous);
        }
    }
    std::vector<CFont> fonts;
    std::vector<Size> extents;
};

class CFontDialog : public CDialog {
public:
    CFontDialog() : CDialog(kDrawingDialog) {}
    bool OnInitDialog() override
    {
        CDialog::OnInitDialog();
        AttachCustomControl(kCanvasId, ruler);
        return true;
    }
    CFontRuler ruler;
};

// A positive font height is the cell (ascent plus descent), a negative one the character
// height, as on the handheld: Liberation Mono's cell is 2,320 of its 2,048 units per em, so a
// height of 16 draws the characters of a height of -14, and text of a height of -16 is larger.
TEST(FontTest, PositiveHeightIsTheCellAndNegativeTheCharacterHeight)
{
    StartPlatform();
    ClearResources();
    RegisterDialogTemplate(kDrawing);
    ResizeScreen(240, 320);
    CFontDialog dialog;
    // The fonts are set before DoModal, so the first paint already measures all three.
    dialog.ruler.fonts = {CFont(16, u"Liberation Mono"), CFont(-14, u"Liberation Mono"),
                          CFont(-16, u"Liberation Mono")};
    std::vector<Size> extents;
    RunWithScript([&] { return dialog.DoModal(); }, [&] {
        ASSERT_TRUE(WaitForDialog(kDrawingDialog));
        // Copies the measurements on the UI thread, where painting writes them.
        RunOnUiThread([&] { extents = dialog.ruler.extents; });
    });
    ASSERT_EQ(extents.size(), 3u);
    const Size cell16 = extents[0], character14 = extents[1], character16 = extents[2];
    // A cell height of 16 and a character height of -14 give the same text, as the comment above
    // the test works out.
    EXPECT_EQ(cell16, character14);
    EXPECT_LE(cell16.cy, 16) << "the line of a font 16 pixels high fits in 16 pixels";
    EXPECT_GT(character16.cx, cell16.cx);
    EXPECT_GT(character16.cy, 16);
    // At 0.6 em, 14 pixels give 8.4 pixels per character, 84 for ten, so 85 bounds it.
    EXPECT_LE(cell16.cx, 10 * 8.5) << "ten characters of 0.6 em at 14 pixels";
}

} // namespace
