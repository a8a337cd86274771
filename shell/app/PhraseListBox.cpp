/*
 * Runs the in-place value picker over a phrase list. Attach hooks the list's pen and key handlers.
 * A tap, or F4 or Alt+Down, opens a combo box over one bracketed word, and Left and Right move the
 * picker between words. A chosen value rewrites the entry and notifies the dialog. The m_picker
 * fields describe the open picker and are reset together when it closes; m_pickerSpan stays -1 for
 * a picker opened by a tap until Left or Right looks its word up.
 */
#include "shell/app/PhraseListBox.h"

#include "phrasebook/Phrase.h"
#include "phrasebook/TemplateText.h"
#include "phrasebook/WildCard.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Keyboard.h"
#include "shell/app/ShellIds.h"

PhraseListBox::~PhraseListBox() { Detach(); }

bool PhraseListBox::Attach(CDialog& dialog, int controlId, CCategoryView* view)
{
    // Detaching first drops any picker and the pen handler of a list attached before, so Attach
    // can be called again.
    Detach();
    m_list = dialog.GetControl<CListBox>(controlId);
    // On failure m_list stays null, which the handlers check before using it.
    if (!m_list)
        return false;
    m_dialog = &dialog;
    m_controlId = controlId;
    m_view = view;
    m_list->SetPenDownHandler([this](Point point) { OnPenDown(point); });
    SetKeyHandler(*m_list, [this](int key, unsigned modifiers) { return OnKey(key, modifiers); });
    return true;
}

void PhraseListBox::Detach()
{
    m_picker.reset();
    if (m_list)
        m_list->SetPenDownHandler(nullptr);
    m_list = nullptr;
    m_dialog = nullptr;
    m_view = nullptr;
}

Rect PhraseListBox::PickerRect(int wordLeft, int longestValueWidth, const Rect& entry, int valueCount,
                               int textHeight)
{
    // Example: wordLeft 40, longest value 60 wide, entry top 20 and bottom 36, and 3 values of
    // height 16 give {43, 17, 108, 94}. The 3 pixels above the entry and the 10 below the values
    // are margin.
    return {wordLeft + 3, entry.top - 3, wordLeft + longestValueWidth + 8,
            entry.bottom + valueCount * textHeight + 10};
}

int PhraseListBox::HorizontalScrollOffset() const
{
    int minimum = 0;
    int maximum = 0;
    m_list->GetHorizontalScrollRange(minimum, maximum);
    const int position = m_list->GetHorizontalScrollPos();
    // Turns the scroll position into pixels by scaling the client width by position over range:
    // width 200 and position 5 in a 0 to 10 range give 100. With no range the position itself is
    // returned.
    const int range = maximum - minimum;
    if (range > 0)
        return m_list->GetClientRect().Width() * position / range;
    return position;
}

void PhraseListBox::ClosePicker()
{
    if (m_picker) {
        m_picker->DestroyWindow();
        m_picker.reset();
    }
    m_pickerPhrase = nullptr;
    m_pickerEntry = -1;
    m_pickerWildCard = -1;
    m_pickerSpan = -1;
}

void PhraseListBox::OnPenDown(Point point)
{
    if (!m_list)
        return;
    // Any open picker closes on every tap, including one that then opens a picker on another word.
    ClosePicker();
    const int entry = m_list->GetCurSel();
    CPhrase* phrase = entry >= 0 ? static_cast<CPhrase*>(m_list->GetItemDataPtr(entry)) : nullptr;
    if (m_view && phrase && !phrase->atomic) {
        const int scroll = HorizontalScrollOffset();
        WildCardHit hit;
        const auto measure = [this](const String& text) { return m_list->GetTextExtent(text).cx; };
        // The hit test works in unscrolled text coordinates, so the scroll is added to the pen's x
        // and taken back off the word's left edge to place the picker in client pixels.
        const int wildcardIndex = HitTestWildCard(*phrase, point.x + scroll, measure, &hit);
        if (wildcardIndex >= 0)
            OpenPicker(entry, phrase, wildcardIndex, hit.left - scroll);
    }
    // The list is repainted whether or not a picker opened.
    m_list->Invalidate(true);
}

bool PhraseListBox::OpenPicker(int entry, CPhrase* phrase, int wildcardIndex, int wordLeft)
{
    CWildCard* wildcard = phrase->GetWildCardAt(wildcardIndex);
    Rect entryRect;
    // No picker opens for a missing wildcard, a wildcard with no values, or an entry with no item
    // rectangle.
    if (!wildcard || wildcard->GetValueCount() <= 0 || !m_list->GetItemRect(entry, entryRect))
        return false;
    // Each value line is given the height of the entry's own display text.
    const int textHeight = m_list->GetTextExtent(phrase->GetDisplayText()).cy;
    const int longest = m_list->GetTextExtent(wildcard->GetLongestValue()).cx;
    const Rect rect = PickerRect(wordLeft, longest, entryRect, wildcard->GetValueCount(), textHeight);
    m_picker = CreateChildComboBox(*m_list, IDC_VALUE_PICKER, rect);
    if (!m_picker || !m_picker->IsValid()) {
        m_picker.reset();
        return false;
    }
    m_pickerPhrase = phrase;
    m_pickerEntry = entry;
    m_pickerWildCard = wildcardIndex;
    // -1 marks a picker opened by a tap; OpenPickerOnWord overwrites it when a key opened the
    // picker.
    m_pickerSpan = -1;
    // Cleared so that OnValueChosen acts on the next selection or close-up of this picker.
    m_pickerDone = false;
    m_picker->SetFont(m_list->GetFont());
    for (int i = 0; i < wildcard->GetValueCount(); ++i)
        m_picker->AddString(wildcard->GetValueAt(i));
    // The picker starts on the first value rather than on the wildcard's current one.
    m_picker->SetCurSel(0);
    m_picker->SetSelChangeHandler([this] { OnValueChosen(); });
    m_picker->SetCloseUpHandler([this] { OnValueChosen(); });
    SetKeyHandler(*m_picker, [this](int key, unsigned modifiers) { return OnPickerKey(key, modifiers); });
    m_picker->ShowWindow(true);
    m_picker->SetFocus();
    m_picker->ShowDropDown(true);
    return true;
}

bool PhraseListBox::OpenPickerOnWord(int entry, int span)
{
    CPhrase* phrase = entry >= 0 ? static_cast<CPhrase*>(m_list->GetItemDataPtr(entry)) : nullptr;
    if (!m_view || !phrase || phrase->atomic)
        return false;
    std::vector<WildCardSpan> spans;
    const String text = ExpandTemplateText(*phrase, &spans);
    if (span < 0 || span >= static_cast<int>(spans.size()))
        return false;
    // Spans index the bracketed words in text order. The word's left edge is the pixel width of
    // the text before it, made client-relative by subtracting the scroll.
    const int wordLeft = m_list->GetTextExtent(text.Left(spans[span].first)).cx - HorizontalScrollOffset();
    if (!OpenPicker(entry, phrase, spans[span].wildcard, wordLeft))
        return false;
    m_pickerSpan = span;
    return true;
}

bool PhraseListBox::OnKey(int virtualKey, unsigned modifiers)
{
    if (!m_list)
        return false;
    const bool f4 = virtualKey == VK_F4 && modifiers == KeyNoModifier;
    const bool altDown = virtualKey == VK_DOWN && modifiers == KeyAlt;
    if (f4 || altDown) {
        ClosePicker();
        // Any picker closes and a new one opens on the first word of the selected entry;
        // OpenPickerOnWord refuses a missing entry or an atomic phrase.
        OpenPickerOnWord(m_list->GetCurSel(), 0);
        return true;   // on an atomic phrase the key does nothing
    }
    // Space and Enter are consumed even when no speak handler is set.
    if ((virtualKey == VK_SPACE || virtualKey == VK_RETURN) && modifiers == KeyNoModifier) {
        if (m_speak)
            m_speak();
        return true;
    }
    return false;
}

bool PhraseListBox::OnPickerKey(int virtualKey, unsigned modifiers)
{
    // Other keys and modified arrows return false, so the combo box handles them itself.
    if ((virtualKey != VK_LEFT && virtualKey != VK_RIGHT) || modifiers != KeyNoModifier || !m_picker)
        return false;
    const int entry = m_pickerEntry;
    int span = m_pickerSpan;
    if (span < 0 && m_pickerPhrase) {
        // Opened by a tap: find the word of its wildcard.
        std::vector<WildCardSpan> spans;
        ExpandTemplateText(*m_pickerPhrase, &spans);
        // The loop does not break, so when the same wildcard has several words, the last of them
        // is taken.
        for (int i = 0; i < static_cast<int>(spans.size()); ++i)
            if (spans[i].wildcard == m_pickerWildCard)
                span = i;
    }
    // Example: on span 1 of 3, Right gives 2 and reopens there; on span 0, Left gives -1 and the
    // picker stays.
    const int next = span + (virtualKey == VK_RIGHT ? 1 : -1);
    std::vector<WildCardSpan> spans;
    if (m_pickerPhrase)
        ExpandTemplateText(*m_pickerPhrase, &spans);
    if (span < 0 || next < 0 || next >= static_cast<int>(spans.size()))
        return true;   // no word that way: the picker stays
    // Moving on leaves this word as it was: the picker goes without choosing.
    ClosePicker();
    // entry was saved before ClosePicker reset m_pickerEntry.
    OpenPickerOnWord(entry, next);
    return true;
}

void PhraseListBox::OnValueChosen()
{
    // The choice and the closing of the list both arrive; the first one decides.
    if (!m_picker || m_pickerDone || !m_list || !m_pickerPhrase)
        return;
    m_pickerDone = true;
    if (CWildCard* wildcard = m_pickerPhrase->GetWildCardAt(m_pickerWildCard))
        wildcard->SetCurrentValueIndex(m_picker->GetCurSel());
    const int entry = m_pickerEntry;
    CPhrase* phrase = m_pickerPhrase;
    // The entry's text is replaced by deleting and reinserting it at the same index, which drops
    // its data pointer, so the phrase is stored again and the entry reselected.
    if (entry >= 0 && entry < m_list->GetCount()) {
        m_list->DeleteString(entry);
        const int index = m_list->InsertString(entry, phrase->GetDisplayText());
        if (index >= 0) {
            m_list->SetItemDataPtr(index, phrase);
            m_list->SetCurSel(index);
        }
        // The notification is posted rather than handled here, so the dialog sees the new text
        // once this handler has returned.
        if (m_dialog)
            m_dialog->PostNotification(m_controlId, Notification::SelChange);
    }
    // The list keeps the focus the picker had, so that the arrow keys go on in the list (left
    // to itself, the focus would move on to the next control when the picker goes).
    m_list->SetFocus();
    // The widget goes once this notification has returned; the handle stays safe until then.
    m_picker->DestroyWindow();
    m_pickerPhrase = nullptr;
    m_pickerEntry = -1;
    m_pickerWildCard = -1;
    m_pickerSpan = -1;
    // The keys go on in the list the picker belonged to.
    m_list->SetFocus();
}
