/*
 * Draws the selected translation and plays its clips when the box is tapped. The edition profile
 * chooses the painter: glyph editions draw each character pixel by pixel from a bitmap font, and
 * the TrueType edition draws word-wrapped text. OnPaint always clears the client area to white
 * first, then picks a painter. The glyph painter and GetShownText both use TranslationToDraw and
 * ConvertsToTraditional, so the accessible text makes the same kana and traditional choices as the
 * drawing. The translation pointer is borrowed, while the environment is copied into the box when
 * it is constructed.
 */
#include "script/TranslationBox.h"

#include "phrasebook/Phrase.h"
#include "phrasebook/PhraseBook.h"
#include "script/EditionProfile.h"
#include "script/G2bTable.h"
#include "script/GlyphFont.h"
#include "script/GlyphTextLayout.h"
#include "shell/log/DebugLog.h"

CTranslationBox::CTranslationBox(const ScriptEnvironment& environment) : m_environment(environment) {}

void CTranslationBox::OnPaint(CDrawingContext& dc)
{
    const Rect client = dc.GetClientRect();
    // The white pen and brush are selected only for the fill and restored at once, so the painters
    // below start from the context's previous pen and brush.
    const CPen oldPen = dc.SelectPen(CPen(CPen::Solid, 1, ColorWhite));
    const CBrush oldBrush = dc.SelectBrush(CBrush(ColorWhite));
    dc.Rectangle(client.left, client.top, client.right, client.bottom);
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);

    // With no translation or no profile, the box stays an empty white rectangle.
    if (m_translation == nullptr || m_environment.profile == nullptr)
        return;
    if (m_environment.profile->translation == TranslationDrawing::KoreanTrueType)
        PaintTrueType(dc, client);
    else
        PaintGlyphs(dc, client);
}

const CPhrase* CTranslationBox::TranslationToDraw() const
{
    // Callers have already checked m_translation and the profile for null. The main text is
    // returned unless the edition draws Japanese glyphs, a script flag exists and is 0, and a kana
    // book is loaded.
    if (m_environment.profile->translation != TranslationDrawing::JapaneseGlyphs ||
        m_environment.scriptFlag == nullptr || *m_environment.scriptFlag != 0 ||
        m_environment.kanaBook == nullptr)
        return m_translation;
    // Kana mode; a phrase the kana book lacks keeps its main text rather than showing nothing.
    const CPhrase* kana = m_environment.kanaBook->FindTranslation(m_translation->id);
    return kana != nullptr ? kana : m_translation;
}

bool CTranslationBox::ConvertsToTraditional() const
{
    // Conversion needs all three: a Chinese glyph edition, an attached toggle, and a script flag
    // that exists and reads 0.
    return m_environment.profile->translation == TranslationDrawing::ChineseGlyphs &&
           m_toggle != nullptr && m_environment.scriptFlag != nullptr && *m_environment.scriptFlag == 0;
}

String CTranslationBox::GetShownText() const
{
    if (m_translation == nullptr || m_environment.profile == nullptr)
        return String();
    if (m_environment.profile->translation == TranslationDrawing::KoreanTrueType)
        return m_translation->name;
    String text = TranslationToDraw()->name;
    if (ConvertsToTraditional()) {
        // The environment's own table takes precedence over the program-wide one. If both are
        // null, every character is kept as it is.
        CG2bTable* table = m_environment.conversionTable != nullptr ? m_environment.conversionTable : GetG2bTable();
        for (int i = 0; i < text.GetLength(); ++i) {
            const char16_t code = table != nullptr ? table->ToTraditional(text[i]) : text[i];
            // A code without a traditional form draws a blank cell; the reader keeps the
            // character rather than an empty code.
            if (code != 0)
                text.SetAt(i, code);
        }
    }
    return text;
}

String CTranslationBox::GetAccessibleName() const { return String(u"Translation"); }

void CTranslationBox::PaintGlyphs(CDrawingContext& dc, const Rect& client)
{
    if (m_environment.glyphFont == nullptr)
        return;
    const String& text = TranslationToDraw()->name;
    const bool convert = ConvertsToTraditional();
    CG2bTable* table = nullptr;
    if (convert)
        table = m_environment.conversionTable != nullptr ? m_environment.conversionTable : GetG2bTable();

    // One buffer is reused for every cell and is overwritten by each GetGlyph call.
    uint8_t pixels[CGlyphFont::kMode16BufferBytes];
    for (const GlyphCell& cell :
         LayoutGlyphText(m_environment.profile->translation, client.Width(), client.Height(), text)) {
        // cell.textIndex points into the unconverted text, so each character is converted here as
        // its cell is drawn.
        char16_t code = text[cell.textIndex];
        if (convert)
            code = table->ToTraditional(code);
        if (!m_environment.glyphFont->GetGlyph(code, pixels, sizeof pixels, CGlyphFont::kPixelMode16))
            continue;  // a blank cell
        // Only ink pixels are set, in black, at the cell's offset inside the client area. Every
        // other pixel keeps the white of the earlier fill.
        for (int row = 0; row < CGlyphFont::kGlyphSide; ++row)
            for (int column = 0; column < CGlyphFont::kGlyphSide; ++column)
                if (CGlyphFont::IsInk16(pixels, column, row))
                    dc.SetPixel(client.left + cell.x + column, client.top + cell.y + row, ColorBlack);
    }
}

void CTranslationBox::PaintTrueType(CDrawingContext& dc, const Rect& client)
{
    const EditionProfile& profile = *m_environment.profile;
    // A profile without a face name gets an empty face string. The old font, text colour and
    // background mode are restored in reverse order after drawing.
    const CFont oldFont = dc.SelectFont(CFont(profile.translationFaceHeight,
                                              String(profile.translationFace != nullptr ? profile.translationFace : u"")));
    const ColorRef oldText = dc.SetTextColor(ColorBlack);
    const BackgroundMode oldMode = dc.SetBkMode(BackgroundMode::Transparent);
    // The text starts 6 pixels in from the left and 4 down from the top. DT_WORDBREAK wraps it at
    // the client's right edge.
    Rect area{client.left + 6, client.top + 4, client.right, client.bottom};
    dc.DrawText(m_translation->name, area, DT_LEFT | DT_WORDBREAK);
    dc.SetBkMode(oldMode);
    dc.SetTextColor(oldText);
    dc.SelectFont(oldFont);
}

void CTranslationBox::PlayShownPhrase()
{
    if (m_translation == nullptr)
        return;
    WriteLog(GetDebugLog(), String(u"Play phrase: ") + m_translation->name, 1);
    // The player is optional. Without one, a tap only writes the log line.
    if (m_environment.player)
        m_environment.player(m_translation->clips.GetData(), m_translation->GetClipCount());
}

void CTranslationBox::OnPenDown(Point)
{
    PlayShownPhrase();
}
