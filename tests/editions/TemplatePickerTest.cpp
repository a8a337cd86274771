// The word picker of a template phrase in each program, used as a traveller uses it: Food, sub
// category "At restaurant", a tap on "[one]" in "A table for [one], please.", then "three" chosen
// with a tap on it in the dropped list, or with Down Down Return. The entry, the translation and
// the phonetic line follow the chosen word, and the keyboard focus stays in the phrase list.

#include "tests/editions/ProgramRun.h"

#include "phrasebook/CategoryView.h"
#include "phrasebook/Phrase.h"
#include "phrasebook/PhraseBook.h"
#include "phrasebook/TemplateText.h"
#include "platform/ui/Controls.h"
#include "script/PhoneticLine.h"
#include "shell/app/PhraseBrowserDialog.h"
#include "shell/app/ShellEdition.h"
#include "shell/app/ShellIds.h"
#include "tests/editions/EditionUnderTest.h"

#include <algorithm>

namespace editiontest {
namespace {

using TemplatePickerTest = ProgramTest;

enum class Choice { TapOnTheWord, DownDownReturn };

TEST_F(TemplatePickerTest, TheChosenWordIsAppliedToTheEntryTheTranslationAndThePhoneticLine)
{
    const ShellEdition& edition = EditionUnderTest();
    for (Choice choice : {Choice::TapOnTheWord, Choice::DownDownReturn}) {
        SCOPED_TRACE(choice == Choice::TapOnTheWord ? "chosen with a tap" : "chosen with Down Down Return");
        RunProgram([&] {
            const int entry = OpenTableForOne();
            ASSERT_GE(entry, 0);
            ASSERT_EQ(entry, TestHooks::GetListSelection(IDC_PHRASE_LIST));

            ASSERT_TRUE(TestHooks::TapControlAt(IDC_PHRASE_LIST, FirstWordPoint(entry)));
            ASSERT_TRUE(TestHooks::IsDropDownOpen());
            const int three = IndexOf(Texts(TestHooks::GetListEntries(IDC_VALUE_PICKER)), "three");
            ASSERT_EQ(2, three) << "the picker offers one, two, three, ... in this order";
            if (choice == Choice::TapOnTheWord) {
                ASSERT_TRUE(TestHooks::ChooseOpenDropDownEntry(three));
            } else {
                TestHooks::PressKey(TestHooks::Key::Down);
                TestHooks::PressKey(TestHooks::Key::Down);
                TestHooks::PressKey(TestHooks::Key::Return);
            }
            EXPECT_FALSE(TestHooks::IsDropDownOpen());

            EXPECT_EQ("A table for [three], please.", Text(TestHooks::GetListEntries(IDC_PHRASE_LIST)[entry]));
            EXPECT_EQ(entry, TestHooks::GetListSelection(IDC_PHRASE_LIST));
            EXPECT_EQ(IDC_PHRASE_LIST, TestHooks::GetFocusedControl());
            int concrete = -1, shown = -2;
            String phonetic, expectedPhonetic;
            TestHooks::RunOnUiThread([&] {
                PhrasePane& pane = Browser()->GetPane();
                concrete = pane.GetSelectedPhrase()->GetConcreteId();
                const CPhrase* translation = pane.GetTranslationBox().GetTranslation();
                if (!translation)
                    return;
                shown = translation->id;
                phonetic = pane.GetPhoneticBox().GetLine();
                BuildPhoneticLine(*edition.profile, translation, GetKanaPhraseBook(), expectedPhonetic);
            });
            EXPECT_EQ(concrete, shown) << "the translation of the concrete phrase for 'three'";
            EXPECT_EQ(Text(expectedPhonetic), Text(phonetic));
            if (choice == Choice::TapOnTheWord)
                SaveScreenshot("picker-applied");
        });
    }
}

} // namespace
} // namespace editiontest
