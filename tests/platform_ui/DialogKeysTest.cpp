// The keys every dialog answers, with real key presses: Enter presses the focused button, else
// the default one; Escape leaves by Cancel where the dialog has one and by the title bar's OK
// elsewhere; a dialog with an opener and no button of its own shows the title-bar OK, which a
// tap presses; the focus comes back to the opener's control when a dialog closes.

#include "platform/testhooks/TestHooks.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Screen.h"

#include <gtest/gtest.h>

#include <string>

using namespace TestHooks;

namespace {

enum : int {
    kWithCancel = 960,
    kWithoutButtons = 961,
    kOpener = 962,
    kEdit = 1100,
    kOther = 1101,
    kList = 1102,
    kCmdOpenInner = 33100,
};

const ControlTemplate kWithCancelControls[] = {
    {IDOK, ControlKind::PushButton, u"Search", StyleDefaultButton, 16, 60, 50, 14},
    {IDCANCEL, ControlKind::PushButton, u"Cancel", 0, 73, 60, 50, 14},
    {kEdit, ControlKind::Edit, nullptr, StyleBorder, 13, 22, 108, 14},
    {kOther, ControlKind::PushButton, u"Other", 0, 16, 80, 50, 14},
};
const ControlTemplate kWithoutButtonsControls[] = {
    {kList, ControlKind::ListBox, nullptr, 0, 5, 5, 120, 60},
};
const ControlTemplate kOpenerControls[] = {
    {kList, ControlKind::ListBox, nullptr, 0, 5, 5, 120, 60},
    {kOther, ControlKind::PushButton, u"Other", 0, 16, 80, 50, 14},
};

const DialogTemplate kWithCancelDialog = {kWithCancel, u"Keys", u"System", 10, 135, 100, kWithCancelControls};
const DialogTemplate kWithoutButtonsDialog = {kWithoutButtons, u"Inner", u"System", 10, 135, 100,
                                              kWithoutButtonsControls};
const DialogTemplate kOpenerDialog = {kOpener, u"Opener", u"System", 10, 135, 100, kOpenerControls};

// Presses Tab until the control has the focus.
bool TabTo(int controlId)
{
    for (int i = 0; i < 8 && GetFocusedControl() != controlId; ++i)
        PressKey(Key::Tab);
    return GetFocusedControl() == controlId;
}

// Records the commands that reached it; its Other button opens the inner dialog when it has one.
class KeysDialog : public CDialog {
public:
    KeysDialog(int templateId, CDialog* parent = nullptr) : CDialog(templateId, parent) {}
    bool OnCommand(int id) override
    {
        commands.push_back(id);
        if (id == kOther && inner) {
            innerResult = inner->DoModal();
            return true;
        }
        return CDialog::OnCommand(id);
    }
    std::vector<int> commands;
    KeysDialog* inner = nullptr;
    int innerResult = 0;
};

class DialogKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartPlatform();
        ClearResources();
        RegisterDialogTemplate(kWithCancelDialog);
        RegisterDialogTemplate(kWithoutButtonsDialog);
        RegisterDialogTemplate(kOpenerDialog);
        ResizeScreen(240, 320);
    }
};

// Each row: where the focus is, the key, and the command that ends up reaching the dialog.
TEST_F(DialogKeysTest, EnterAndEscapeReachTheRightButton)
{
    const struct {
        const char* what;
        int focus;
        Key key;
        int command;
        int result;
    } rows[] = {
        {"Enter in the edit presses the default button", kEdit, Key::Return, IDOK, IDOK},
        {"Enter on the keypad too", kEdit, Key::Enter, IDOK, IDOK},
        {"Enter on a focused button presses that one", IDCANCEL, Key::Return, IDCANCEL, IDCANCEL},
        {"Escape is Cancel on a dialog that has one", kEdit, Key::Escape, IDCANCEL, IDCANCEL},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        KeysDialog dialog(kWithCancel);
        const int result = RunWithScript([&] { return dialog.DoModal(); },
                                         [&] {
                                             ASSERT_TRUE(WaitForDialog(kWithCancel));
                                             ASSERT_TRUE(TabTo(row.focus));
                                             PressKey(row.key);
                                         });
        EXPECT_EQ(row.result, result);
        EXPECT_EQ(std::vector<int>{row.command}, dialog.commands);
    }
}

// A dialog without a button of its own: Escape is its title bar's OK; with an opener it shows
// that OK at the end of the command bar's strip, where a tap presses it, and the opener's
// control has the focus again afterwards. Without an opener there is no such button.
TEST_F(DialogKeysTest, TitleBarOkOfDialogsWithoutButtons)
{
    KeysDialog opener(kOpener);
    KeysDialog inner(kWithoutButtons, &opener);
    opener.inner = &inner;
    const int result = RunWithScript([&] { return opener.DoModal(); },
                                     [&] {
                                         ASSERT_TRUE(WaitForDialog(kOpener));
                                         int withoutOpener = 0;
                                         for (const auto& [id, info] : GetDialogAccessibles())
                                             withoutOpener += info.name == u"Back" ? 1 : 0;
                                         EXPECT_EQ(0, withoutOpener);

                                         ASSERT_TRUE(TapControl(kOther));
                                         ASSERT_TRUE(WaitForDialog(kWithoutButtons));
                                         PressKey(Key::Escape);
                                         ASSERT_TRUE(WaitForDialog(kOpener));
                                         EXPECT_EQ(kOther, GetFocusedControl());

                                         ASSERT_TRUE(TapControl(kOther));
                                         ASSERT_TRUE(WaitForDialog(kWithoutButtons));
                                         int backs = 0;
                                         for (const auto& [id, info] : GetDialogAccessibles())
                                             backs += info.name == u"Back" && info.role == u"button" ? 1 : 0;
                                         EXPECT_EQ(1, backs);
                                         // The OK sits at the right end of the strip below the client area.
                                         Tap(Point{GetScreenWidth() - 8, GetScreenHeight() - 12});
                                         ASSERT_TRUE(WaitForDialog(kOpener));
                                         PressKey(Key::Escape);
                                     });
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ((std::vector<int>{IDOK, IDOK}), inner.commands);
}

// Alt+Left goes back from a dialog with an opener, and does nothing on one without.
TEST_F(DialogKeysTest, AltLeftGoesBackOnlyWhereThereIsAnOpener)
{
    KeysDialog opener(kOpener);
    KeysDialog inner(kWithoutButtons, &opener);
    opener.inner = &inner;
    RunWithScript([&] { return opener.DoModal(); },
                  [&] {
                      ASSERT_TRUE(WaitForDialog(kOpener));
                      ASSERT_TRUE(TapControl(kOther));
                      ASSERT_TRUE(WaitForDialog(kWithoutButtons));
                      PressKey(Key::Left, AltModifier);
                      ASSERT_TRUE(WaitForDialog(kOpener));
                      PressKey(Key::Left, AltModifier);
                      EXPECT_EQ(kOpener, GetActiveDialogTemplate());
                      EXPECT_EQ((std::vector<int>{kOther}), opener.commands);
                  });
    EXPECT_EQ(IDOK, opener.innerResult);
}

} // namespace
