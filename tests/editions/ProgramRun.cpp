/*
 * Shared fixture for the edition tests. SetUp finds the edition's data folder and skips the test
 * when files are missing; otherwise it starts the platform at 240 x 320, clears earlier message
 * boxes and installs the fixture's wave backend, which TearDown puts back. RunProgram starts a
 * TestApp and runs the test's script only once the main screen has opened and finished
 * initialising. The helpers read the active dialog on the UI thread and turn UTF-16 Strings into
 * UTF-8 std::strings, so tests compare plain text.
 */
#include "tests/editions/ProgramRun.h"

#include "phrasebook/Category.h"
#include "phrasebook/CategoryView.h"
#include "phrasebook/Phrase.h"
#include "phrasebook/TemplateText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/wave/WaveOutBackend.h"
#include "shell/app/PhraseBrowserDialog.h"
#include "shell/app/RelatedDialog.h"
#include "shell/app/ShellIds.h"
#include "tests/editions/EditionUnderTest.h"
#include "tests/editions/ShellScreenDriving.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace editiontest {

namespace {

// $PHRASEBOOK_EDITION_DATA_ROOT/<Program>/ when it is set: a sanitizer build makes no data files
// of its own and borrows the plain build's. Otherwise the folder this build's toolchain fills.
std::string EditionDataFolder()
{
    const char* root = std::getenv("PHRASEBOOK_EDITION_DATA_ROOT");
    // An empty variable counts as unset.
    if (root && *root)
        return (std::filesystem::path(root) / ProgramName()).string();
    return DataFolder();
}

} // namespace

void ProgramTest::SetUp()
{
    const std::string data = EditionDataFolder();
    // When the folder is not ready, GTEST_SKIP returns from SetUp before the platform starts or
    // the wave backend is swapped. TearDown checks this.
    m_folder = std::make_unique<ProgramFolder>(data, DataFiles());
    if (!m_folder->IsReady())
        GTEST_SKIP() << "the data toolchain has not built " << data << " (missing " << m_folder->GetMissing()
                     << "); build the target " << ProgramName() << "_data, or name a folder holding "
                     << ProgramName() << "/ in PHRASEBOOK_EDITION_DATA_ROOT";
    TestHooks::StartPlatform();
    TestHooks::ResizeScreen(240, 320);
    // Discards message boxes from earlier tests so TakeMessages reports only this test's.
    TestHooks::TakeShownMessageBoxes();
    m_previousWave = SetWaveOutBackend(&m_wave);
}

void ProgramTest::TearDown()
{
    // Restores the backend only when SetUp got far enough to install it and save m_previousWave.
    if (m_folder && m_folder->IsReady()) {
        SetWaveOutBackend(m_previousWave);
        TestHooks::ResizeScreen(240, 320);
    }
    m_app.reset();
    m_folder.reset();
}

// A failed ASSERT inside the lambda returns only from the lambda, so the script is skipped. For
// SmartPhone, a main screen that does not appear within the 1500 wait still runs the script,
// without the readiness wait.
int ProgramTest::RunProgram(const std::function<void()>& script, const String& platformType)
{
    m_app = std::make_unique<TestApp>(EditionUnderTest(), platformType);
    return TestHooks::RunProgram(*m_app, [&] {
        if (platformType == u"SmartPhone" && !TestHooks::WaitForDialog(IDD_MAIN_SCREEN, 1500)) {
            script();
            return;
        }
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_MAIN_SCREEN)) << "the main screen did not open";
        // The main screen is in front while it still initialises (a message box of the loading
        // may be up); its picture is the last thing the initialisation sets.
        ASSERT_TRUE(WaitForMainScreenReady()) << "the main screen did not finish its initialisation";
        script();
    });
}

bool ProgramTest::WaitForMainScreenReady() { return ShellScreenDriving::WaitForMainScreenReady(); }

// Gives nullptr when the active dialog is not a phrase browser.
PhraseBrowserDialog* ProgramTest::Browser() { return dynamic_cast<PhraseBrowserDialog*>(TestHooks::GetActiveDialog()); }

RelatedDialog* ProgramTest::Related() { return dynamic_cast<RelatedDialog*>(TestHooks::GetActiveDialog()); }

// The point is relative to the picture. With the picture's top-left corner at screen (0, 50), the
// point (205, 55) taps (205, 105).
void ProgramTest::TapPicture(Point point)
{
    const Rect picture = TestHooks::GetControlScreenRect(IDC_CATEGORY_PICTURE);
    TestHooks::Tap({picture.left + point.x, picture.top + point.y});
}

void ProgramTest::TapListEntry(int controlId, int index)
{
    ASSERT_TRUE(ShellScreenDriving::TapListEntry(controlId, index)) << "no entry " << index << " in list " << controlId;
}

void ProgramTest::BackToMainScreen() { ShellScreenDriving::BackToMainScreen(); }

// Index of the first equal text, or -1 when there is none.
int ProgramTest::IndexOf(const std::vector<std::string>& texts, const std::string& wanted)
{
    auto found = std::find(texts.begin(), texts.end(), wanted);
    return found == texts.end() ? -1 : static_cast<int>(found - texts.begin());
}

// Stays empty when no browser is active or it shows no category.
std::string ProgramTest::ShownCategory()
{
    std::string name;
    TestHooks::RunOnUiThread([&] {
        if (PhraseBrowserDialog* browser = Browser())
            if (CCategory* category = browser->GetPane().GetView().GetCategory())
                name = Text(category->name);
    });
    return name;
}

// Opens Food, chooses "At restaurant" and taps the table phrase, returning its list index.
// Failures are recorded with ADD_FAILURE and -1 is returned, because gtest's ASSERT macros work
// only in functions returning void.
int ProgramTest::OpenTableForOne()
{
    TapPicture({205, 55}); // Food
    if (!TestHooks::WaitForDialog(IDD_PHRASE_BROWSER)) {
        ADD_FAILURE() << "the tap on Food opened no phrase browser";
        return -1;
    }
    const int restaurant = IndexOf(Texts(TestHooks::GetListEntries(IDC_SUB_CATEGORY)), "At restaurant");
    if (restaurant < 0 || !TestHooks::ChooseComboEntry(IDC_SUB_CATEGORY, restaurant)) {
        ADD_FAILURE() << "the sub category \"At restaurant\" could not be chosen";
        return -1;
    }
    const int entry = IndexOf(Texts(TestHooks::GetListEntries(IDC_PHRASE_LIST)), "A table for [one], please.");
    if (entry < 0 || !ShellScreenDriving::TapListEntry(IDC_PHRASE_LIST, entry)) {
        ADD_FAILURE() << "\"A table for [one], please.\" is not in the list";
        return -1;
    }
    return entry;
}

// Centre of the first wildcard span of the phrase at entry. The x value is measured from the start
// of the expanded text; for example, a prefix of 40 pixels before the span and 70 pixels through
// its end give x = 55. The y value is the middle of the item's rectangle. The result stays (-1,
// -1) without a browser or list, for an out-of-range entry, or when the phrase has no span or no
// item rectangle.
Point ProgramTest::FirstWordPoint(int entry)
{
    Point point{-1, -1};
    TestHooks::RunOnUiThread([&] {
        PhraseBrowserDialog* browser = Browser();
        CListBox* list = browser ? browser->GetPane().GetList() : nullptr;
        if (!list || entry < 0 || static_cast<unsigned>(entry) >= browser->GetPane().GetView().GetPhraseCount())
            return;
        const CPhrase* phrase = browser->GetPane().GetView().PhraseAt(entry);
        std::vector<WildCardSpan> spans;
        const String text = ExpandTemplateText(*phrase, &spans);
        Rect item;
        if (spans.empty() || !list->GetItemRect(entry, item))
            return;
        const int left = list->GetTextExtent(text.Left(spans[0].first)).cx;
        const int right = list->GetTextExtent(text.Left(spans[0].first + spans[0].length)).cx;
        point = Point{(left + right) / 2, (item.top + item.bottom) / 2};
    });
    return point;
}

// Encodes each UTF-16 code unit on its own, in one, two or three UTF-8 bytes. For example, U+00E9
// gives 0xC3 (0xC0 | 3) and then 0xA9 (0x80 | 0x29). Conversion stops at the first null unit.
std::string ProgramTest::Text(const String& text)
{
    std::string out;
    for (const char16_t* p = text.GetString(); *p; ++p) {
        const char32_t c = *p;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::vector<std::string> ProgramTest::Texts(const std::vector<String>& texts)
{
    std::vector<std::string> out;
    for (const String& text : texts)
        out.push_back(Text(text));
    return out;
}

void ProgramTest::SaveScreenshot(const std::string& name)
{
    std::filesystem::create_directories(ScreenshotFolder());
    // Saved as <screenshot folder>/<program>-<name>.png. A failed save is a non-fatal failure that
    // reports the path.
    const std::string path = ScreenshotFolder() + "/" + ProgramName() + "-" + name + ".png";
    EXPECT_TRUE(TestHooks::SavePng(TestHooks::CaptureScreen(), String(path.c_str()))) << path;
}

// Texts of the message boxes shown since the last take; the take empties the record.
std::vector<std::string> ProgramTest::TakeMessages()
{
    std::vector<std::string> texts;
    for (const TestHooks::ShownMessageBox& box : TestHooks::TakeShownMessageBoxes())
        texts.push_back(Text(box.text));
    return texts;
}

} // namespace editiontest
