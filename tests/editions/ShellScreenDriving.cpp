/*
 * Drives the front dialog from the test thread. Each look at a control runs inside
 * TestHooks::RunOnUiThread and passes its result out through captured locals, while taps and
 * scrolls go straight through the hooks.
 */
#include "tests/editions/ShellScreenDriving.h"

#include "platform/testhooks/TestHooks.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "shell/app/ShellIds.h"

#include <chrono>
#include <thread>

namespace ShellScreenDriving {

bool WaitForMainScreenReady()
{
    // 500 polls of 10 ms give the five seconds. The sleep stays outside the UI-thread call, so the
    // main screen can keep initialising between polls.
    for (int attempt = 0; attempt < 500; ++attempt) {
        bool ready = false;
        TestHooks::RunOnUiThread([&] {
            if (CDialog* dialog = TestHooks::GetActiveDialog()) {
                if (CStatic* picture = dialog->GetControl<CStatic>(IDC_CATEGORY_PICTURE))
                    ready = !picture->GetBitmap().IsNull();
            }
        });
        if (ready)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

bool TapListEntry(int controlId, int index)
{
    if (!TestHooks::ScrollListToEntry(controlId, index))
        return false;
    Rect entry;
    bool found = false;
    TestHooks::RunOnUiThread([&] {
        if (CDialog* dialog = TestHooks::GetActiveDialog())
            if (CListBox* list = dialog->GetControl<CListBox>(controlId))
                found = list->GetItemRect(index, entry);
    });
    // The tap lands 2 pixels inside the entry's left edge at its vertical middle, a point the list
    // reports for the now visible entry.
    return found && TestHooks::TapControlAt(controlId, {entry.left + 2, (entry.top + entry.bottom) / 2});
}

void BackToMainScreen()
{
    for (int guard = 0; guard < 10 && TestHooks::GetActiveDialogTemplate() != IDD_MAIN_SCREEN; ++guard)
        TestHooks::PressTitleOk();
}

} // namespace ShellScreenDriving
