/*
 * Shows the edition's help as one HTML page, joined from its help string resources in list order.
 * The edition's help images are registered by name before the page is set, and the screen title is
 * then set to Help.
 */
#include "shell/app/HelpDialog.h"

#include "platform/ui/Resources.h"
#include "shell/app/ScreenTitle.h"

HelpDialog::HelpDialog(const ShellEdition& edition, CDialog* parent)
    : HtmlDialog(edition.helpDialog, parent), m_edition(edition)
{
}

String HelpDialog::BuildPage(const ShellEdition& edition)
{
    String page;
    for (int id : edition.helpPageStrings)
        page += LoadResourceString(id);
    return page;
}

bool HelpDialog::OnInitDialog()
{
    HtmlDialog::OnInitDialog();
    for (const HelpImage& image : m_edition.helpImages)
        AddImage(image.bitmapId, image.name);
    SetPage(BuildPage(m_edition));
    SetScreenTitle(*this, m_edition, u"Help");
    return true;
}
