/*
 * Wires a dialog's list, phonetic line, translation box, script toggle and speaker frame into one
 * pane, and keeps the selected source phrase and its translation. Attach links the controls,
 * FillList loads the view's phrases, and UpdateSelection reads the list's choice. RefreshViews
 * then pushes the translation to the views in the edition's order. m_hasPhonetic and m_hasToggle,
 * set by Attach, let later steps skip controls the template lacks.
 */
#include "shell/app/PhrasePane.h"

#include "phrasebook/Phrase.h"
#include "phrasebook/PhraseBook.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Keyboard.h"
#include "script/EditionProfile.h"
#include "script/PhoneticLine.h"
#include "shell/app/ShellIds.h"

PhrasePane::PhrasePane(const ShellEdition& edition, const ScriptEnvironment& environment)
    : m_edition(edition), m_environment(environment), m_box(environment), m_toggle(environment)
{
}

void PhrasePane::Attach(CDialog& dialog, int frameId)
{
    m_listBox.Attach(dialog, IDC_PHRASE_LIST, &m_view);
    // Only the phonetic line and the toggle have their presence recorded; the box and the frame
    // are attached without a check.
    m_hasPhonetic = dialog.AttachCustomControl(IDC_PHONETIC_LINE, m_phonetic);
    dialog.AttachCustomControl(IDC_TRANSLATION_BOX, m_box);
    m_hasToggle = dialog.AttachCustomControl(IDC_SCRIPT_TOGGLE, m_toggle);
    dialog.AttachCustomControl(frameId, m_frame);
    AttachKeys();
    // The box is handed the toggle only when the toggle was attached.
    m_box.SetScriptToggle(m_hasToggle ? &m_toggle : nullptr);
    m_toggle.SetTranslationBox(&m_box);
    // A fresh attach starts with no selection and an unlinked frame; LinkFrame links the frame
    // later.
    m_source = nullptr;
    m_translation = nullptr;
    m_box.SetTranslation(nullptr);
    m_frame.SetTranslationBox(nullptr);
}

void PhrasePane::AttachKeys()
{
    // Space or Enter speaks the phrase from the list and from the translation box, which takes
    // the focus; Space flips the toggle. Each as a tap on it does.
    m_listBox.SetSpeakHandler([this] { m_box.PlayShownPhrase(); });
    SetToolTip(m_frame, u"Speak (Space)");
    SetToolTip(m_box, u"Speak (Space)");
    SetTabStop(m_box, true);
    SetKeyHandler(m_box, [this](int key, unsigned modifiers) {
        if ((key != VK_SPACE && key != VK_RETURN) || modifiers != KeyNoModifier)
            return false;
        m_box.PlayShownPhrase();
        return true;
    });
    // The toggle's tab stop and Space key are set up only when the template has a toggle.
    if (!m_hasToggle)
        return;
    SetTabStop(m_toggle, true);
    SetKeyHandler(m_toggle, [this](int key, unsigned modifiers) {
        if (key != VK_SPACE || modifiers != KeyNoModifier)
            return false;
        m_toggle.Flip();
        return true;
    });
}

void PhrasePane::Detach()
{
    m_listBox.Detach();
    m_frame.SetTranslationBox(nullptr);
}

void PhrasePane::SetToggleRefresh(std::function<void()> refresh) { m_toggle.SetRefreshHandler(std::move(refresh)); }

void PhrasePane::FillList(PhraseTextMode mode)
{
    CListBox* list = GetList();
    if (!list)
        return;
    list->ResetContent();
    const unsigned count = m_view.GetPhraseCount();
    list->InitStorage(static_cast<int>(count), 32);
    String longest;
    for (unsigned i = 0; i < count; ++i) {
        const String text = m_view.GetPhraseText(i, mode);
        const int index = list->AddString(text);
        if (index >= 0)
            list->SetItemDataPtr(index, m_view.PhraseAt(i));
        // The longest text is chosen by character count, not by width. Its pixel width plus 8
        // becomes the extent: a longest text 230 pixels wide gives 238.
        if (text.GetLength() > longest.GetLength())
            longest = text;
    }
    list->SetCurSel(0);
    list->SetHorizontalExtent(list->GetTextExtent(longest).cx + 8);
}

void PhrasePane::ClearSelection()
{
    m_source = nullptr;
    m_translation = nullptr;
}

void PhrasePane::UpdateSelection()
{
    CListBox* list = GetList();
    const int entry = list ? list->GetCurSel() : LB_ERR;
    // No selection, or no list, clears both phrases.
    if (entry < 0) {
        ClearSelection();
        return;
    }
    CPhrase* phrase = static_cast<CPhrase*>(list->GetItemDataPtr(entry));
    // An entry without a phrase leaves the previous source and translation as they were.
    if (!phrase)
        return;
    m_source = phrase;
    // An atomic phrase uses its own id; a template phrase uses the id of the concrete phrase for
    // its current words. A negative id gives no translation.
    const int id = phrase->atomic ? phrase->id : phrase->GetConcreteId();
    m_translation = id >= 0 ? GetPhraseBook()->FindTranslation(id) : nullptr;
}

bool PhrasePane::RefreshPhonetic()
{
    // Editions without a phonetic line succeed at once, so the refresh continues.
    if (m_edition.profile->phonetic == PhoneticLine::None)
        return true;
    String line;
    if (!BuildPhoneticLine(*m_edition.profile, m_translation, m_environment.kanaBook, line))
        return false;
    // The line is built even when there is no phonetic control, so a build failure still stops the
    // refresh.
    if (m_hasPhonetic) {
        m_phonetic.SetLine(line);
        m_phonetic.Invalidate(true);
        NotifyAccessibleChange(m_phonetic);
    }
    return true;
}

void PhrasePane::RefreshViews(bool phonetic, bool translation, bool toggle, const std::function<void()>& toolbar)
{
    const auto refreshTranslation = [&] {
        if (!translation)
            return;
        m_box.SetTranslation(m_translation);
        m_box.Invalidate(false);
        NotifyAccessibleChange(m_box);
    };
    const auto refreshToggle = [&] {
        if (toggle && m_hasToggle)
            m_toggle.Invalidate(false);
    };
    const auto refreshToolbar = [&] {
        if (toolbar)
            toolbar();
    };
    // Translation-first order is translation, toolbar, phonetic, then toggle; a phonetic failure
    // skips only the toggle.
    if (m_edition.refreshOrder == RefreshOrder::TranslationFirst) {
        refreshTranslation();
        refreshToolbar();
        if (phonetic && !RefreshPhonetic())
            return;
        refreshToggle();
        return;
    }
    // In the other order the phonetic line leads, and its failure skips the translation, toggle
    // and toolbar.
    if (phonetic && !RefreshPhonetic())
        return;
    refreshTranslation();
    refreshToggle();
    refreshToolbar();
}
