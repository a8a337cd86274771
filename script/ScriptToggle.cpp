#include "script/ScriptToggle.h"

#include "script/EditionProfile.h"
#include "script/GlyphFont.h"

#include <algorithm>

namespace {

// The rows and columns of a 16 x 16 glyph that hold ink (all of the cell when it has none).
struct GlyphInk {
    int left = CGlyphFont::kGlyphSide, right = -1, top = CGlyphFont::kGlyphSide, bottom = -1;
};

GlyphInk FindInk(const uint8_t* pixels)
{
    GlyphInk ink;
    for (int row = 0; row < CGlyphFont::kGlyphSide; ++row)
        for (int column = 0; column < CGlyphFont::kGlyphSide; ++column)
            if (CGlyphFont::IsInk16(pixels, column, row)) {
                ink.left = std::min(ink.left, column);
                ink.right = std::max(ink.right, column);
                ink.top = std::min(ink.top, row);
                ink.bottom = std::max(ink.bottom, row);
            }
    if (ink.right < 0)
        return GlyphInk{0, CGlyphFont::kGlyphSide - 1, 0, CGlyphFont::kGlyphSide - 1};
    return ink;
}

// Where the glyph cell starts along one side of the client: one pixel in, or less where the ink
// from first to last would otherwise pass the far end; never so far that the first ink is cut.
int PlaceInk(int side, int first, int last)
{
    return std::max(std::min(1, side - 1 - last), -first);
}

} // namespace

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
    // The glyph sits one pixel in from the top left corner. In a toggle too small for that (the
    // Japanese edition's is narrower than the glyph cell inside its sunken edge) the glyph moves
    // up or left as far as its blank border allows, so that no ink is cut off.
    const GlyphInk ink = FindInk(pixels);
    const int left = client.left + PlaceInk(client.Width(), ink.left, ink.right);
    const int top = client.top + PlaceInk(client.Height(), ink.top, ink.bottom);
    for (int row = 0; row < CGlyphFont::kGlyphSide; ++row)
        for (int column = 0; column < CGlyphFont::kGlyphSide; ++column)
            dc.SetPixel(left + column, top + row, CGlyphFont::IsInk16(pixels, column, row) ? ColorBlue : ColorYellow);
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
