// The HTML viewer: a page whose pictures the dialog serves by name, one refused; and a dialog
// that opens and closes without a viewer.

#include "platform/testhooks/TestHooks.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/HtmlViewer.h"
#include "platform/ui/Resources.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using namespace TestHooks;

namespace {

const int kHelpDialog = 960;
// The viewer's control id, which the test hooks use to read its text and tap its links.
const int kViewerId = 12321;
const int kRedBitmap = 961;
const int kGreenBitmap = 962;

// The template has no controls; the viewer is created over the whole client area.
const DialogTemplate kHelp = {kHelpDialog, u"Help", u"System", 10, 123, 130, {}};

// Red appears twice and missing once; the test expects requests for red, green and missing only,
// one per distinct name in the order of the page.
const char16_t kPage[] =
    u"<p><b>Help</b></p><p>Red <img src=\"red\"> green <img src=\"green\"> missing "
    u"<img src=\"missing\"> red again <img src=\"red\"></p><p><a href=\"more\">More</a></p>";

// The dialog is also the viewer's listener: it serves the image requests and records the links
// tapped.
class CHelpDialog : public CDialog, public CHtmlViewerListener {
public:
    explicit CHelpDialog(String page = kPage) : CDialog(kHelpDialog), page(std::move(page)) {}

    bool OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // InitHtmlControl fails once the test has turned the viewer off; returning true still lets
        // the dialog open, with viewer left null.
        if (!InitHtmlControl())
            return true; // no viewer: an empty dialog that still opens and closes
        viewer = CreateHtmlViewer(*this, kViewerId, GetClientRect());
        if (!viewer)
            return true;
        viewer->SetListener(this);
        viewer->SetFocus();   // as the programs' help and about pages do
        viewer->Clear();
        // The source is fed in two pieces, the first ending at character 40, just after the first
        // image tag, and EndOfSource marks the page complete.
        viewer->AddText(page.Left(40));
        viewer->AddText(page.Mid(40));
        viewer->EndOfSource();
        return true;
    }

    // Records every request and its cookie; red and green are answered with their registered
    // bitmaps, and any other name, or a bitmap that fails to load, with ImageFailed on the same
    // cookie.
    void OnInlineImage(CHtmlViewer& v, const String& name, uint32_t cookie) override
    {
        requests.push_back(name);
        cookies.insert(cookie);
        CBitmap bitmap;
        if (name == u"red" && bitmap.LoadBitmap(kRedBitmap))
            v.SetImage(cookie, bitmap);
        else if (name == u"green" && bitmap.LoadBitmap(kGreenBitmap))
            v.SetImage(cookie, bitmap);
        else
            v.ImageFailed(cookie);
    }

    // Only records the link; nothing here changes the page.
    void OnLinkTapped(CHtmlViewer&, const String& href) override { links.push_back(href); }

    String page;
    // Owned by the dialog; it stays null when no viewer could be created.
    std::unique_ptr<CHtmlViewer> viewer;
    std::vector<String> requests;
    std::set<uint32_t> cookies;
    std::vector<String> links;
};

class HtmlViewerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartPlatform();
        ClearResources();
        RegisterDialogTemplate(kHelp);
        RegisterBitmapFile(kRedBitmap, ":/demo/image-red.png");
        RegisterBitmapFile(kGreenBitmap, ":/demo/image-green.png");
        ResizeScreen(240, 320);
        SetHtmlViewerAvailable(true);
    }
    // Turns the viewer back on, so a test that disabled it does not affect the tests after it.
    void TearDown() override { SetHtmlViewerAvailable(true); }
};

// Counts the exact matches of one color over the whole capture.
int CountPixels(const ScreenImage& image, ColorRef color)
{
    int count = 0;
    for (ColorRef pixel : image.pixels)
        count += pixel == color;
    return count;
}

TEST_F(HtmlViewerTest, ServesInlineImagesByNameAndShowsThem)
{
    CHelpDialog dialog;
    RunWithScript([&] { return dialog.DoModal(); },
                  [&] {
                      ASSERT_TRUE(WaitForDialog(kHelpDialog));
                      // The listener's records and the viewer are read on the UI thread, which is
                      // where they change.
                      RunOnUiThread([&] {
                          ASSERT_TRUE(dialog.viewer);
                          // One request per name, in page order, each with its own cookie.
                          EXPECT_EQ(dialog.requests, (std::vector<String>{u"red", u"green", u"missing"}));
                          // Three distinct cookies, one for each request.
                          EXPECT_EQ(dialog.cookies.size(), 3u);
                          String text = dialog.viewer->GetPlainText();
                          EXPECT_GE(text.Find(u"Help"), 0);
                          EXPECT_GE(text.Find(u"More"), 0);
                      });
                      ScreenImage screen = CaptureScreen();
                      // Both served pictures are drawn whole: red twice (20 × 10), green once (12 × 12).
                      EXPECT_GE(CountPixels(screen, Rgb(255, 0, 0)), 2 * 20 * 10);
                      EXPECT_GE(CountPixels(screen, Rgb(0, 255, 0)), 12 * 12);
                      // The control text the hooks report has to equal the viewer's own plain
                      // text.
                      EXPECT_EQ(GetControlText(kViewerId), [&] {
                          String text;
                          RunOnUiThread([&] { text = dialog.viewer->GetPlainText(); });
                          return text;
                      }());

                      // A tapped link is only reported; the page stays.
                      ASSERT_TRUE(TapHtmlLink(kViewerId, u"more"));
                      RunOnUiThread([&] { EXPECT_EQ(dialog.links, (std::vector<String>{u"more"})); });
                      EXPECT_GE(GetControlText(kViewerId).Find(u"Red"), 0);
                      // A link that is not on the page cannot be tapped.
                      EXPECT_FALSE(TapHtmlLink(kViewerId, u"elsewhere"));
                      PressTitleOk();
                  });
    EXPECT_FALSE(dialog.IsRunning());
}

TEST_F(HtmlViewerTest, MissingViewerLeavesAnEmptyDialogThatOpensAndCloses)
{
    // Disabled before DoModal, so OnInitDialog already finds no viewer.
    SetHtmlViewerAvailable(false);
    CHelpDialog dialog;
    int result = RunWithScript([&] { return dialog.DoModal(); },
                               [&] {
                                   ASSERT_TRUE(WaitForDialog(kHelpDialog));
                                   RunOnUiThread([&] { EXPECT_FALSE(dialog.viewer); });
                                   EXPECT_EQ(GetScreenTitle(), String(u"Help"));
                                   PressTitleOk();
                                   EXPECT_EQ(GetActiveDialog(), nullptr);
                               });
    // PressTitleOk ends DoModal with IDOK.
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(dialog.requests.empty());
}

} // namespace

// A page several screens long, red at its top and green at its end, read with the keys a reader
// uses in any document.
TEST_F(HtmlViewerTest, KeysScrollALongPageToItsEndAndBack)
{
    // The red picture at the top and the green one at the end are never on the screen together,
    // which lets the pixel counts tell where the page is.
    String page = u"<p><img src=\"red\"> Top</p>";
    for (int i = 0; i < 60; ++i)
        page += u"<p>A line of the page.</p>";
    page += u"<p>End <img src=\"green\"></p>";
    const ColorRef red = Rgb(255, 0, 0), green = Rgb(0, 255, 0);
    struct Case {
        const char* name;
        Key key;
        unsigned modifiers;
        bool showsEnd;
    };
    const Case cases[] = {
        {"End", Key::End, NoModifier, true},          {"Home", Key::Home, NoModifier, false},
        {"Ctrl+End", Key::End, ControlModifier, true}, {"Ctrl+Home", Key::Home, ControlModifier, false},
    };
    CHelpDialog dialog(page);
    RunWithScript([&] { return dialog.DoModal(); },
                  [&] {
                      ASSERT_TRUE(WaitForDialog(kHelpDialog));
                      ScreenImage screen = CaptureScreen();
                      // At the start only the top shows: at least one whole red picture and no
                      // green.
                      ASSERT_GE(CountPixels(screen, red), 20 * 10);
                      ASSERT_EQ(CountPixels(screen, green), 0);
                      // The keys run in order, each starting from where the previous one left the
                      // page: End, back Home, and then the same with Control.
                      for (const Case& c : cases) {
                          SCOPED_TRACE(c.name);
                          PressKey(c.key, c.modifiers);
                          screen = CaptureScreen();
                          EXPECT_EQ(CountPixels(screen, green) >= 12 * 12, c.showsEnd);
                          EXPECT_EQ(CountPixels(screen, red) >= 20 * 10, !c.showsEnd);
                      }
                      PressTitleOk();
                  });
    EXPECT_FALSE(dialog.IsRunning());
}
