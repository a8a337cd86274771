#include "script/ScriptToggle.h"

#include "script/EditionProfile.h"
#include "script/GlyphFont.h"

CScriptToggle::CScriptToggle(const ScriptEnvironment& environment) : m_environment(environment) {}

char16_t CScriptToggle::GetSampleCode() const
{
    if (m_environment.profile == nullptr)
        return 0;
    const ScriptToggleSamples& samples = m_environment.profile->toggleSamples;
    const bool flagOne = m_environment.scriptFlag == nullptr || *m_environment.scriptFlag != 0;
    return flagOne ? samples.flagOne : samples.flagZero;
}

void CScriptToggle::OnPaint(CDrawingContext& dc)
{
    // The flag is shared by every screen, so the tip follows it here, where every change shows.
    SetToolTip(*this, String(u"Show ") + ScriptName(!IsFlagOne()) + u" (Space)");
    const Rect client = dc.GetClientRect();
    dc.FillRect(client, ColorYellow);
    if (m_environment.glyphFont == nullptr)
        return;
    uint8_t pixels[CGlyphFont::kMode16BufferBytes];
    if (!m_environment.glyphFont->GetGlyph(GetSampleCode(), pixels, sizeof pixels, CGlyphFont::kPixelMode16))
        return;
    for (int row = 0; row < CGlyphFont::kGlyphSide; ++row)
        for (int column = 0; column < CGlyphFont::kGlyphSide; ++column)
            dc.SetPixel(client.left + column + 1, client.top + row + 1,
                        CGlyphFont::IsInk16(pixels, column, row) ? ColorBlue : ColorYellow);
}

String CScriptToggle::ScriptName(bool flagOne) const
{
    const bool japanese =
        m_environment.profile != nullptr && m_environment.profile->translation == TranslationDrawing::JapaneseGlyphs;
    if (japanese)
        return String(flagOne ? u"Kanji" : u"Kana");
    return String(flagOne ? u"Simplified characters" : u"Traditional characters");
}

bool CScriptToggle::IsFlagOne() const { return m_environment.scriptFlag == nullptr || *m_environment.scriptFlag != 0; }

String CScriptToggle::GetAccessibleName() const { return ScriptName(IsFlagOne()); }

void CScriptToggle::Flip()
{
    if (m_environment.scriptFlag != nullptr)
        *m_environment.scriptFlag = *m_environment.scriptFlag != 0 ? 0 : 1;
    if (m_refresh) {
        m_refresh();
    } else if (m_box != nullptr) {
        m_box->Invalidate(true);
        m_box->UpdateWindow();
    }
    Invalidate(true);
    UpdateWindow();
    NotifyAccessibleChange(*this);
}

void CScriptToggle::OnPenDown(Point)
{
    Flip();
}
