/*
 * Builds a screen title from a place name and the edition's program title, joined by an en dash,
 * and sets it on a dialog.
 */
#include "shell/app/ScreenTitle.h"

#include "platform/ui/Dialog.h"
#include "shell/app/ShellEdition.h"

String MakeScreenTitle(const ShellEdition& edition, const String& place)
{
    String title = place;
    if (edition.mainScreenTitle) {
        title += u" \u2013 ";
        title += edition.mainScreenTitle;
    }
    return title;
}

void SetScreenTitle(CDialog& dialog, const ShellEdition& edition, const String& place)
{
    dialog.SetWindowTitle(MakeScreenTitle(edition, place));
}
