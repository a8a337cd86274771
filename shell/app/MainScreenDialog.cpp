/*
 * Runs the main screen. At initialisation it loads the phrase book and the optional kana book and
 * PinYin data named by the edition profile. It shows the category picture bitmap for the current
 * layout and hands the picture to CategoryPictureKeys, so taps, keys and screen-reader actions all
 * end in OpenCategory. Each category, search, help or about screen runs as a modal dialog created
 * on the stack. On destruction it deletes the phrase book and each optional table the profile
 * names.
 */
#include "shell/app/MainScreenDialog.h"

#include "baselib/Utils.h"
#include "phrasebook/PhraseBook.h"
#include "platform/ui/Bitmap.h"
#include "script/EditionProfile.h"
#include "script/G2bTable.h"
#include "script/PinyinTable.h"
#include "shell/app/AboutDialog.h"
#include "shell/app/CategoryTapTable.h"
#include "shell/app/HelpDialog.h"
#include "shell/app/PhraseBrowserDialog.h"
#include "shell/app/ScreenLayout.h"
#include "shell/app/SearchDialog.h"
#include "shell/app/ShellIds.h"

MainScreenDialog::MainScreenDialog(const ShellEdition& edition, CDialog* parent)
    : CDialog(IDD_MAIN_SCREEN, parent), m_edition(edition)
{
    BindCommand(ID_SEARCH, [this] { OnSearch(); });
    BindCommand(ID_ABOUT, [this] { OnAbout(); });
    BindCommand(ID_HELP, [this] { OnHelp(); });
}

bool MainScreenDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetIcon(IDI_PROGRAM);
    m_commandBar.Create(*this);
    m_commandBar.AddToolbar(IDR_MAIN_TOOLBAR);
    LoadPhraseData();
    // The picture's bitmap must be set before Attach, because Attach reads the picture's window
    // rectangle to place the icon parts.
    ShowCategoryPicture();
    // The keyboard works on the picture: the screen opens with the focus on it.
    if (CStatic* picture = GetControl<CStatic>(IDC_CATEGORY_PICTURE)) {
        m_pictureKeys.Attach(*this, *picture, [this](const char16_t* category) { OpenCategory(category); });
        picture->SetFocus();
        // Returning false tells the dialog framework that the focus was set here, so the picture
        // keeps it.
        return false;
    }
    return true;
}

void MainScreenDialog::LoadPhraseData()
{
    const EditionProfile& profile = *m_edition.profile;
    // The kana book is loaded with the same favorites file as the main book.
    const String favorites = CUtils::GetFullPath(profile.favoritesFile);
    // A book that cannot be read has told the user already; the screen then opens on an empty
    // book in which no category is found.
    GetPhraseBook()->Load(CUtils::GetFullPath(profile.mainBookFile), favorites);
    // The kana book and PinYin data are loaded only for profiles that name their files.
    if (profile.kanaBookFile)
        GetKanaPhraseBook()->Load(CUtils::GetFullPath(profile.kanaBookFile), favorites);
    if (profile.pinyinFile)
        LoadProgramPinyin();   // shows "Cannot load PinYin data." itself
}

int MainScreenDialog::GetCategoryPictureId() const
{
    switch (GetScreenLayout(*this)) {
    case LayoutLandscape: return IDB_CATEGORY_LANDSCAPE;
    case LayoutSquare: return IDB_CATEGORY_SQUARE;
    case LayoutPortrait: break;
    }
    return IDB_CATEGORY_PORTRAIT;
}

void MainScreenDialog::ShowCategoryPicture()
{
    CStatic* picture = GetControl<CStatic>(IDC_CATEGORY_PICTURE);
    if (!picture)
        return;
    CBitmap bitmap;
    // The bitmap is chosen again on each call, so a layout change swaps the picture.
    bitmap.LoadBitmap(GetCategoryPictureId());
    picture->SetBitmap(bitmap);
}

void MainScreenDialog::OnSize(int clientWidth, int clientHeight)
{
    // The bitmap is replaced before UpdateLayout, so the icon rectangles are measured against the
    // picture as it now is.
    ShowCategoryPicture();
    m_pictureKeys.UpdateLayout();
    CDialog::OnSize(clientWidth, clientHeight);
}

void MainScreenDialog::OnDestroy()
{
    const EditionProfile& profile = *m_edition.profile;
    // Each optional table is deleted only under the same profile field that decides whether it
    // exists.
    if (profile.pinyinFile)
        DeletePinyinTable();
    DeletePhraseBook();
    if (profile.kanaBookFile)
        DeleteKanaPhraseBook();
    if (profile.conversionTable)
        DeleteG2bTable();
    CDialog::OnDestroy();
}

void MainScreenDialog::OnPenUp(Point point)
{
    // A tap outside every icon opens nothing but still reaches the base handler.
    if (const char16_t* category = HitTestCategory(GetScreenLayout(*this), point))
        OpenCategory(category);
    CDialog::OnPenUp(point);
}

void MainScreenDialog::OpenCategory(const char16_t* categoryName)
{
    PhraseBrowserDialog browser(m_edition, this);
    // A category name the book cannot find makes SetCategory fail, and no browser is shown.
    if (!browser.SetCategory(GetPhraseBook()->FindCategoryByName(categoryName)))
        return;
    browser.DoModal();
}

void MainScreenDialog::OnSearch()
{
    SearchDialog search(m_edition, this);
    // A confirmed search shows its results through the book's Search Result category.
    if (search.DoModal() == IDOK)
        OpenCategory(u"Search Result");
}

void MainScreenDialog::OnAbout()
{
    AboutDialog about(m_edition, this);
    about.DoModal();
}

void MainScreenDialog::OnHelp()
{
    HelpDialog help(m_edition, this);
    help.DoModal();
}
