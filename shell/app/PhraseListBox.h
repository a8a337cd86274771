#pragma once
// PhraseListBox: the phrase list of a screen (control 1004) and its in-place value picker.
//
// A tap on a template phrase's bracketed word opens a drop-down list of that word's values
// right over the word (control 6767, a child of the list). Choosing a value sets the wildcard's
// current value, rewrites the entry's text and posts a selection change of the list to the
// dialog, so that the translation follows; then the picker goes away.
//
// From the keyboard: F4 or Alt+Down on a template phrase opens the picker on its first bracketed
// word, Left and Right in the open picker move it to the word before or after, and choosing
// works as with taps. Space or Enter on the list runs the speak handler (the screen speaks the
// selected phrase as a tap on the speaker does).

#include "baselib/String.h"
#include "platform/ui/Controls.h"

#include <functional>
#include <memory>

class CCategoryView;
class CDialog;
class CPhrase;
class CWildCard;

class PhraseListBox {
public:
    PhraseListBox() = default;
    ~PhraseListBox();
    PhraseListBox(const PhraseListBox&) = delete;
    PhraseListBox& operator=(const PhraseListBox&) = delete;

    // Takes over the dialog's list control `controlId` for the view's phrases. Call from the
    // dialog's initialisation hook; false when the dialog has no such list.
    bool Attach(CDialog& dialog, int controlId, CCategoryView* view);
    void Detach();

    CListBox* GetList() const { return m_list; }
    int GetControlId() const { return m_controlId; }
    // The picker while one is open, else null.
    CComboBox* GetPicker() const { return m_picker.get(); }

    // The pen-down handling: runs after the list has selected the entry under the pen.
    void OnPenDown(Point point);
    // Keys of the list; true when one was used.
    bool OnKey(int virtualKey, unsigned modifiers);
    void SetSpeakHandler(std::function<void()> speak) { m_speak = std::move(speak); }

    // The picker's rectangle in the list's client pixels for a word at `wordLeft` (scrolled):
    // three pixels right of the word, as wide as the longest value and some margin, from just
    // above the entry down past room for every value.
    static Rect PickerRect(int wordLeft, int longestValueWidth, const Rect& entry, int valueCount,
                           int textHeight);

private:
    // Opens the picker on the entry's wildcard whose bracketed word starts wordLeft pixels into
    // the list's client area; false when it could not be made.
    bool OpenPicker(int entry, CPhrase* phrase, int wildcardIndex, int wordLeft);
    // The picker on the entry's bracketed word `span` (0 = the first in the text), from the keys.
    bool OpenPickerOnWord(int entry, int span);
    bool OnPickerKey(int virtualKey, unsigned modifiers);
    void ClosePicker();
    void OnValueChosen();
    int HorizontalScrollOffset() const;

    CDialog* m_dialog = nullptr;
    CListBox* m_list = nullptr;
    CCategoryView* m_view = nullptr;
    int m_controlId = 0;
    std::unique_ptr<CComboBox> m_picker;
    CPhrase* m_pickerPhrase = nullptr;
    int m_pickerEntry = -1;
    int m_pickerWildCard = -1;
    bool m_pickerDone = false;
    int m_pickerSpan = -1;   // the word of the text the picker is on (keyboard order)
    std::function<void()> m_speak;
};
