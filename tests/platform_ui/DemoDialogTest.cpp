// The demonstration dialog driven through the test hooks alone: taps, combo choices, menu
// commands, toolbar buttons, custom painting, message boxes, resizing and data exchange.

#include "tests/platform_ui/DemoDialog.h"

#include "platform/testhooks/TestHooks.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Screen.h"

#include <gtest/gtest.h>

using namespace TestHooks;

namespace {

// Each test gets a fresh platform, the demo resources and a 240 by 320 screen before its dialog
// runs. The dialog is a member, so tests can read its recorded members after Run has returned.
class DemoDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The platform is started first, and resources are cleared before the demo's are
        // registered, so every test begins from the same resource set.
        StartPlatform();
        ClearResources();
        RegisterDemoResources();
        ResizeScreen(240, 320);
        // The result is thrown away to empty the record of shown message boxes.
        // MessageBoxIsAnsweredInAdvanceAndRecorded can then expect exactly its own two boxes.
        TakeShownMessageBoxes();
    }

    // Runs the demo dialog under script; returns DoModal's result.
    int Run(const std::function<void()>& script)
    {
        // The first lambda runs the modal loop and gives Run its return value. The second lambda
        // is the script. If the dialog never appears, the ASSERT returns from that lambda only, so
        // the script body is skipped.
        return RunWithScript([this] { return dialog.DoModal(); },
                             [&script] {
                                 ASSERT_TRUE(WaitForDialog(kDemoDialog));
                                 script();
                             });
    }

    // The screen point of the middle of list entry index.
    Point ListEntryPoint(int index)
    {
        Rect item;
        // Item rectangles are read on the UI thread, in the list's client coordinates.
        RunOnUiThread([&] { dialog.GetControl<CListBox>(kDemoList)->GetItemRect(index, item); });
        // The point is 5 pixels in from the item's left edge, at half its height. An item with top
        // 20 and height 16 gives client y 28, which is then converted to screen coordinates.
        return ControlClientToScreen(kDemoList, Point{item.left + 5, item.top + item.Height() / 2});
    }

    CDemoDialog dialog;
};

TEST_F(DemoDialogTest, ShowsItsTitleAndControlsFromTheTemplate)
{
    Run([&] {
        EXPECT_EQ(GetScreenTitle(), String(u"Demo"));
        EXPECT_EQ(GetControlText(kDemoLabel), String(u"Demo label:"));
        // The template's list holds four entries; only their count is checked.
        EXPECT_EQ(GetListEntries(kDemoList).size(), 4u);
        EXPECT_EQ(GetListEntries(kDemoCombo), (std::vector<String>{u"All", u"Greetings", u"Weather"}));
        // Index 0 is "All". In the list, -1 means no entry is selected.
        EXPECT_EQ(GetListSelection(kDemoCombo), 0);
        EXPECT_EQ(GetListSelection(kDemoList), -1);
        EXPECT_FALSE(IsControlEnabled(kDemoDisabledButton));
        EXPECT_TRUE(IsControlEnabled(kDemoHelloButton));
        // A true initialisation result let the framework focus the first control that takes it.
        EXPECT_EQ(GetFocusedControl(), kDemoCombo);
        // Data exchange on open filled the edit and the check box from the members.
        EXPECT_EQ(GetControlText(kDemoEdit), String(u"start"));
    });
}

TEST_F(DemoDialogTest, TapsSelectListEntriesAndEachUserChangeNotifiesOnce)
{
    Run([&] {
        Tap(ListEntryPoint(3)); // (entry 2 would open the demo's picker)
        EXPECT_EQ(GetListSelection(kDemoList), 3);
        Tap(ListEntryPoint(0));
        EXPECT_EQ(GetListSelection(kDemoList), 0);
        // The dialog's recorded members are read and changed on the UI thread.
        RunOnUiThread([&] {
            // Two taps give two notifications, and each one carries the list's id.
            EXPECT_EQ(dialog.selChanges, (std::vector<int>{kDemoList, kDemoList}));
            // A selection the program makes is not a user's change: no notification.
            dialog.GetControl<CListBox>(kDemoList)->SetCurSel(1);
            EXPECT_EQ(dialog.selChanges.size(), 2u);
        });
        EXPECT_EQ(GetListSelection(kDemoList), 1);
    });
}

TEST_F(DemoDialogTest, PickerMadeAtRunTimeOverTheListDropsDownAndReportsTheChoice)
{
    Run([&] {
        Tap(ListEntryPoint(1)); // no picker for this entry
        EXPECT_FALSE(HasControl(kDemoPicker));
        Tap(ListEntryPoint(2));
        ASSERT_TRUE(HasControl(kDemoPicker));
        // The second tap, on entry 2, both creates the picker and opens its drop-down.
        EXPECT_TRUE(IsDropDownOpen());
        EXPECT_EQ(GetListEntries(kDemoPicker), (std::vector<String>{u"train", u"bus", u"taxi"}));
        Rect list = GetControlScreenRect(kDemoList);
        Rect picker = GetControlScreenRect(kDemoPicker);
        Point origin = ControlClientToScreen(kDemoList, Point{0, 0});
        RunOnUiThread([&] {
            // The picker's screen position is the list's client origin plus pickerRect, so
            // pickerRect is in the list's client coordinates.
            EXPECT_EQ(picker.left, origin.x + dialog.pickerRect.left);
            EXPECT_EQ(picker.top, origin.y + dialog.pickerRect.top);
            EXPECT_EQ(picker.Width(), dialog.pickerRect.Width());
            // Both taps reached the list's own pen-down recording, including the one that made the
            // picker.
            ASSERT_EQ(dialog.listPenDowns.size(), 2u);
        });
        EXPECT_GE(picker.top, list.top);

        // Entry 2 is "taxi". Choosing it closes the drop-down, and a second choice then fails.
        ASSERT_TRUE(ChooseOpenDropDownEntry(2));
        EXPECT_FALSE(IsDropDownOpen());
        EXPECT_FALSE(ChooseOpenDropDownEntry(0)); // nothing is open any more
        // The close-up came first and the picker went away in it; nothing reached it after.
        RunOnUiThread([&] { EXPECT_EQ(dialog.pickerChoices, (std::vector<int>{2})); });
        EXPECT_FALSE(HasControl(kDemoPicker));
        // The list keeps entry 2, the one tapped to open the picker; the picker's choice does not
        // change it.
        EXPECT_EQ(GetListSelection(kDemoList), 2);
    });
}

TEST_F(DemoDialogTest, TapOutsideAnOpenDropDownClosesItAndReachesNothingElse)
{
    Run([&] {
        Tap(ListEntryPoint(2));
        ASSERT_TRUE(IsDropDownOpen());
        // This tap lands on list entry 0 while the drop-down is open. It only closes the
        // drop-down: listPenDowns stays at one, and the selection stays at 2.
        Tap(ListEntryPoint(0));
        EXPECT_FALSE(IsDropDownOpen());
        RunOnUiThread([&] {
            EXPECT_EQ(dialog.pickerChoices, (std::vector<int>{0})); // closed up on its first value
            EXPECT_EQ(dialog.listPenDowns.size(), 1u);
        });
        EXPECT_EQ(GetListSelection(kDemoList), 2);
        EXPECT_FALSE(HasControl(kDemoPicker));
    });
}

TEST_F(DemoDialogTest, PostedNotificationArrivesAfterTheHookReturns)
{
    Run([&] {
        RunOnUiThread([&] {
            // Posting queues the notification. It is not delivered while this UI-thread call is
            // still running.
            dialog.PostNotification(kDemoList, Notification::SelChange);
            EXPECT_TRUE(dialog.selChanges.empty());
        });
        // The next call to the UI thread sees the queued notification delivered, exactly once.
        RunOnUiThread([&] { EXPECT_EQ(dialog.selChanges, (std::vector<int>{kDemoList})); });
    });
}

TEST_F(DemoDialogTest, ComboChoicesNotifyWhetherChosenByHookOrFromTheTappedList)
{
    Run([&] {
        // Choosing through the hook selects entry 2 and leaves the combo closed.
        ASSERT_TRUE(ChooseComboEntry(kDemoCombo, 2));
        EXPECT_EQ(GetListSelection(kDemoCombo), 2);
        EXPECT_FALSE(IsComboDropped(kDemoCombo));

        // Tapping the combo opens its list as the open drop-down, which the same chooser used for
        // the picker can pick from.
        ASSERT_TRUE(TapControl(kDemoCombo));
        EXPECT_TRUE(IsComboDropped(kDemoCombo));
        ASSERT_TRUE(ChooseOpenDropDownEntry(1));
        EXPECT_FALSE(IsDropDownOpen());
        EXPECT_EQ(GetListSelection(kDemoCombo), 1);
        EXPECT_FALSE(ChooseComboEntry(kDemoCombo, 3)); // past the end
        // Each successful choice notified once. The failed choice of index 3, with only three
        // entries, added nothing.
        RunOnUiThread([&] { EXPECT_EQ(dialog.selChanges, (std::vector<int>{kDemoCombo, kDemoCombo})); });
    });
}

TEST_F(DemoDialogTest, MenusHaveTheResourceShape)
{
    Run([&] {
        EXPECT_EQ(GetMenuBarButtons(), (std::vector<String>{u"Category", u"Tools"}));
        // "-" stands for a separator. A path of two names reaches the nested popup.
        EXPECT_EQ(GetMenuItems({u"Category"}), (std::vector<String>{u"Basic", u"-", u"Favorites"}));
        EXPECT_EQ(GetMenuItems({u"Category", u"Basic"}), (std::vector<String>{u"All", u"Greetings"}));
        EXPECT_EQ(GetMenuItems({u"Tools"}), (std::vector<String>{u"Search", u"-", u"Other bar"}));
    });
}

TEST_F(DemoDialogTest, MenuCommandsAndEnabledButtonsReachTheirHandlersDisabledOnesDoNot)
{
    Run([&] {
        EXPECT_TRUE(ChooseMenuCommand(kCmdGreetings));   // in a nested popup
        EXPECT_TRUE(TapToolbarButton(kCmdRed));
        EXPECT_FALSE(IsCommandEnabled(kCmdGreen));        // disabled by the program
        EXPECT_TRUE(TapToolbarButton(kCmdGreen));
        EXPECT_FALSE(IsCommandEnabled(kCmdBlue));         // the state query: no selection yet
        EXPECT_TRUE(TapToolbarButton(kCmdBlue));
        EXPECT_TRUE(TapControl(kDemoDisabledButton));
        // Green, Blue and the disabled button were tapped but never reached OnCommand, so only
        // Greetings and Red are recorded.
        RunOnUiThread([&] { EXPECT_EQ(dialog.commands, (std::vector<int>{kCmdGreetings, kCmdRed})); });

        // Selecting list entry 1 makes Blue's state query enable it.
        Tap(ListEntryPoint(1));
        EXPECT_TRUE(IsCommandEnabled(kCmdBlue));
        EXPECT_TRUE(TapToolbarButton(kCmdBlue));
        RunOnUiThread([&] { EXPECT_EQ(dialog.commands.back(), kCmdBlue); });
    });
}

TEST_F(DemoDialogTest, TappedMenusOpenSubMenusAndChooseCommands)
{
    Run([&] {
        ASSERT_TRUE(TapMenuBarButton(u"Category"));
        ASSERT_TRUE(IsMenuOpen());
        ASSERT_TRUE(TapOpenMenuItem(u"Basic"));
        ASSERT_TRUE(TapOpenMenuItem(u"All"));
        EXPECT_FALSE(IsMenuOpen());
        RunOnUiThread([&] { EXPECT_EQ(dialog.commands, (std::vector<int>{kCmdAll})); });

        ASSERT_TRUE(TapMenuBarButton(u"Tools"));
        // The Tools menu stays open after the failed item tap, so the next tap can close it.
        EXPECT_FALSE(TapOpenMenuItem(u"All")); // not in this menu
        // (5, 5) is a screen point outside the open menu.
        Tap(Point{5, 5});                      // outside: the menu closes, nothing is chosen
        EXPECT_FALSE(IsMenuOpen());
        RunOnUiThread([&] { EXPECT_EQ(dialog.commands.size(), 1u); });
    });
}

TEST_F(DemoDialogTest, BringingTheOtherBarToFrontSwapsMenusAndButtons)
{
    Run([&] {
        EXPECT_TRUE(HasCommand(kCmdRed));
        EXPECT_FALSE(HasCommand(kCmdOrange));
        // After the switch, only Tools is on the bar. Red leaves the commands and Orange joins
        // them.
        EXPECT_TRUE(ChooseMenuCommand(kCmdSwitchBar));
        EXPECT_EQ(GetMenuBarButtons(), (std::vector<String>{u"Tools"}));
        EXPECT_FALSE(HasCommand(kCmdRed));
        EXPECT_FALSE(ChooseMenuCommand(kCmdGreetings)); // not on the bar in front
        EXPECT_TRUE(TapToolbarButton(kCmdOrange));
        EXPECT_TRUE(ChooseMenuCommand(kCmdDelete));
        RunOnUiThread([&] {
            EXPECT_EQ(dialog.commands, (std::vector<int>{kCmdSwitchBar, kCmdOrange, kCmdDelete}));
        });
    });
}

TEST_F(DemoDialogTest, CustomControlGetsPenAtItsClientPointAndItsPixelsShowThere)
{
    Run([&] {
        // The tap point is in the canvas's client coordinates; pen down and pen up both arrive
        // there unchanged.
        ASSERT_TRUE(TapControlAt(kDemoCanvas, Point{10, 7}));
        RunOnUiThread([&] {
            EXPECT_EQ(dialog.canvas.penDowns, (std::vector<Point>{{10, 7}}));
            EXPECT_EQ(dialog.canvas.penUps, (std::vector<Point>{{10, 7}}));
        });
        Point mark = ControlClientToScreen(kDemoCanvas, Point{10, 7});
        Point away = ControlClientToScreen(kDemoCanvas, Point{20, 7});
        Point edge = ControlClientToScreen(kDemoCanvas, Point{0, 0});
        ScreenImage screen = CaptureScreen();
        // The blue mark covers the tap point and the pixel diagonally below it. Two pixels to the
        // right, and at x 20, the yellow fill shows.
        EXPECT_EQ(screen.At(mark.x, mark.y), ColorBlue);
        EXPECT_EQ(screen.At(mark.x + 1, mark.y + 1), ColorBlue);
        EXPECT_EQ(screen.At(mark.x + 2, mark.y), ColorYellow);
        EXPECT_EQ(screen.At(away.x, away.y), ColorYellow);
        EXPECT_EQ(screen.At(edge.x, edge.y), ColorWhite); // the white pen's outline
        // The client area is inside the sunken edge.
        Rect window = GetControlScreenRect(kDemoCanvas);
        // The client origin is one pixel in from the window rectangle on each axis.
        EXPECT_EQ(edge.x, window.left + 1);
        EXPECT_EQ(edge.y, window.top + 1);
    });
}

TEST_F(DemoDialogTest, TapsOnAPictureGoThroughToTheDialog)
{
    Run([&] {
        Point inside = ControlClientToScreen(kDemoPicture, Point{3, 4});
        Rect client;
        // The picture's window rectangle is read on the UI thread, for comparison with the point
        // the dialog records.
        RunOnUiThread([&] { client = dialog.GetControl<CStatic>(kDemoPicture)->GetWindowRect(); });
        Tap(inside);
        RunOnUiThread([&] {
            ASSERT_EQ(dialog.dialogPenDowns.size(), 1u);
            // The dialog receives the tap, not the picture. The point is the rectangle's corner
            // plus the client offset (3, 4).
            EXPECT_EQ(dialog.dialogPenDowns[0], (Point{client.left + 3, client.top + 4}));
        });
    });
}

TEST_F(DemoDialogTest, MessageBoxIsAnsweredInAdvanceAndRecorded)
{
    Run([&] {
        // The queued answer is used by the next box only. The second box, with nothing queued,
        // gets IDOK.
        AnswerNextMessageBoxes({IDCANCEL});
        ASSERT_TRUE(TapControl(kDemoHelloButton));
        RunOnUiThread([&] { EXPECT_EQ(dialog.helloAnswer, IDCANCEL); });
        ASSERT_TRUE(TapControl(kDemoHelloButton)); // nothing queued: OK
        RunOnUiThread([&] { EXPECT_EQ(dialog.helloAnswer, IDOK); });
        // Both boxes are taken from the record. They are in the order shown, each with its text,
        // title, style flags and answer.
        std::vector<ShownMessageBox> shown = TakeShownMessageBoxes();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].text, String(u"Hello from the demo."));
        EXPECT_EQ(shown[0].title, String(u"Demo"));
        EXPECT_EQ(shown[0].type, unsigned(MB_OKCANCEL | MB_ICONWARNING));
        EXPECT_EQ(shown[0].answer, IDCANCEL);
        EXPECT_EQ(shown[1].answer, IDOK);
    });
}

TEST_F(DemoDialogTest, ResizingCallsTheSizeHookWithTheNewClientSize)
{
    Run([&] {
        ResizeScreen(320, 240);
        // Screen size is read on the UI thread; this lambda needs no captures.
        RunOnUiThread([] {
            EXPECT_EQ(GetScreenWidth(), 320);
            EXPECT_EQ(GetScreenHeight(), 240);
        });
        // Repeating the current size, and doubling both sides, add no entries. Only 320 by 240 and
        // 480 by 640 are recorded.
        ResizeScreen(320, 240); // no change, no call
        ResizeScreen(640, 480); // the same screen, zoomed: no change either
        ResizeScreen(480, 640);
        RunOnUiThread([&] {
            // Each recorded size is the zoomed screen minus the command bar's height. 480 by 640
            // at half zoom gives 240 by 320 minus BarHeight.
            EXPECT_EQ(dialog.sizes, (std::vector<Size>{{320, 240 - CCommandBar::BarHeight},
                                                       {240, 320 - CCommandBar::BarHeight}}));
        });
    });
}

TEST_F(DemoDialogTest, OkExchangesDataOutAndEndsTheRun)
{
    int result = Run([&] {
        EXPECT_TRUE(TypeText(kDemoEdit, u"typed words"));
        EXPECT_TRUE(SetCheck(kDemoCheck, false));
        EXPECT_TRUE(TapControl(IDOK));
    });
    // Once Run returns, the dialog has ended, so its members are read on the test thread.
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.editText, String(u"typed words"));
    // SetCheck(false) became 0 through the data exchange on OK.
    EXPECT_EQ(dialog.checked, 0);
    EXPECT_TRUE(dialog.destroyed);
    EXPECT_FALSE(dialog.IsRunning());
}

TEST_F(DemoDialogTest, TitleOkEndsWithOkAndCancelLeavesTheMembers)
{
    EXPECT_EQ(Run([&] { PressTitleOk(); }), IDOK);
    // A second dialog object, so this run starts with the default "start" text.
    CDemoDialog second;
    int result = RunWithScript([&] { return second.DoModal(); },
                               [&] {
                                   ASSERT_TRUE(WaitForDialog(kDemoDialog));
                                   TypeText(kDemoEdit, u"dropped");
                                   // the script ends: the hooks cancel what still runs
                               });
    EXPECT_EQ(result, IDCANCEL);
    // Cancel skipped the outward data exchange, so the typed text never reached the member.
    EXPECT_EQ(second.editText, String(u"start"));
}

TEST_F(DemoDialogTest, NestedDialogCoversTheOuterOneAndReturnsToIt)
{
    CDemoDialog inner;
    // The bound handler runs the inner dialog modally, inside the outer dialog's command handling.
    dialog.BindCommand(kCmdSearch, [&] { inner.DoModal(); });
    Run([&] {
        ASSERT_TRUE(ChooseMenuCommand(kCmdSearch));
        EXPECT_EQ(GetRunningDialogs().size(), 2u);
        EXPECT_EQ(GetActiveDialog(), &inner);
        // While the inner dialog is active, toolbar taps reach it and not the outer one.
        ASSERT_TRUE(TapToolbarButton(kCmdRed));
        PressTitleOk();
        EXPECT_EQ(GetActiveDialog(), &dialog);
        RunOnUiThread([&] {
            EXPECT_EQ(inner.commands, (std::vector<int>{kCmdRed}));
            // The outer dialog's commands stay empty: the bound Search handler did not add to
            // them.
            EXPECT_TRUE(dialog.commands.empty());
        });
    });
}

TEST(DialogTemplateTest, UnknownTemplateDoesNotRun)
{
    StartPlatform();
    // No template is registered under this id in this test.
    CDialog missing(12345);
    // A dialog without a template returns -1 without running.
    EXPECT_EQ(missing.DoModal(), -1);
}

} // namespace
