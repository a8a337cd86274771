/*
 * Runs the phrase browser. m_pane supplies the category view and the phrase list and refreshes the
 * phonetic line, translation, toggle and toolbar on request. This dialog feeds it categories and
 * sub-categories and reacts to list and combo changes. Every selection change ends in
 * OnPhraseSelected, so the Tip and Related commands follow the selected phrase. Two command bars
 * carry the commands; the favorites bar is brought to the front only for the Favorites category.
 * Control rectangles are recorded once in OnInitDialog, and each later resize places the controls
 * again until the dialog is destroyed.
 */
#include "shell/app/PhraseBrowserDialog.h"

#include "phrasebook/Category.h"
#include "phrasebook/Phrase.h"
#include "phrasebook/PhraseBook.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/Accessibility.h"
#include "script/EditionProfile.h"
#include "shell/app/AboutDialog.h"
#include "shell/app/HelpDialog.h"
#include "shell/app/PhraseBookApp.h"
#include "shell/app/RelatedDialog.h"
#include "shell/app/ScreenLayout.h"
#include "shell/app/ScreenTitle.h"
#include "shell/app/SearchDialog.h"
#include "shell/app/ShellIds.h"
#include "shell/app/TipDialog.h"

namespace {

ScriptEnvironment EnvironmentOfApp()
{
    PhraseBookApp* app = GetPhraseBookApp();
    // Without an app object, the pane gets a default-constructed environment.
    return app ? app->GetScriptEnvironment() : ScriptEnvironment{};
}

} // namespace

PhraseBrowserDialog::PhraseBrowserDialog(const ShellEdition& edition, CDialog* parent)
    : CDialog(IDD_PHRASE_BROWSER, parent), m_edition(edition), m_pane(edition, EnvironmentOfApp())
{
    BindCommand(ID_SEARCH, [this] { OnSearch(); });
    BindCommand(ID_ADD_FAVORITE, [this] { OnAddFavorite(); });
    BindCommand(ID_DELETE_FAVORITE, [this] { OnDeleteFavorite(); });
    BindCommand(ID_TIP, [this] { OnTip(); });
    BindCommand(ID_RELATED, [this] { OnRelated(); });
    BindCommand(ID_HELP, [this] { OnHelp(); });
    BindCommand(ID_ABOUT, [this] { OnAbout(); });
    for (const CategoryCommand& command : edition.categoryCommands) {
        // The lambda keeps a reference into the edition's category command list, which must
        // therefore outlive the dialog.
        BindCommand(command.commandId, [this, &command] {
            SelectCategory(command.categoryName, command.subCategoryEntry);
        });
    }
    BindCommand(edition.favoritesCommand, [this] { SelectFavorites(); });
    // Only profiles that have a script toggle and the TranslationFirst order let a toggle change
    // refresh all four views.
    if (edition.profile->hasScriptToggle && edition.refreshOrder == RefreshOrder::TranslationFirst)
        m_pane.SetToggleRefresh([this] { RefreshViews(true, true, true, true); });
}

bool PhraseBrowserDialog::SetCategory(CCategory* category) { return m_pane.GetView().SetCategory(category); }

bool PhraseBrowserDialog::IsSpecialCategory() const
{
    // The const_cast only lets this const method reach GetView; nothing is changed through it.
    const CCategory* category = const_cast<PhrasePane&>(m_pane).GetView().GetCategory();
    return category && (category->id == kFavoritesCategoryId || category->id == kSearchResultCategoryId);
}

int PhraseBrowserDialog::ClosedComboHeight() const
{
    const CComboBox* combo = GetControl<CComboBox>(IDC_SUB_CATEGORY);
    // Without a sub-category combo, a closed height of 0 is passed on.
    return combo ? combo->GetClosedHeight() : 0;
}

namespace {

constexpr int kBrowserLabelTop = 3;

} // namespace

bool PhraseBrowserDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_book = GetPhraseBook();

    const int ids[] = {IDC_SUB_CATEGORY_LABEL, IDC_SUB_CATEGORY, IDC_PHRASE_LIST, IDC_TRANSLATION_BOX,
                       m_edition.translationFrameId, IDC_PHONETIC_LINE, IDOK, IDC_SCRIPT_TOGGLE};
    // Positions are recorded from the resource layout before anything moves, so every later
    // placement starts from the designed rectangles.
    m_designed = RecordDesignedRects(*this, ids, IDC_SUB_CATEGORY_LABEL, kBrowserLabelTop);
    const Rect client = GetClientRect();
    m_alternative = BrowserAlternativeRects(m_designed, m_edition.translationFrameId, client.Width(),
                                            client.Height(), ClosedComboHeight());
    // OnSize places controls only from this point on. A resize that arrives before both rectangle
    // sets exist is ignored.
    m_rectsRecorded = true;
    const ScreenLayout layout = GetScreenLayout(*this);
    // The portrait layout keeps the designed positions as they are.
    if (layout != LayoutPortrait) {
        const int keep[] = {IDC_SUB_CATEGORY_LABEL, IDC_SUB_CATEGORY};
        PlaceControls(*this, RectsForLayout(layout, m_designed, m_alternative, keep));
    }

    CCategoryView& view = m_pane.GetView();
    m_pane.Attach(*this, m_edition.translationFrameId);
    // A category set before the dialog opened has its phrases collected before the combo and list
    // are filled from the view.
    if (CCategory* category = view.GetCategory())
        view.CollectPhrases(category->id, true);
    RefillSubCategories();
    m_pane.FillList(PhraseTextMode::Source);

    m_favoritesBar.Create(*this);
    m_favoritesBar.InsertMenuBar(m_edition.favoritesMenu);
    m_favoritesBar.AddToolbar(IDR_FAVORITES_TOOLBAR);
    m_normalBar.Create(*this);
    m_normalBar.InsertMenuBar(m_edition.normalMenu);
    m_normalBar.AddToolbar(IDR_NORMAL_TOOLBAR);

    const CCategory* category = view.GetCategory();
    // The favorites bar comes to the front only for Favorites. Every other category, including
    // search results, shows the normal bar.
    if (category && category->id == kFavoritesCategoryId)
        m_favoritesBar.BringToFront();
    else
        m_normalBar.BringToFront();
    // For Favorites and search results the sub-category combo is disabled, so no sub-category can
    // be picked.
    if (IsSpecialCategory()) {
        if (CWindow* combo = GetDlgItem(IDC_SUB_CATEGORY))
            combo->EnableWindow(false);
    }

    // The initial selection is applied and all views but the toggle are refreshed before the frame
    // is linked and the title is set.
    OnPhraseSelected();
    m_pane.LinkFrame();
    UpdateTitle();
    // The screen opens on its phrase list: the first Down goes to the next phrase.
    if (CListBox* list = m_pane.GetList()) {
        SetAccessibleName(*list, u"Phrases");
        list->SetFocus();
        // Returning false keeps the focus on the list rather than on the dialog's default control.
        return false;
    }
    return true;
}

void PhraseBrowserDialog::UpdateTitle()
{
    const CCategory* category = m_pane.GetView().GetCategory();
    // The title changes only while the dialog is running and showing a category.
    if (category && IsRunning())
        SetScreenTitle(*this, m_edition, category->name);
}

void PhraseBrowserDialog::PlaceForLayout()
{
    const ScreenLayout layout = GetScreenLayout(*this);
    // Only landscape rebuilds the alternative rectangles from the current client size and combo
    // height. The square layout reuses the set computed in OnInitDialog.
    if (layout == LayoutLandscape) {
        const Rect client = GetClientRect();
        m_alternative = BrowserAlternativeRects(m_designed, m_edition.translationFrameId, client.Width(),
                                                client.Height(), ClosedComboHeight());
    }
    const int keep[] = {IDC_SUB_CATEGORY_LABEL, IDC_SUB_CATEGORY};
    PlaceControls(*this, RectsForLayout(layout, m_designed, m_alternative, keep));
}

void PhraseBrowserDialog::OnSize(int clientWidth, int clientHeight)
{
    if (m_rectsRecorded)
        PlaceForLayout();
    CDialog::OnSize(clientWidth, clientHeight);
}

void PhraseBrowserDialog::OnDestroy()
{
    m_pane.Detach();
    // Clearing the flag stops a resize that arrives after destruction from placing controls again.
    m_rectsRecorded = false;
    CDialog::OnDestroy();
}

void PhraseBrowserDialog::RefillSubCategories()
{
    CComboBox* combo = GetControl<CComboBox>(IDC_SUB_CATEGORY);
    if (!combo)
        return;
    combo->ResetContent();
    CCategoryView& view = m_pane.GetView();
    for (int entry = 0; entry < view.GetSubCategoryEntryCount(); ++entry)
        combo->AddString(view.GetSubCategoryEntry(entry));
    // After a refill the first entry is selected.
    combo->SetCurSel(0);
}

void PhraseBrowserDialog::OnSelChange(int controlId)
{
    if (controlId == IDC_PHRASE_LIST)
        OnPhraseSelected();
    else if (controlId == IDC_SUB_CATEGORY)
        OnSubCategoryChanged();
    CDialog::OnSelChange(controlId);
}

void PhraseBrowserDialog::OnPhraseSelected()
{
    m_pane.UpdateSelection();
    // Selection changes refresh the phonetic line, translation and toolbar, but not the script
    // toggle.
    RefreshViews(true, true, false, true);
}

void PhraseBrowserDialog::OnSubCategoryChanged()
{
    CComboBox* combo = GetControl<CComboBox>(IDC_SUB_CATEGORY);
    // The list is refilled and the drop-down closed only when the view accepts the chosen entry.
    // OnPhraseSelected runs either way.
    if (combo && m_pane.GetView().OnSubCategorySelected(combo->GetCurSel())) {
        m_pane.FillList(PhraseTextMode::Source);
        combo->ShowDropDown(false);
    }
    OnPhraseSelected();
}

void PhraseBrowserDialog::RefreshViews(bool phonetic, bool translation, bool toggle, bool toolbar)
{
    // The toolbar flag is captured into the callback handed to the pane, so with toolbar false the
    // callback does nothing.
    m_pane.RefreshViews(phonetic, translation, toggle, [this, toolbar] {
        if (toolbar)
            UpdateToolbar();
    });
}

bool PhraseBrowserDialog::TipEnabled() const
{
    const CPhrase* translation = const_cast<PhrasePane&>(m_pane).GetSelectedTranslation();
    return translation && translation->HasTips();
}

bool PhraseBrowserDialog::RelatedEnabled() const
{
    const CPhrase* source = const_cast<PhrasePane&>(m_pane).GetSelectedPhrase();
    return source && source->HasRelated();
}

void PhraseBrowserDialog::UpdateToolbar()
{
    const bool tip = TipEnabled();
    const bool related = RelatedEnabled();
    // Both bars are updated, so whichever one is in front shows the current Tip and Related state.
    for (CCommandBar* bar : {&m_favoritesBar, &m_normalBar}) {
        bar->EnableCommand(ID_TIP, tip);
        bar->EnableCommand(ID_RELATED, related);
    }
}

bool PhraseBrowserDialog::OnQueryCommandEnabled(int commandId, bool& enabled)
{
    // Returning true tells the base class that this method decided the command's state.
    if (commandId == ID_TIP) {
        enabled = TipEnabled();
        return true;
    }
    if (commandId == ID_RELATED) {
        enabled = RelatedEnabled();
        return true;
    }
    return CDialog::OnQueryCommandEnabled(commandId, enabled);
}

void PhraseBrowserDialog::SelectCategory(const char16_t* categoryName, int subCategoryEntry)
{
    CCategory* category = m_book ? m_book->FindCategoryByName(categoryName) : nullptr;
    if (!category)
        return;
    // IsSpecialCategory still sees the category being left. Leaving Favorites or search results
    // restores the normal bar and re-enables the combo.
    if (IsSpecialCategory()) {
        m_normalBar.BringToFront();
        if (CWindow* combo = GetDlgItem(IDC_SUB_CATEGORY))
            combo->EnableWindow(true);
    }
    CCategoryView& view = m_pane.GetView();
    view.SetCategory(category);
    view.CollectPhrases(category->id, true);
    RefillSubCategories();
    if (CComboBox* combo = GetControl<CComboBox>(IDC_SUB_CATEGORY))
        combo->SetCurSel(subCategoryEntry);
    OnSubCategoryChanged();
    UpdateTitle();
}

void PhraseBrowserDialog::SelectFavorites()
{
    CCategory* category = m_book ? m_book->FindCategoryByName(u"Favorites") : nullptr;
    if (!category)
        return;
    // Favorites bypasses sub-category selection: the list is filled straight from the collected
    // phrases, with the combo disabled.
    m_favoritesBar.BringToFront();
    if (CWindow* combo = GetDlgItem(IDC_SUB_CATEGORY))
        combo->EnableWindow(false);
    CCategoryView& view = m_pane.GetView();
    view.SetCategory(category);
    view.CollectPhrases(category->id, true);
    RefillSubCategories();
    m_pane.FillList(PhraseTextMode::Source);
    OnPhraseSelected();
    UpdateTitle();
}

void PhraseBrowserDialog::OnAddFavorite()
{
    CListBox* list = m_pane.GetList();
    const int entry = list ? list->GetCurSel() : LB_ERR;
    CCategoryView& view = m_pane.GetView();
    // With no list or no selection, entry is negative and the method returns before touching the
    // view.
    if (entry < 0 || static_cast<unsigned>(entry) >= view.GetPhraseCount() || !m_book)
        return;
    const CPhrase* phrase = view.PhraseAt(static_cast<unsigned>(entry));
    if (!phrase)
        return;
    // A template phrase is stored under the id of its concrete phrase, and an atomic phrase under
    // its own id.
    const int id = phrase->atomic ? phrase->id : phrase->GetConcreteId();
    const String title(m_edition.profile->programName);
    // A template whose words have no concrete phrase has nothing to remember: storing -1 would
    // keep a dead entry in the file while telling the user the phrase was added.
    if (id < 0) {
        ShowMessageBox(u"This phrase cannot be added to your favorites category: there is no phrase for the "
                       u"words chosen in it.",
                       title, MB_OK | MB_ICONWARNING);
        return;
    }
    // Any result other than ListFull is reported to the user as added.
    if (m_book->AddFavorite(id) == FavoriteAddResult::ListFull) {
        ShowMessageBox(u"This phrase could not be added to your favorites category: the category is full.", title,
                       MB_OK | MB_ICONWARNING);
        return;
    }
    ShowMessageBox(u"This phrase has been added to your favorites category.", title, MB_OK | MB_ICONINFORMATION);
}

void PhraseBrowserDialog::OnDeleteFavorite()
{
    CCategoryView& view = m_pane.GetView();
    const CCategory* category = view.GetCategory();
    CListBox* list = m_pane.GetList();
    if (!category || category->id != kFavoritesCategoryId || !list || list->GetCount() == 0 || !m_book)
        return;
    const int entry = list->GetCurSel();
    if (entry < 0 || static_cast<unsigned>(entry) >= view.GetPhraseCount())
        return;
    const CPhrase* phrase = view.PhraseAt(static_cast<unsigned>(entry));
    const int id = phrase ? phrase->id : -1;
    // The selection is cleared before the row is deleted, then moved to the row above. Deleting
    // entry 3 of 5 selects entry 2; deleting entry 0 selects the new entry 0.
    list->SetCurSel(-1);
    list->DeleteString(entry);
    if (list->GetCount() > 0)
        list->SetCurSel(entry > 0 ? entry - 1 : 0);
    if (phrase)
        m_book->DeleteFavorite(id);
    // The view loses the same index as the list, so list rows and view phrases stay aligned for
    // later PhraseAt calls.
    view.RemovePhraseAt(static_cast<unsigned>(entry));
    OnPhraseSelected();
}

void PhraseBrowserDialog::OnSearch()
{
    SearchDialog search(m_edition, this);
    if (search.DoModal() != IDOK || !m_book)
        return;
    PhraseBrowserDialog results(m_edition, this);
    // Search results open in a second browser, modal over this one, which keeps its own category.
    if (results.SetCategory(m_book->FindCategoryByName(u"Search Result")))
        results.DoModal();
}

void PhraseBrowserDialog::OnTip()
{
    const CPhrase* translation = m_pane.GetSelectedTranslation();
    if (!translation || !translation->HasTips() || !m_book)
        return;
    TipDialog tip(this);
    tip.SetTipText(translation->GetTipText(*m_book));
    tip.DoModal();
}

void PhraseBrowserDialog::OnRelated()
{
    CPhrase* source = m_pane.GetSelectedPhrase();
    if (!source || !source->HasRelated() || !m_book)
        return;
    // A template phrase is turned into its concrete phrase before the related dialog gets it.
    CPhrase* phrase = source->atomic ? source : source->GetConcretePhrase(*m_book);
    RelatedDialog related(m_edition, this);
    related.SetPhrase(phrase);
    related.DoModal();
}

void PhraseBrowserDialog::OnHelp()
{
    HelpDialog help(m_edition, this);
    help.DoModal();
}

void PhraseBrowserDialog::OnAbout()
{
    AboutDialog about(m_edition, this);
    about.DoModal();
}
