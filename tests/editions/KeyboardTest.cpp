// The program from the keyboard alone, with real key presses: main screen -> Food (arrows, Enter)
// -> sub category "At restaurant" -> "A table for [one], please." -> the word picker -> "two" ->
// speak -> the toggle flipped (where there is one) -> add to favorites -> search for "taxi" ->
// back to the main screen with Escape -> Ctrl+Q, the favorite kept. Then what a screen reader
// reads: every control of the browser named with a role, the translation and phonetic line of
// the selected phrase as shown, the eleven categories of the main screen; and every screen left
// with Escape.

#include "tests/editions/ProgramRun.h"

#include "phrasebook/CategoryView.h"
#include "phrasebook/Phrase.h"
#include "phrasebook/PhraseBook.h"
#include "script/EditionProfile.h"
#include "script/G2bTable.h"
#include "shell/app/CategoryTapTable.h"
#include "shell/app/PhraseBrowserDialog.h"
#include "shell/app/ShellEdition.h"
#include "shell/app/ShellIds.h"
#include "tests/editions/EditionUnderTest.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace editiontest {
namespace {

using KeyboardTest = ProgramTest;
using TestHooks::Key;

// Presses Tab until the control has the focus; false after a round of every control.
bool TabTo(int controlId)
{
    for (int i = 0; i < 16 && TestHooks::GetFocusedControl() != controlId; ++i)
        TestHooks::PressKey(Key::Tab);
    return TestHooks::GetFocusedControl() == controlId;
}

bool WaitUntilNoScreen()
{
    for (int i = 0; i < 100; ++i) {
        if (TestHooks::GetRunningDialogs().empty())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// Opens the category at tap-table index `icon` of the portrait main screen with the arrow keys
// from the first icon and Enter.
void OpenCategoryByKeys(int rightPresses, int downPresses)
{
    ASSERT_EQ(IDC_CATEGORY_PICTURE, TestHooks::GetFocusedControl()) << "the main screen opens on its picture";
    for (int i = 0; i < rightPresses; ++i)
        TestHooks::PressKey(Key::Right);
    for (int i = 0; i < downPresses; ++i)
        TestHooks::PressKey(Key::Down);
    TestHooks::PressKey(Key::Return);
    ASSERT_TRUE(TestHooks::WaitForDialog(IDD_PHRASE_BROWSER));
}

TEST_F(KeyboardTest, TheTravellersRoadWithoutAMouse)
{
    const ShellEdition& edition = EditionUnderTest();
    const bool hasToggle = edition.profile->hasScriptToggle;
    int concreteTwo = -1;
    RunProgram([&] {
        // Food is the third icon of the first row: Right, Right.
        OpenCategoryByKeys(2, 0);
        EXPECT_EQ(std::string("Food \u2013 ") + Text(edition.mainScreenTitle), Text(TestHooks::GetScreenTitle()));
        ASSERT_EQ(IDC_PHRASE_LIST, TestHooks::GetFocusedControl()) << "the browser opens on its phrase list";

        // The sub category box is before the list; Down on it moves to the next sub category.
        const int restaurant = IndexOf(Texts(TestHooks::GetListEntries(IDC_SUB_CATEGORY)), "At restaurant");
        ASSERT_GT(restaurant, 0);
        TestHooks::PressKey(Key::Tab, TestHooks::ShiftModifier);
        ASSERT_EQ(IDC_SUB_CATEGORY, TestHooks::GetFocusedControl());
        for (int i = 0; i < restaurant; ++i)
            TestHooks::PressKey(Key::Down);
        ASSERT_EQ(restaurant, TestHooks::GetListSelection(IDC_SUB_CATEGORY));
        TestHooks::PressKey(Key::Tab);
        ASSERT_EQ(IDC_PHRASE_LIST, TestHooks::GetFocusedControl());

        const int entry = IndexOf(Texts(TestHooks::GetListEntries(IDC_PHRASE_LIST)), "A table for [one], please.");
        ASSERT_GE(entry, 0);
        ASSERT_EQ(0, TestHooks::GetListSelection(IDC_PHRASE_LIST));
        for (int i = 0; i < entry; ++i)
            TestHooks::PressKey(Key::Down);
        ASSERT_EQ(entry, TestHooks::GetListSelection(IDC_PHRASE_LIST));

        // F4 opens the picker on the bracketed word; Down and Return choose "two".
        TestHooks::PressKey(Key::F4);
        ASSERT_TRUE(TestHooks::IsDropDownOpen());
        ASSERT_EQ(1, IndexOf(Texts(TestHooks::GetListEntries(IDC_VALUE_PICKER)), "two"));
        TestHooks::PressKey(Key::Down);
        TestHooks::PressKey(Key::Return);
        EXPECT_FALSE(TestHooks::IsDropDownOpen());
        EXPECT_EQ("A table for [two], please.", Text(TestHooks::GetListEntries(IDC_PHRASE_LIST)[entry]));
        EXPECT_EQ(IDC_PHRASE_LIST, TestHooks::GetFocusedControl());
        int shown = -2;
        TestHooks::RunOnUiThread([&] {
            PhrasePane& pane = Browser()->GetPane();
            concreteTwo = pane.GetSelectedPhrase()->GetConcreteId();
            const CPhrase* translation = pane.GetTranslationBox().GetTranslation();
            shown = translation ? translation->id : -1;
        });
        ASSERT_GE(concreteTwo, 0);
        EXPECT_EQ(concreteTwo, shown) << "the translation follows the chosen word";

        // Space on the list speaks the phrase, as a tap on the speaker does.
        const size_t before = Wave().Buffers().size();
        TestHooks::PressKey(Key::Space);
        ASSERT_EQ(before + 1, Wave().Buffers().size());
        EXPECT_GT(Wave().Buffers().back().size(), 1000u);
        // So does Enter on the translation box, which takes the focus.
        ASSERT_TRUE(TabTo(IDC_TRANSLATION_BOX));
        TestHooks::PressKey(Key::Return);
        ASSERT_EQ(before + 2, Wave().Buffers().size());
        EXPECT_EQ(Wave().Buffers()[before], Wave().Buffers().back());
        ASSERT_TRUE(TabTo(IDC_PHRASE_LIST));

        if (hasToggle) {
            char16_t sampleBefore = 0, sampleAfter = 0;
            TestHooks::RunOnUiThread([&] { sampleBefore = Browser()->GetPane().GetScriptToggle().GetSampleCode(); });
            ASSERT_TRUE(TabTo(IDC_SCRIPT_TOGGLE));
            TestHooks::PressKey(Key::Space);
            TestHooks::RunOnUiThread([&] { sampleAfter = Browser()->GetPane().GetScriptToggle().GetSampleCode(); });
            EXPECT_EQ(edition.profile->toggleSamples.flagOne, sampleBefore);
            EXPECT_EQ(edition.profile->toggleSamples.flagZero, sampleAfter);
            ASSERT_TRUE(TabTo(IDC_PHRASE_LIST));
        }

        // Ctrl+D stores the favorite (its message box is answered OK).
        TestHooks::PressCharKey(u'd', TestHooks::ControlModifier);
        EXPECT_EQ((std::vector<std::string>{"This phrase has been added to your favorites category."}), TakeMessages());
        EXPECT_EQ(IDC_PHRASE_LIST, TestHooks::GetFocusedControl()) << "the focus comes back after the box";

        // Ctrl+F, "taxi", Enter: the search result opens.
        TestHooks::PressCharKey(u'f', TestHooks::ControlModifier);
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_SEARCH));
        EXPECT_EQ(IDC_SEARCH_TEXT, TestHooks::GetFocusedControl()) << "the search opens on its field";
        TestHooks::TypeKeys(u"taxi");
        TestHooks::PressKey(Key::Return);
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_PHRASE_BROWSER));
        EXPECT_EQ(std::string("Search Result \u2013 ") + Text(edition.mainScreenTitle),
                  Text(TestHooks::GetScreenTitle()));
        EXPECT_FALSE(TestHooks::GetListEntries(IDC_PHRASE_LIST).empty());

        // Escape leaves the result, then the Food browser, back to the main screen.
        TestHooks::PressKey(Key::Escape);
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_PHRASE_BROWSER));
        EXPECT_EQ(std::string("Food \u2013 ") + Text(edition.mainScreenTitle), Text(TestHooks::GetScreenTitle()));
        EXPECT_EQ(IDC_PHRASE_LIST, TestHooks::GetFocusedControl()) << "the focus comes back to the list";
        TestHooks::PressKey(Key::Escape);
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_MAIN_SCREEN));
        EXPECT_EQ(IDC_CATEGORY_PICTURE, TestHooks::GetFocusedControl());

        TestHooks::PressCharKey(u'q', TestHooks::ControlModifier);
        EXPECT_TRUE(WaitUntilNoScreen()) << "Ctrl+Q ends the program";
    });
    EXPECT_EQ(std::vector<int>{concreteTwo}, Folder().ReadFavorites());
}

// Ctrl+Q from a dialog three screens deep ends the program as well.
TEST_F(KeyboardTest, CtrlQEndsTheProgramFromAnyScreen)
{
    RunProgram([&] {
        OpenCategoryByKeys(0, 0);
        TestHooks::PressKey(Key::F1);
        ASSERT_TRUE(TestHooks::WaitForDialog(EditionUnderTest().helpDialog));
        TestHooks::PressCharKey(u'q', TestHooks::ControlModifier);
        EXPECT_TRUE(WaitUntilNoScreen());
    });
}

// Every screen is left with Escape, Cancel where it has one: the search ends without
// searching. Alt+Left goes back as well where there is a screen to go back to.
TEST_F(KeyboardTest, EveryScreenIsLeftWithEscape)
{
    const ShellEdition& edition = EditionUnderTest();
    RunProgram([&] {
        struct Road {
            const char* name;
            std::function<void()> open;
            int templateId;
        };
        const Road roads[] = {
            {"search", [] { TestHooks::PressCharKey(u'f', TestHooks::ControlModifier); }, IDD_SEARCH},
            {"help", [] { TestHooks::PressKey(Key::F1); }, edition.helpDialog},
            {"about", [] { TestHooks::ChooseMenuCommand(ID_ABOUT); }, IDD_ABOUT},
            {"tip", [] { TestHooks::PressCharKey(u't', TestHooks::ControlModifier); }, IDD_TIP},
            {"related", [] { TestHooks::PressCharKey(u'r', TestHooks::ControlModifier); }, IDD_RELATED},
        };
        // A phrase with a tip and related phrases: the first of "Basic" that has both.
        OpenCategoryByKeys(0, 0);
        int entry = -1;
        TestHooks::RunOnUiThread([&] {
            CCategoryView& view = Browser()->GetPane().GetView();
            for (unsigned i = 0; i < view.GetPhraseCount() && entry < 0; ++i) {
                const CPhrase* phrase = view.PhraseAt(i);
                const CPhrase* translation = phrase->atomic ? GetPhraseBook()->FindTranslation(phrase->id) : nullptr;
                if (translation && translation->HasTips() && phrase->HasRelated())
                    entry = static_cast<int>(i);
            }
        });
        ASSERT_GE(entry, 0) << "no phrase of Basic has both a tip and related phrases";
        for (int i = 0; i < entry; ++i)
            TestHooks::PressKey(Key::Down);
        for (const Road& road : roads) {
            SCOPED_TRACE(road.name);
            road.open();
            ASSERT_TRUE(TestHooks::WaitForDialog(road.templateId));
            TestHooks::PressKey(Key::Escape);
            ASSERT_TRUE(TestHooks::WaitForDialog(IDD_PHRASE_BROWSER));
            EXPECT_EQ(IDC_PHRASE_LIST, TestHooks::GetFocusedControl()) << "the focus comes back to the list";
        }
        // The related dialog opens on its list; Alt+Left leaves it too.
        TestHooks::PressCharKey(u'r', TestHooks::ControlModifier);
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_RELATED));
        EXPECT_EQ(IDC_PHRASE_LIST, TestHooks::GetFocusedControl());
        TestHooks::PressKey(Key::Left, TestHooks::AltModifier);
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_PHRASE_BROWSER));

        // A search typed and cancelled with Escape searches nothing.
        TestHooks::PressCharKey(u'f', TestHooks::ControlModifier);
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_SEARCH));
        TestHooks::TypeKeys(u"zzzz");
        TestHooks::PressKey(Key::Escape);
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_PHRASE_BROWSER));
        EXPECT_TRUE(TakeMessages().empty()) << "no \"didn't return any result\": nothing was searched";

        TestHooks::PressKey(Key::Left, TestHooks::AltModifier);
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_MAIN_SCREEN));
        TestHooks::PressKey(Key::Left, TestHooks::AltModifier);
        EXPECT_EQ(IDD_MAIN_SCREEN, TestHooks::GetActiveDialogTemplate()) << "Alt+Left does not leave the main screen";
        TestHooks::PressKey(Key::Escape);
        EXPECT_TRUE(WaitUntilNoScreen()) << "Escape leaves the main screen too, as its title-bar OK";
    });
}

// Items and keys of the command bar: F10 opens the first menu, the menus show the keys, and
// every tool button tells its command and key.
TEST_F(KeyboardTest, MenusOpenFromTheKeyboardAndButtonsTellTheirKeys)
{
    RunProgram([&] {
        OpenCategoryByKeys(0, 0);
        TestHooks::PressKey(Key::F10);
        EXPECT_TRUE(TestHooks::IsMenuOpen());
        TestHooks::PressKey(Key::Escape);
        EXPECT_FALSE(TestHooks::IsMenuOpen());
        EXPECT_EQ(IDD_PHRASE_BROWSER, TestHooks::GetActiveDialogTemplate()) << "Escape closed the menu only";
        EXPECT_EQ((std::vector<std::string>{"Add to favorites", "Search", "-", "Help", "About"}),
                  Texts(TestHooks::GetMenuItems({u"Tools"})));

        // A lone Alt opens the first menu as F10 does.
        TestHooks::PressKey(Key::Alt);
        EXPECT_TRUE(TestHooks::IsMenuOpen());
        TestHooks::PressKey(Key::Escape);
        EXPECT_FALSE(TestHooks::IsMenuOpen());

        // Alt+T opens Tools, S chooses Search.
        TestHooks::PressCharKey(u't', TestHooks::AltModifier);
        ASSERT_TRUE(TestHooks::IsMenuOpen());
        TestHooks::PressCharKey(u's');
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_SEARCH));
        TestHooks::PressKey(Key::Escape);
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_PHRASE_BROWSER));

        // The tool buttons (no control id of their own) are named by their command and tell the
        // key in their tip.
        std::vector<std::string> tips;
        for (const auto& [id, info] : TestHooks::GetDialogAccessibles())
            if (info.role == u"button" && id == 0)
                tips.push_back(Text(info.name) + " / " + Text(info.description));
        for (const char* tip : {"Add to favorites / Add to favorites (Ctrl+D)", "Search / Search (Ctrl+F)",
                                "Tip / Tip (Ctrl+T)", "Related phrases / Related phrases (Ctrl+R)"})
            EXPECT_EQ(1, std::count(tips.begin(), tips.end(), tip)) << tip << " among " << ::testing::PrintToString(tips);
    });
}

// A template with two bracketed words: F4 opens the picker on the first, Right moves it to the
// second and Left back, without changing either word; Escape closes it.
TEST_F(KeyboardTest, PickerMovesAlongTheWordsWithLeftAndRight)
{
    RunProgram([&] {
        OpenCategoryByKeys(0, 1);  // Lodging, below Basic
        const std::string phrase = "I'd like a [single] room for [one night].";
        const int entry = IndexOf(Texts(TestHooks::GetListEntries(IDC_PHRASE_LIST)), phrase);
        ASSERT_GE(entry, 0);
        for (int i = 0; i < entry; ++i)
            TestHooks::PressKey(Key::Down);
        ASSERT_EQ(entry, TestHooks::GetListSelection(IDC_PHRASE_LIST));

        TestHooks::PressKey(Key::Down, TestHooks::AltModifier);
        ASSERT_TRUE(TestHooks::IsDropDownOpen());
        const std::vector<std::string> first = Texts(TestHooks::GetListEntries(IDC_VALUE_PICKER));
        ASSERT_FALSE(first.empty());
        EXPECT_EQ("single", first.front());
        TestHooks::PressKey(Key::Right);
        ASSERT_TRUE(TestHooks::IsDropDownOpen());
        const std::vector<std::string> second = Texts(TestHooks::GetListEntries(IDC_VALUE_PICKER));
        ASSERT_FALSE(second.empty());
        EXPECT_EQ("one night", second.front());
        TestHooks::PressKey(Key::Right);  // no third word: the picker stays
        EXPECT_EQ(second, Texts(TestHooks::GetListEntries(IDC_VALUE_PICKER)));
        TestHooks::PressKey(Key::Left);
        EXPECT_EQ(first, Texts(TestHooks::GetListEntries(IDC_VALUE_PICKER)));
        EXPECT_EQ(phrase, Text(TestHooks::GetListEntries(IDC_PHRASE_LIST)[entry])) << "moving chose nothing";
        TestHooks::PressKey(Key::Escape);
        EXPECT_FALSE(TestHooks::IsDropDownOpen());
        EXPECT_EQ(IDD_PHRASE_BROWSER, TestHooks::GetActiveDialogTemplate()) << "Escape closed the picker only";
        EXPECT_EQ(IDC_PHRASE_LIST, TestHooks::GetFocusedControl());
    });
}

// Ctrl+D stores the phrase under the list's selection; in Favorites, Delete removes it again,
// while Delete elsewhere removes nothing.
TEST_F(KeyboardTest, FavoritesAreAddedAndDeletedWithKeys)
{
    int added = -1;
    RunProgram([&] {
        OpenCategoryByKeys(0, 0);  // Basic
        TestHooks::PressKey(Key::Down);
        TestHooks::RunOnUiThread([&] { added = Browser()->GetPane().GetSelectedPhrase()->id; });
        TestHooks::PressCharKey(u'd', TestHooks::ControlModifier);
        EXPECT_EQ(1u, TakeMessages().size());
        TestHooks::PressKey(Key::Delete);
        EXPECT_EQ(std::vector<int>{added}, Folder().ReadFavorites()) << "Delete outside Favorites";
        TestHooks::PressKey(Key::Escape);
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_MAIN_SCREEN));

        // Favorites is the last icon: End, then Enter.
        TestHooks::PressKey(Key::End);
        TestHooks::PressKey(Key::Return);
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_PHRASE_BROWSER));
        ASSERT_EQ(1u, TestHooks::GetListEntries(IDC_PHRASE_LIST).size());
        TestHooks::PressKey(Key::Delete);
        EXPECT_TRUE(TestHooks::GetListEntries(IDC_PHRASE_LIST).empty());
        EXPECT_TRUE(Folder().ReadFavorites().empty());
    });
}

std::string ExpectedShownText(const ShellEdition& edition, const CPhrase& translation, bool flagOne)
{
    String text = translation.name;
    if (!flagOne && edition.profile->translation == TranslationDrawing::JapaneseGlyphs) {
        if (const CPhrase* kana = GetKanaPhraseBook()->FindTranslation(translation.id))
            text = kana->name;
    }
    if (!flagOne && edition.profile->translation == TranslationDrawing::ChineseGlyphs) {
        for (int i = 0; i < text.GetLength(); ++i)
            if (const char16_t code = GetG2bTable()->ToTraditional(text[i]))
                text.SetAt(i, code);
    }
    return ProgramTest::Text(text);
}

// What a screen reader reads: the browser's controls named with their roles, the translation
// as shown (also after the toggle) and the phonetic line, the main screen's eleven categories.
TEST_F(KeyboardTest, ScreenReadersReadEveryControl)
{
    const ShellEdition& edition = EditionUnderTest();
    RunProgram([&] {
        // The main screen's picture: the eleven categories as buttons, by name, in tap order.
        const TestHooks::AccessibleInfo picture = TestHooks::GetAccessible(IDC_CATEGORY_PICTURE);
        EXPECT_EQ(u"Categories", picture.name);
        std::vector<std::string> categories;
        for (const TestHooks::AccessibleInfo& part : TestHooks::GetAccessibleChildren(IDC_CATEGORY_PICTURE)) {
            EXPECT_EQ(u"button", part.role);
            EXPECT_EQ(std::vector<std::string>{"Press"}, Texts(part.actions));
            categories.push_back(Text(part.name));
        }
        std::vector<std::string> expected;
        for (int i = 0; i < GetCategoryIconCount(); ++i)
            expected.push_back(Text(GetCategoryIconName(i)));
        EXPECT_EQ(11u, expected.size());
        EXPECT_EQ(expected, categories);
        EXPECT_EQ(Text(edition.mainScreenTitle), Text(TestHooks::GetScreenAccessible().name));

        // The ring's icon is the focused part, for the screen reader to say.
        TestHooks::PressKey(Key::Right);
        TestHooks::PressKey(Key::Right);
        const auto parts = TestHooks::GetAccessibleChildren(IDC_CATEGORY_PICTURE);
        ASSERT_EQ(11u, parts.size());
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(i == 2, parts[i].focused) << Text(parts[i].name);
        TestHooks::PressKey(Key::Return);
        ASSERT_TRUE(TestHooks::WaitForDialog(IDD_PHRASE_BROWSER));
        EXPECT_EQ(std::string("Food \u2013 ") + Text(edition.mainScreenTitle),
                  Text(TestHooks::GetScreenAccessible().name));
        // Every control a screen reader reaches has a name and a role.
        const auto controls = TestHooks::GetDialogAccessibles();
        EXPECT_GE(controls.size(), 8u);
        for (const auto& [id, info] : controls) {
            SCOPED_TRACE("control " + std::to_string(id) + " " + Text(info.role) + " " + Text(info.description));
            EXPECT_FALSE(info.name.IsEmpty());
            EXPECT_FALSE(info.role.IsEmpty());
        }
        // A combo box is named by the entry it shows and labelled by its static.
        const struct {
            int id;
            const char16_t* role;
            const char16_t* name;
        } named[] = {
            {IDC_PHRASE_LIST, u"list", u"Phrases"},
            {IDC_SUB_CATEGORY, u"combo box", u"All"},
            {IDC_TRANSLATION_BOX, u"static text", u"Translation"},
            {edition.translationFrameId, u"button", u"Speak"},
        };
        EXPECT_EQ("Sub Category:", Text(TestHooks::GetAccessible(IDC_SUB_CATEGORY).label));
        for (const auto& n : named) {
            const TestHooks::AccessibleInfo info = TestHooks::GetAccessible(n.id);
            EXPECT_TRUE(info.found) << n.id;
            EXPECT_EQ(Text(n.role), Text(info.role)) << n.id;
            EXPECT_EQ(Text(n.name), Text(info.name)) << n.id;
        }
        const std::vector<String> actions = TestHooks::GetAccessible(IDC_TRANSLATION_BOX).actions;
        EXPECT_EQ(1, std::count(actions.begin(), actions.end(), String(u"speak")));
        EXPECT_FALSE(TestHooks::GetControlToolTip(edition.translationFrameId).IsEmpty());

        // The translation and phonetic line of the selected phrase, as shown.
        const CPhrase* translation = nullptr;
        String phonetic;
        TestHooks::RunOnUiThread([&] {
            translation = Browser()->GetPane().GetSelectedTranslation();
            phonetic = Browser()->GetPane().GetPhoneticBox().GetLine();
        });
        ASSERT_NE(nullptr, translation);
        EXPECT_EQ(ExpectedShownText(edition, *translation, true), Text(TestHooks::GetAccessible(IDC_TRANSLATION_BOX).text));
        if (edition.profile->phonetic != PhoneticLine::None) {
            const TestHooks::AccessibleInfo line = TestHooks::GetAccessible(IDC_PHONETIC_LINE);
            EXPECT_EQ(u"static text", line.role);
            EXPECT_FALSE(phonetic.IsEmpty());
            EXPECT_EQ(Text(phonetic), Text(line.text));
        }
        if (edition.profile->hasScriptToggle) {
            const TestHooks::AccessibleInfo before = TestHooks::GetAccessible(IDC_SCRIPT_TOGGLE);
            EXPECT_EQ(u"button", before.role);
            EXPECT_FALSE(TestHooks::GetControlToolTip(IDC_SCRIPT_TOGGLE).IsEmpty());
            ASSERT_TRUE(TabTo(IDC_SCRIPT_TOGGLE));
            TestHooks::PressKey(Key::Space);
            EXPECT_NE(before.name, TestHooks::GetAccessible(IDC_SCRIPT_TOGGLE).name) << "the name follows the script";
            EXPECT_EQ(ExpectedShownText(edition, *translation, false),
                      Text(TestHooks::GetAccessible(IDC_TRANSLATION_BOX).text));
        }
    });
}

} // namespace
} // namespace editiontest
