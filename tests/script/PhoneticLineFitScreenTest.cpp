// Every phonetic line of the built programs, drawn by the PinYin box in the box of the program's
// phrase browser (dialog 131, control 1006, as the program's own resources lay it out): no glyph
// may touch or pass the box's right edge.
// Velora draws PinYin from its "py_pool.dat" for every translation of "phrases.dat", with its
// "COUR.TTF" added as the program adds it; Miravel draws the romaji of every kana translation of
// "phenkata.dat" through its "Romaji.tab", in the system's "Courier New". The data folders are
// the ones the build lays out (or $PHRASEBOOK_EDITION_DATA_ROOT/<Program>/); without them the
// test is skipped.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <span>
#include <iterator>
#include <string>
#include <vector>

#include "baselib/FastInputStream.h"
#include "editions/miravel/MiravelEdition.h"
#include "editions/velora/VeloraEdition.h"
#include "phrasebook/PhraseBook.h"
#include "platform/core/MessageBox.h"
#include "platform/testhooks/TestHooks.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Font.h"
#include "platform/ui/Resources.h"
#include "script/PinyinBox.h"
#include "script/PinyinLine.h"
#include "script/PinyinTable.h"
#include "script/RomajiTable.h"
#include "shell/app/ShellEdition.h"
#include "shell/app/ShellIds.h"

namespace {

constexpr int kLineDialog = 9131;

// A dialog of the browser's size and font holding only the browser's phonetic box.
ControlTemplate g_box;
DialogTemplate g_lineDialog;

// Registers the line dialog with the box of `edition`'s phrase browser; false when its template
// has no phonetic box.
bool RegisterLineDialog(const ShellEdition& edition)
{
    ClearResources();
    edition.registerResources();
    const DialogTemplate* browser = FindDialogTemplate(IDD_PHRASE_BROWSER);
    bool found = false;
    if (browser != nullptr) {
        for (const ControlTemplate& control : browser->controls)
            if (control.id == IDC_PHONETIC_LINE) {
                g_box = control;
                found = true;
            }
        g_lineDialog = {kLineDialog, u"Line", browser->fontFace, browser->fontPointSize, browser->cx, browser->cy,
                        std::span<const ControlTemplate>(&g_box, 1)};
    }
    ClearResources();
    if (found)
        RegisterDialogTemplate(g_lineDialog);
    return found;
}

class LineDialog : public CDialog {
public:
    explicit LineDialog(int id) : CDialog(id) {}
    bool OnInitDialog() override
    {
        CDialog::OnInitDialog();
        AttachCustomControl(IDC_PHONETIC_LINE, box);
        return true;
    }
    CPinyinBox box;
};

std::string ProgramFolder(const char* program)
{
    const char* root = std::getenv("PHRASEBOOK_EDITION_DATA_ROOT");
    return std::string(root && *root ? root : PHRASEBOOK_PROGRAMS_DIR) + "/" + program + "/";
}

bool Exists(const std::string& path)
{
    return std::ifstream(path).good();
}

// Reads a phrase book file with the system's reader; false when it is not whole.
bool ReadBook(const std::string& path, CPhraseBook& book)
{
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    CFastInputStream in(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()), 0);
    return !bytes.empty() && book.ReadFrom(in) == 1;
}

std::string Narrow(const String& text)
{
    std::string out;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text[i];
        out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    }
    return out;
}

struct PhoneticLine {
    int id;
    String text;
};

// Draws each line in the dialog's box and collects those whose ink reaches the box's last
// column (or beyond: the box clips, so reaching it is what shows a cut).
std::vector<std::string> LinesReachingTheEdge(const std::vector<PhoneticLine>& lines, int* drawn)
{
    std::vector<std::string> cut;
    LineDialog dialog(kLineDialog);
    TestHooks::RunWithScript([&] { return dialog.DoModal(); }, [&] {
        ASSERT_TRUE(TestHooks::WaitForDialog(kLineDialog));
        const Rect box = TestHooks::GetControlScreenRect(IDC_PHONETIC_LINE);
        ASSERT_GT(box.Width(), 200) << "the box of the browser's template";
        for (const PhoneticLine& line : lines) {
            TestHooks::RunOnUiThread([&] {
                dialog.box.SetLine(line.text);
                dialog.box.Invalidate(true);
                dialog.box.UpdateWindow();
            });
            const TestHooks::ScreenImage screen = TestHooks::CaptureScreen();
            int rightmost = -1;
            int inked = 0;
            for (int y = 0; y < box.Height(); ++y)
                for (int x = 0; x < box.Width(); ++x)
                    if ((screen.At(box.left + x, box.top + y) & 0xFFFFFF) != ColorWhite) {
                        rightmost = std::max(rightmost, x);
                        ++inked;
                    }
            if (!line.text.IsEmpty() && inked == 0)
                cut.push_back("@" + std::to_string(line.id) + " \"" + Narrow(line.text) + "\" draws nothing");
            else if (rightmost >= box.Width() - 1)
                cut.push_back("@" + std::to_string(line.id) + " \"" + Narrow(line.text) + "\" reaches column " +
                              std::to_string(rightmost) + " of " + std::to_string(box.Width()));
            ++*drawn;
        }
    });
    return cut;
}

class PhoneticLineFitScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestHooks::StartPlatform(); }
    void SetUp() override
    {
        TestHooks::ResizeScreen(240, 320);
        m_previous = SetMessageBoxHandler([](const String&, const String&, unsigned) { return IDOK; });
    }
    void TearDown() override { SetMessageBoxHandler(m_previous); }

    MessageBoxHandler m_previous;
};

}  // namespace

TEST_F(PhoneticLineFitScreenTest, EveryPinyinLineOfVeloraShowsWhole)
{
    const std::string folder = ProgramFolder("Velora");
    for (const char* file : {"phrases.dat", "py_pool.dat", "COUR.TTF"})
        if (!Exists(folder + file))
            GTEST_SKIP() << folder << file << " has not been built";
    CPhraseBook book;
    ASSERT_TRUE(ReadBook(folder + "phrases.dat", book));
    CPinyinTable table;
    ASSERT_EQ(CPinyinTable::kLoaded, table.LoadPinyin(String((folder + "py_pool.dat").c_str())));
    std::vector<PhoneticLine> lines;
    for (unsigned i = 0; i < book.GetTranslations().GetCount(); ++i) {
        const CPhrase* translation = book.GetTranslations().GetAt(i);
        lines.push_back({translation->id, BuildPinyinLine(table, translation->name)});
    }
    ASSERT_GT(lines.size(), 1000u);

    const String font((folder + "COUR.TTF").c_str());
    ASSERT_GT(AddFontResource(font), 0);
    ASSERT_TRUE(RegisterLineDialog(VeloraShellEdition()));
    int drawn = 0;
    const std::vector<std::string> cut = LinesReachingTheEdge(lines, &drawn);
    RemoveFontResource(font);
    EXPECT_EQ(lines.size(), static_cast<size_t>(drawn));
    std::string list;
    for (const std::string& line : cut)
        list += line + "\n";
    EXPECT_TRUE(cut.empty()) << cut.size() << " of " << lines.size() << " PinYin lines are cut:\n" << list;
}

TEST_F(PhoneticLineFitScreenTest, EveryRomajiLineOfMiravelShowsWhole)
{
    const std::string folder = ProgramFolder("Miravel");
    for (const char* file : {"phenkata.dat", "Romaji.tab"})
        if (!Exists(folder + file))
            GTEST_SKIP() << folder << file << " has not been built";
    CPhraseBook kana;
    ASSERT_TRUE(ReadBook(folder + "phenkata.dat", kana));
    CRomajiTable table;
    ASSERT_TRUE(table.Load(String((folder + "Romaji.tab").c_str())));
    std::vector<PhoneticLine> lines;
    for (unsigned i = 0; i < kana.GetTranslations().GetCount(); ++i) {
        const CPhrase* translation = kana.GetTranslations().GetAt(i);
        lines.push_back({translation->id, ConvertToRomaji(table, translation->name)});
    }
    ASSERT_GT(lines.size(), 1000u);

    ASSERT_TRUE(RegisterLineDialog(MiravelShellEdition()));
    int drawn = 0;
    const std::vector<std::string> cut = LinesReachingTheEdge(lines, &drawn);
    EXPECT_EQ(lines.size(), static_cast<size_t>(drawn));
    std::string list;
    for (const std::string& line : cut)
        list += line + "\n";
    EXPECT_TRUE(cut.empty()) << cut.size() << " of " << lines.size() << " romaji lines are cut:\n" << list;
}
