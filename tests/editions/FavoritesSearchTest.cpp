// Favorites, search and templates in the Chinese program: adding (with the message, also for a
// phrase that is a favorite already, and the messages when nothing can be added), deleting inside
// Favorites with the selection moving up and the file following, keyword and exact search from
// the main screen and from inside a browser, the key word field's limit, and the value picker of
// a template phrase, also in a list scrolled sideways.

#include "tests/editions/ProgramRun.h"

#include "phrasebook/Category.h"
#include "phrasebook/CategoryView.h"
#include "phrasebook/Phrase.h"
#include "phrasebook/PhraseBook.h"
#include "phrasebook/TemplateText.h"
#include "phrasebook/WildCard.h"
#include "platform/ui/Controls.h"
#include "shell/app/PhraseBrowserDialog.h"
#include "shell/app/SearchDialog.h"
#include "shell/app/ShellEdition.h"
#include "shell/app/ShellIds.h"
#include "tests/editions/EditionUnderTest.h"
#include "tests/editions/RewrittenBook.h"

#include <algorithm>

namespace editiontest {
namespace {

using FavoritesSearchTest = ProgramTest;

const char kAdded[] = "This phrase has been added to your favorites category.";

std::vector<int> ListedIds()
{
    std::vector<int> ids;
    TestHooks::RunOnUiThread([&] {
        CCategoryView& view = ProgramTest::Browser()->GetPane().GetView();
        for (unsigned i = 0; i < view.GetPhraseCount(); ++i)
            ids.push_back(view.PhraseAt(i)->id);
    });
    return ids;
}

const CPhrase* ShownTranslation()
{
    const CPhrase* shown = nullptr;
    TestHooks::RunOnUiThread([&] { shown = ProgramTest::Browser()->GetPane().GetTranslationBox().GetTranslation(); });
    return shown;
}

TEST_F(FavoritesSearchTest, AddAndDeleteFavorites)
{
    const ShellEdition& edition = EditionUnderTest();
    RunProgram([&] {
        TapPicture({75, 55});   // Basic
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_PHRASE_BROWSER));
        const std::vector<int> basic = ListedIds();
        ASSERT_GE(basic.size(), 3u);

        for (int entry : {0, 1, 2, 1}) {   // the last one is a favorite already
            TapListEntry(IDC_PHRASE_LIST, entry);
            ASSERT_TRUE(TestHooks::TapToolbarButton(ID_ADD_FAVORITE));
            EXPECT_EQ(std::vector<std::string>{kAdded}, TakeMessages());
        }
        EXPECT_EQ((std::vector<int>{basic[0], basic[1], basic[2]}), Folder().ReadFavorites());
        EXPECT_EQ(1, TestHooks::GetListSelection(IDC_PHRASE_LIST)) << "the view does not change";

        ASSERT_TRUE(TestHooks::ChooseMenuCommand(edition.favoritesCommand));
        EXPECT_EQ((std::vector<int>{basic[0], basic[1], basic[2]}), ListedIds());

        // Deleting the first selects the new first entry.
        TapListEntry(IDC_PHRASE_LIST, 0);
        ASSERT_TRUE(TestHooks::TapToolbarButton(ID_DELETE_FAVORITE));
        EXPECT_EQ((std::vector<int>{basic[1], basic[2]}), ListedIds());
        EXPECT_EQ(2u, TestHooks::GetListEntries(IDC_PHRASE_LIST).size());
        EXPECT_EQ(0, TestHooks::GetListSelection(IDC_PHRASE_LIST));
        EXPECT_EQ((std::vector<int>{basic[1], basic[2]}), Folder().ReadFavorites());
        ASSERT_NE(nullptr, ShownTranslation());
        EXPECT_EQ(basic[1], ShownTranslation()->id);

        // Deleting the last selects the one before it.
        TapListEntry(IDC_PHRASE_LIST, 1);
        ASSERT_TRUE(TestHooks::TapToolbarButton(ID_DELETE_FAVORITE));
        EXPECT_EQ(0, TestHooks::GetListSelection(IDC_PHRASE_LIST));
        EXPECT_EQ((std::vector<int>{basic[1]}), Folder().ReadFavorites());

        // Deleting the only one empties the list and the translation box.
        ASSERT_TRUE(TestHooks::TapToolbarButton(ID_DELETE_FAVORITE));
        EXPECT_TRUE(TestHooks::GetListEntries(IDC_PHRASE_LIST).empty());
        EXPECT_EQ(nullptr, ShownTranslation());
        EXPECT_TRUE(Folder().ReadFavorites().empty());
        EXPECT_FALSE(TestHooks::IsCommandEnabled(ID_TIP));
        EXPECT_TRUE(TakeMessages().empty());
    });
}

// Runs the search dialog in front: types the words, ticks exact match when asked, taps Search.
void Search(const char* words, bool exact)
{
    ASSERT_TRUE(TestHooks::WaitForDialog(IDD_SEARCH));
    EXPECT_EQ("", ProgramTest::Text(TestHooks::GetControlText(IDC_SEARCH_TEXT))) << "every run starts empty";
    ASSERT_TRUE(TestHooks::TypeText(IDC_SEARCH_TEXT, String(words)));
    ASSERT_TRUE(TestHooks::SetCheck(IDC_EXACT_MATCH, exact));
    ASSERT_TRUE(TestHooks::TapControl(IDOK));
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

TEST_F(FavoritesSearchTest, KeywordAndExactSearchFromTheMainScreen)
{
    RunProgram([&] {
        ASSERT_TRUE(TestHooks::TapToolbarButton(ID_SEARCH));
        Search("water", false);
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_PHRASE_BROWSER));
        EXPECT_FALSE(TestHooks::IsControlEnabled(IDC_SUB_CATEGORY));
        const std::vector<std::string> found = Texts(TestHooks::GetListEntries(IDC_PHRASE_LIST));
        ASSERT_FALSE(found.empty());
        for (const std::string& text : found)
            EXPECT_NE(std::string::npos, Lower(text).find("water")) << text;
        BackToMainScreen();

        ASSERT_TRUE(TestHooks::TapToolbarButton(ID_SEARCH));
        Search("where is", true);
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_PHRASE_BROWSER));
        const std::vector<std::string> exact = Texts(TestHooks::GetListEntries(IDC_PHRASE_LIST));
        ASSERT_FALSE(exact.empty());
        for (const std::string& text : exact)
            EXPECT_NE(std::string::npos, Lower(text).find("where is")) << text;
    });
}

TEST_F(FavoritesSearchTest, SearchWithoutResultKeepsTheDialogOpen)
{
    RunProgram([&] {
        ASSERT_TRUE(TestHooks::TapToolbarButton(ID_SEARCH));
        Search("qzxqzxqzx", false);
        EXPECT_EQ(std::vector<std::string>{"Your search didn't return any result."}, TakeMessages());
        EXPECT_EQ(IDD_SEARCH, TestHooks::GetActiveDialogTemplate());
        EXPECT_EQ("qzxqzxqzx", Text(TestHooks::GetControlText(IDC_SEARCH_TEXT)));
        SaveScreenshot("search-portrait");
        TestHooks::ResizeScreen(320, 240);
        SaveScreenshot("search-landscape");
        TestHooks::ResizeScreen(240, 320);

        // The field holds at most 299 characters, however much is typed.
        ASSERT_TRUE(TestHooks::TypeText(IDC_SEARCH_TEXT, String(std::string(400, 'a').c_str())));
        EXPECT_EQ(static_cast<size_t>(SearchDialog::kMaxKeywordLength),
                  Text(TestHooks::GetControlText(IDC_SEARCH_TEXT)).size());
        ASSERT_TRUE(TestHooks::TapControl(IDCANCEL));
        EXPECT_TRUE(TestHooks::WaitForDialog(IDD_MAIN_SCREEN));
        EXPECT_TRUE(TakeMessages().size() <= 1u);
    });
}

// The window's close button leaves Search as its Cancel button does: it neither searches for
// what was typed nor complains about an empty field.
TEST_F(FavoritesSearchTest, TheWindowsCloseButtonCancelsSearch)
{
    for (const char* typed : {"taxi", ""}) {
        SCOPED_TRACE(std::string("typed: \"") + typed + "\"");
        RunProgram([&] {
            ASSERT_TRUE(TestHooks::TapToolbarButton(ID_SEARCH));
            ASSERT_TRUE(TestHooks::WaitForDialog(IDD_SEARCH));
            ASSERT_TRUE(TestHooks::TypeText(IDC_SEARCH_TEXT, String(typed)));
            TestHooks::PressTitleOk();
            EXPECT_TRUE(TestHooks::WaitForDialog(IDD_MAIN_SCREEN, 3000));
            EXPECT_EQ(1u, TestHooks::GetRunningDialogs().size()) << "no search result browser opened";
            EXPECT_TRUE(TakeMessages().empty());
        });
    }
}

TEST_F(FavoritesSearchTest, SearchInsideABrowserOpensANestedBrowser)
{
    RunProgram([&] {
        TapPicture({205, 55});
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_PHRASE_BROWSER));
        const std::vector<std::string> food = Texts(TestHooks::GetListEntries(IDC_PHRASE_LIST));
        ASSERT_TRUE(TestHooks::TapToolbarButton(ID_SEARCH));
        Search("tea coffee", false);
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_PHRASE_BROWSER));
        int browsers = 0;
        for (CDialog* dialog : TestHooks::GetRunningDialogs())
            browsers += dialog->GetTemplateId() == IDD_PHRASE_BROWSER ? 1 : 0;
        EXPECT_EQ(2, browsers);
        for (const std::string& text : Texts(TestHooks::GetListEntries(IDC_PHRASE_LIST))) {
            const std::string lower = Lower(text);
            EXPECT_TRUE(lower.find("tea") != std::string::npos || lower.find("coffee") != std::string::npos) << text;
        }
        TestHooks::PressTitleOk();
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_PHRASE_BROWSER));
        EXPECT_EQ(food, Texts(TestHooks::GetListEntries(IDC_PHRASE_LIST))) << "the first browser is unchanged";
    });
}

// Finds, in the browser's current list, the first template entry with a wildcard of at least two
// values; fills where its first bracketed word is drawn in the list (client pixels, unscrolled).
std::string FavoritesBytes(int id, size_t count)
{
    std::string bytes;
    bytes.reserve(count * 4);
    for (size_t i = 0; i < count; ++i)
        for (int k = 0; k < 4; ++k)
            bytes.push_back(static_cast<char>(static_cast<uint32_t>(id) >> (8 * k)));
    return bytes;
}

// A favorites file already at the list's limit: nothing more can be added, and the user is told
// so instead of being told that the phrase was added; the file stays as it was.
TEST_F(FavoritesSearchTest, FullFavoritesListSaysThePhraseCouldNotBeAdded)
{
    constexpr size_t kLimit = 1048576;
    Folder().Replace("favorites.dat", FavoritesBytes(-3, kLimit));
    RunProgram([&] {
        TapPicture({75, 55});   // Basic
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_PHRASE_BROWSER));
        TapListEntry(IDC_PHRASE_LIST, 0);
        ASSERT_TRUE(TestHooks::TapToolbarButton(ID_ADD_FAVORITE));
        EXPECT_EQ(std::vector<std::string>{"This phrase could not be added to your favorites category: the "
                                           "category is full."},
                  TakeMessages());
    });
    const std::vector<int> stored = Folder().ReadFavorites();
    EXPECT_EQ(kLimit, stored.size());
    EXPECT_EQ(std::vector<int>(kLimit, -3), stored);
}

// A template whose chosen words have no concrete phrase stores nothing, and says so.
TEST_F(FavoritesSearchTest, TemplateWithoutAPhraseForItsWordsIsNotAddedAndTheUserIsTold)
{
    // Every template loses its maps, so no choice of words names a phrase.
    const std::string book = RewrittenBook(Folder().PathOf("phrases.dat"), [](CPhraseBook& changed) {
        for (unsigned i = 0; i < changed.GetPhrases().GetCount(); ++i)
            changed.GetPhrases().GetAt(i)->maps.RemoveAll();
    });
    ASSERT_FALSE(book.empty());
    Folder().Replace("phrases.dat", book);
    RunProgram([&] {
        TapPicture({205, 55});   // Food holds templates
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_PHRASE_BROWSER));
        int entry = -1;
        TestHooks::RunOnUiThread([&] {
            CCategoryView& view = Browser()->GetPane().GetView();
            for (unsigned i = 0; i < view.GetPhraseCount() && entry < 0; ++i) {
                const CPhrase* phrase = view.PhraseAt(i);
                // Not one that opens with its word, so that the tap at its left edge selects it.
                if (!phrase->atomic && phrase->name.GetLength() > 0 && phrase->name[0] != u'$')
                    entry = static_cast<int>(i);
            }
        });
        ASSERT_GE(entry, 0) << "no template phrase in Food";
        TapListEntry(IDC_PHRASE_LIST, entry);
        ASSERT_EQ(entry, TestHooks::GetListSelection(IDC_PHRASE_LIST));
        EXPECT_EQ(nullptr, ShownTranslation());
        ASSERT_TRUE(TestHooks::TapToolbarButton(ID_ADD_FAVORITE));
        EXPECT_EQ(std::vector<std::string>{"This phrase cannot be added to your favorites category: there is no "
                                           "phrase for the words chosen in it."},
                  TakeMessages());
    });
    EXPECT_TRUE(Folder().ReadFavorites().empty());
}

struct TemplateEntry {
    int entry = -1;
    int left = 0, right = 0;
    Rect item;
    std::string before;
};

TemplateEntry FindTemplateEntry()
{
    TemplateEntry found;
    TestHooks::RunOnUiThread([&] {
        CCategoryView& view = ProgramTest::Browser()->GetPane().GetView();
        for (unsigned i = 0; i < view.GetPhraseCount() && found.entry < 0; ++i) {
            const CPhrase* phrase = view.PhraseAt(i);
            if (phrase->atomic || phrase->GetWildCardCount() == 0 || phrase->GetWildCardAt(0)->GetValueCount() < 2)
                continue;
            std::vector<WildCardSpan> spans;
            ExpandTemplateText(*phrase, &spans);
            if (!spans.empty() && spans[0].wildcard == 0)
                found.entry = static_cast<int>(i);
        }
    });
    if (found.entry < 0 || !TestHooks::ScrollListToEntry(IDC_PHRASE_LIST, found.entry))
        return TemplateEntry{};
    TestHooks::RunOnUiThread([&] {
        CListBox* list = ProgramTest::Browser()->GetPane().GetList();
        const CPhrase* phrase = ProgramTest::Browser()->GetPane().GetView().PhraseAt(found.entry);
        std::vector<WildCardSpan> spans;
        const String text = ExpandTemplateText(*phrase, &spans);
        found.left = list->GetTextExtent(text.Left(spans[0].first)).cx;
        found.right = list->GetTextExtent(text.Left(spans[0].first + spans[0].length)).cx;
        list->GetItemRect(found.entry, found.item);
        found.before = ProgramTest::Text(text);
    });
    return found;
}

TEST_F(FavoritesSearchTest, PickerOverABracketedWordChangesTheTranslation)
{
    RunProgram([&] {
        TapPicture({205, 55});   // Food holds templates ("I would like [coffee], please.")
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_PHRASE_BROWSER));
        TemplateEntry t = FindTemplateEntry();
        if (t.entry < 0) {
            ASSERT_TRUE(TestHooks::TapToolbarButton(ID_SEARCH));
            Search("$W1", false);
            ASSERT_TRUE(TestHooks::WaitForDialog(IDD_PHRASE_BROWSER));
            t = FindTemplateEntry();
        }
        ASSERT_GE(t.entry, 0) << "no template phrase to pick a value in";
        const int y = (t.item.top + t.item.bottom) / 2;

        // Outside the word: the entry is selected, no picker.
        ASSERT_TRUE(TestHooks::TapControlAt(IDC_PHRASE_LIST, {1, y}));
        EXPECT_EQ(t.entry, TestHooks::GetListSelection(IDC_PHRASE_LIST));
        EXPECT_FALSE(TestHooks::IsDropDownOpen());
        const CPhrase* before = ShownTranslation();

        // On the word: the picker opens over it, just below the entry's top.
        ASSERT_TRUE(TestHooks::TapControlAt(IDC_PHRASE_LIST, {(t.left + t.right) / 2, y}));
        ASSERT_TRUE(TestHooks::IsDropDownOpen());
        Rect picker;
        TestHooks::RunOnUiThread([&] {
            CComboBox* combo = Browser()->GetPane().GetListBox().GetPicker();
            ASSERT_NE(nullptr, combo);
            EXPECT_EQ(IDC_VALUE_PICKER, combo->GetDlgCtrlID());
            picker = combo->GetWindowRect();
            Browser()->GetPane().GetList()->ScreenToClient(picker);
        });
        EXPECT_EQ(t.left + 3, picker.left);
        EXPECT_EQ(t.item.top - 3, picker.top);
        SaveScreenshot("picker-portrait");

        ASSERT_TRUE(TestHooks::ChooseOpenDropDownEntry(1));
        EXPECT_FALSE(TestHooks::IsDropDownOpen());
        const std::string after = Text(TestHooks::GetListEntries(IDC_PHRASE_LIST)[t.entry]);
        EXPECT_NE(t.before, after);
        EXPECT_EQ(t.entry, TestHooks::GetListSelection(IDC_PHRASE_LIST));

        const CPhrase* translation = ShownTranslation();
        int concrete = -2;
        std::vector<int> clips;
        TestHooks::RunOnUiThread([&] {
            const CPhrase* source = Browser()->GetPane().GetSelectedPhrase();
            concrete = source->GetConcreteId();
            if (translation)
                clips.assign(translation->clips.GetData(), translation->clips.GetData() + translation->GetClipCount());
        });
        ASSERT_NE(nullptr, translation);
        EXPECT_NE(before, translation);
        EXPECT_EQ(concrete, translation->id);

        ASSERT_TRUE(TestHooks::TapControl(EditionUnderTest().translationFrameId));
        EXPECT_FALSE(clips.empty());
        EXPECT_EQ(1u, Wave().Buffers().size());
    });
}

// Where a template entry's bracketed words are drawn in the list (client pixels, scroll
// included), and what each word's picker offers.
struct DrawnWords {
    int clientWidth = 0;
    int y = 0;
    std::vector<std::pair<int, int>> words;            // left and right of each "[word]"
    std::vector<std::vector<std::string>> values;      // each word's values
};

DrawnWords DrawnWordsOf(int entry)
{
    DrawnWords drawn;
    TestHooks::RunOnUiThread([&] {
        CListBox* list = ProgramTest::Browser()->GetPane().GetList();
        const CPhrase* phrase = ProgramTest::Browser()->GetPane().GetView().PhraseAt(entry);
        Rect item;
        if (!list || !phrase || !list->GetItemRect(entry, item))
            return;
        drawn.clientWidth = list->GetClientRect().Width();
        drawn.y = (item.top + item.bottom) / 2;
        std::vector<WildCardSpan> spans;
        const String text = ExpandTemplateText(*phrase, &spans);
        for (const WildCardSpan& span : spans) {
            // The item's rectangle moves left as the list scrolls; the text starts at its left.
            drawn.words.push_back({item.left + list->GetTextExtent(text.Left(span.first)).cx,
                                   item.left + list->GetTextExtent(text.Left(span.first + span.length)).cx});
            std::vector<std::string> values;
            const CWildCard* wildcard = phrase->GetWildCardAt(span.wildcard);
            for (int v = 0; v < wildcard->GetValueCount(); ++v)
                values.push_back(ProgramTest::Text(wildcard->GetValueAt(v)));
            drawn.values.push_back(values);
        }
    });
    return drawn;
}

// In a list scrolled sideways the picker opens on the word drawn under the tap: Lodging, "All",
// "I'd like a [single] room for [one night].", scrolled by taps on the list's horizontal bar.
TEST_F(FavoritesSearchTest, PickerInAListScrolledSidewaysOpensOnTheWordTapped)
{
    RunProgram([&] {
        TapPicture({75, 108});   // Lodging
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_PHRASE_BROWSER));
        const std::vector<std::string> entries = Texts(TestHooks::GetListEntries(IDC_PHRASE_LIST));
        const auto found = std::find(entries.begin(), entries.end(), "I'd like a [single] room for [one night].");
        ASSERT_NE(found, entries.end());
        const int entry = static_cast<int>(found - entries.begin());
        TapListEntry(IDC_PHRASE_LIST, entry);   // at its left edge, on "I'd": no picker
        ASSERT_EQ(entry, TestHooks::GetListSelection(IDC_PHRASE_LIST));
        ASSERT_FALSE(TestHooks::IsDropDownOpen());

        // Scrolled a line at a time until the text has moved by a good part of a word.
        const int startLeft = DrawnWordsOf(entry).words.at(0).first;
        DrawnWords drawn = DrawnWordsOf(entry);
        for (int tap = 0; tap < 40 && startLeft - drawn.words[0].first < 20; ++tap) {
            ASSERT_TRUE(TestHooks::TapScrollBar(IDC_PHRASE_LIST, TestHooks::ScrollBar::Horizontal,
                                                TestHooks::ScrollPart::LineForward));
            drawn = DrawnWordsOf(entry);
        }
        ASSERT_GE(startLeft - drawn.words[0].first, 20) << "the list did not scroll sideways";
        ASSERT_EQ(2u, drawn.words.size());

        for (int word = 0; word < 2; ++word) {
            SCOPED_TRACE("word " + std::to_string(word));
            drawn = DrawnWordsOf(entry);
            const auto [left, right] = drawn.words[word];
            ASSERT_GE(left, 0);
            ASSERT_LE(right, drawn.clientWidth) << "the word is not in view";
            ASSERT_TRUE(TestHooks::TapControlAt(IDC_PHRASE_LIST, {(left + right) / 2, drawn.y}));
            ASSERT_TRUE(TestHooks::IsDropDownOpen()) << "no picker opened";
            EXPECT_EQ(drawn.values[word], Texts(TestHooks::GetListEntries(IDC_VALUE_PICKER)));
            TestHooks::PressKey(TestHooks::Key::Escape);
            EXPECT_FALSE(TestHooks::IsDropDownOpen());
            ASSERT_EQ(IDD_PHRASE_BROWSER, TestHooks::GetActiveDialogTemplate());
        }
    });
}

} // namespace
} // namespace editiontest
