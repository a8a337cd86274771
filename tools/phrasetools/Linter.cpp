/*
 * Checks phrase sources and up to three built editions, and collects findings plus per-category
 * phrase counts into one LintReport. While a Lint object exists, it replaces the message box
 * handler so that messages raised by the readers go into m_messages instead of being shown.
 * Several steps note the message count before a call and truncate back to it afterwards, either to
 * discard what that call raised or to turn it into findings. Run reads the sources and the
 * optional phonetic face metrics, then checks each edition whose directory is set. Each edition
 * check loads its book, checks categories, references and clips, then per translation the glyphs,
 * layout fit and phonetic line, and ends by appending counts.
 */
#include "tools/phrasetools/Linter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "phrasebook/PhraseBook.h"
#include "platform/core/MessageBox.h"
#include "script/G2bTable.h"
#include "script/GlyphFont.h"
#include "script/GlyphTextLayout.h"
#include "script/PinyinLine.h"
#include "script/PinyinTable.h"
#include "script/RomajiTable.h"
#include "tools/phrasetools/BookFile.h"
#include "tools/phrasetools/Edition.h"
#include "tools/phrasetools/PhraseSource.h"
#include "tools/phrasetools/ScreenGeometry.h"
#include "tools/phrasetools/Utf.h"
#include "voice/SoundFile.h"

namespace {

// The Category menu: each major category and its sub categories, in the order the menu
// selects them by index (0 is "All").
struct MenuCategory {
    // Looked up by name among the book's categories; it must resolve to a top-level category.
    const char16_t* name;
    // Must equal the book's child categories exactly and in the same order, because the menu
    // selects them by index.
    std::vector<std::u16string> subs;
};

const std::vector<MenuCategory>& CategoryMenu()
{
    // Built on the first call and shared by every later call.
    static const std::vector<MenuCategory> menu = {
        {u"Basic", {u"Greetings", u"Language", u"Weather", u"Signs", u"Date & Time", u"Numbers", u"Key words"}},
        {u"Travel", {u"Arrival", u"Loss & Damage", u"Directions", u"Plane", u"Signs", u"Train & Bus", u"Car rental",
                     u"Gas & Parking", u"Problems", u"Taxi"}},
        {u"Food", {u"Finding restaurant", u"At restaurant", u"Personal needs", u"Complaints", u"Menu reader"}},
        {u"Lodging", {u"Reservation", u"At hotel", u"Check in", u"About hotel", u"Personal needs", u"Problems",
                      u"Check out"}},
        {u"Business", {u"Basic", u"Exchange information"}},
        {u"Sightseeing", {u"Questions", u"Useful words", u"Leisure"}},
        {u"Social", {u"Conversation", u"Get together", u"Exchange information"}},
        {u"Shopping and Services", {u"Finding places", u"Purchase", u"Return", u"Banking"}},
        {u"Emergency", {u"Medical", u"Lost & missing", u"Help"}},
        {u"Questions", {u"Where", u"When", u"How much/many", u"Why", u"Who/Which"}},
    };
    return menu;
}

// Converts to UTF-8 for use in finding messages.
std::string Text(const String& text)
{
    return Utf::Encode(text);
}

std::string Text(const std::u16string& text)
{
    return Utf::Encode(text);
}

String PathString(const std::string& path)
{
    return String(path.c_str());
}

// A TrueType face at the size the programs draw it (font_metrics.py output): the em in pixels,
// the line height and the advance of each character.
struct FaceMetrics {
    // The em height in pixels, used as the height of the last line of a block of text.
    double pixelSize = 0;
    // The vertical step from one line to the next.
    double lineHeight = 0;
    // Keyed by UTF-16 code unit; a character missing from the map has no advance in the face.
    std::map<char16_t, double> advance;
    double widest = 0;   // the largest advance
};

// Collects findings; message boxes raised by the system's readers while it runs are
// recorded instead of shown.
class Lint {
public:
    explicit Lint(const LintInputs& inputs) : m_inputs(inputs)
    {
        // The handler captures this, so it is valid only while this object lives; the destructor
        // puts the previous handler back. Returning IDOK lets a reader carry on as if the box had
        // been confirmed.
        m_previousHandler = SetMessageBoxHandler([this](const String& text, const String&, unsigned) {
            m_messages.push_back(Text(text));
            return IDOK;
        });
    }
    ~Lint() { SetMessageBoxHandler(m_previousHandler); }

    LintReport Run()
    {
        // Source read errors are not tied to a phrase, so they get the id -1.
        std::vector<SourceError> errors;
        ReadPhraseSources(m_inputs.sources, m_sources, errors);
        for (const SourceError& error : errors)
            Add(error.where.file + ":" + std::to_string(error.where.line), -1, error.message);
        CheckSources();
        // The phonetic metrics are loaded before the edition checks because CheckPhoneticLineFit
        // reads m_phonetic. Without them, only the character-count check of phonetic lines runs.
        if (!m_inputs.phoneticMetrics.empty() && !LoadFaceMetrics(m_inputs.phoneticMetrics, m_phonetic))
            Add("phonetic face", -1, "cannot read the metrics " + m_inputs.phoneticMetrics);
        if (!m_inputs.veloraDir.empty())
            CheckChinese();
        if (!m_inputs.miravelDir.empty())
            CheckJapanese();
        if (!m_inputs.serrakDir.empty())
            CheckKorean();
        m_report.counts = m_counts.str();
        return m_report;
    }

private:
    // An id of -1 marks a finding that belongs to no phrase; FormatFinding then leaves out the
    // phrase part.
    void Add(const std::string& where, int id, const std::string& message)
    {
        m_report.findings.push_back({where, id, message});
    }

    std::string Where(const SourcePhrase& phrase) const
    {
        return phrase.where.file + ":" + std::to_string(phrase.where.line);
    }

    // ---- Sources ----

    void CheckSources()
    {
        // Maps each id to its first phrase, so every repeat is reported against that first one.
        std::map<int, const SourcePhrase*> first;
        for (const SourcePhrase& phrase : m_sources.phrases) {
            auto [at, added] = first.emplace(phrase.id, &phrase);
            if (!added)
                Add(Where(phrase), phrase.id, "the id repeats (first used at " + Where(*at->second) + ")");
            if (!phrase.zh.empty()) {
                // Only the first digit in a phrase is reported, because of the break.
                for (char16_t c : phrase.zh) {
                    if (c >= u'0' && c <= u'9') {
                        Add(Where(phrase), phrase.id,
                            "zh holds the digit " + std::string(1, static_cast<char>(c)) +
                                ", which the Chinese box never draws (digits select readings); write the number in characters");
                        break;
                    }
                }
            }
            // Templates still get the id and digit checks above but are exempt from the
            // translation checks below.
            if (phrase.IsTemplate())
                continue;
            for (BookKind kind : {BookKind::Chinese, BookKind::Japanese, BookKind::Kana, BookKind::Korean}) {
                if (SourceTranslation(phrase, kind).empty())
                    Add(Where(phrase), phrase.id, std::string("no \"") + SourceKey(kind) + ":\" translation");
            }
            if (!phrase.zh.empty() && phrase.py.empty())
                Add(Where(phrase), phrase.id, "no \"py:\" line for its Chinese text");
        }
    }

    // ---- Checks shared by every book ----

    // Loads a built book; false (with a finding) when it is missing or damaged.
    bool LoadBook(const std::string& program, const std::string& path, CPhraseBook& book)
    {
        std::string error;
        // The loader's error text becomes the finding as it is.
        if (!LoadPhraseBookFile(path, book, error)) {
            Add(program, -1, error);
            return false;
        }
        return true;
    }

    void CheckReferences(const std::string& program, const CPhraseBook& book)
    {
        for (unsigned i = 0; i < book.GetPhrases().GetCount(); ++i) {
            const CPhrase* phrase = book.GetPhrases().GetAt(i);
            for (unsigned k = 0; k < phrase->related.GetCount(); ++k) {
                if (book.FindPhrase(phrase->related[k]) == nullptr)
                    Add(program, phrase->id, "related phrase @" + std::to_string(phrase->related[k]) + " does not exist");
            }
            // Only non-atomic phrases (templates) have their maps checked.
            if (phrase->atomic)
                continue;
            for (unsigned k = 0; k < phrase->maps.GetCount(); ++k) {
                int pid = phrase->maps.GetAt(k)->pid;
                // A map target is checked for two things in turn: that the phrase exists, and that
                // it has a translation.
                if (book.FindPhrase(pid) == nullptr)
                    Add(program, phrase->id, "template map names phrase @" + std::to_string(pid) + ", which does not exist");
                else if (book.FindTranslation(pid) == nullptr)
                    Add(program, phrase->id, "template map names phrase @" + std::to_string(pid) + ", which has no translation");
            }
        }
        for (unsigned i = 0; i < book.GetTranslations().GetCount(); ++i) {
            const CPhrase* translation = book.GetTranslations().GetAt(i);
            for (unsigned k = 0; k < translation->tips.GetCount(); ++k) {
                if (book.FindTip(translation->tips[k]) == nullptr)
                    Add(program, translation->id, "tip " + std::to_string(translation->tips[k]) + " does not exist");
            }
        }
    }

    void CheckCategories(const std::string& program, const CPhraseBook& book)
    {
        for (const MenuCategory& major : CategoryMenu()) {
            // Names repeat in the menu: "Basic" is both a major category and a sub category of
            // "Business", and "Signs" sits under two majors. A lookup by name can therefore land
            // on a sub category, which the parent check below catches.
            const CCategory* found = book.FindCategoryByName(major.name);
            std::string name = Text(std::u16string(major.name));
            if (found == nullptr) {
                Add(program, -1, "the main screen opens \"" + name + "\", which the phrase book does not have");
                continue;
            }
            if (found->parent != 0) {
                Add(program, -1, "\"" + name + "\" finds a sub category first; the major categories must come first");
                continue;
            }
            Ostrel::CSimpleArray<CCategory*> children;
            book.GetChildCategories(found->id, children);
            std::vector<std::u16string> actual;
            for (unsigned i = 0; i < children.GetCount(); ++i)
                actual.push_back(Utf::FromString(children[i]->name));
            // Vector equality depends on order, so the same names in a different order are also a
            // finding.
            if (actual != major.subs) {
                std::string want, have;
                for (const auto& sub : major.subs)
                    want += (want.empty() ? "" : ", ") + Text(sub);
                for (const auto& sub : actual)
                    have += (have.empty() ? "" : ", ") + Text(sub);
                Add(program, -1, "the sub categories of \"" + name + "\" are [" + have +
                                     "]; the Category menu selects them by position as [" + want + "]");
            }
        }
    }

    // Every source phrase that has a clip of its own must have a translation with clips, and
    // each clip must be in the archive.
    void CheckTranslationsAndClips(const std::string& program, const CPhraseBook& book, const std::string& voicePath)
    {
        CSoundFile archive;
        // Messages raised by a failed open are discarded, leaving the single finding below.
        size_t before = m_messages.size();
        archive.OpenArchive(PathString(voicePath));
        if (!archive.IsUsable()) {
            Add(program, -1, "cannot open the voice archive " + voicePath);
            m_messages.resize(before);
        }
        for (unsigned i = 0; i < book.GetPhrases().GetCount(); ++i) {
            const CPhrase* phrase = book.GetPhrases().GetAt(i);
            if (!phrase->atomic)
                continue;
            const CPhrase* translation = book.FindTranslation(phrase->id);
            if (translation == nullptr) {
                Add(program, phrase->id, "no translation in this edition's phrase book");
                continue;
            }
            if (translation->clips.GetCount() == 0) {
                Add(program, phrase->id, "the translation has no clips");
                continue;
            }
            // When the archive is unusable, clip lookups are skipped, but every atomic phrase is
            // still checked for a translation that has clips.
            for (unsigned k = 0; k < translation->clips.GetCount() && archive.IsUsable(); ++k) {
                const VoiceIndexEntry* entry = nullptr;
                archive.GetIdxMap(translation->clips[k], &entry);
                if (entry == nullptr)
                    Add(program, phrase->id, "clip " + std::to_string(translation->clips[k]) + " is not in voice.dat");
            }
        }
    }

    // True when the glyph of `code` has ink, or the code is a blank that needs none.
    static bool HasGlyph(CGlyphFont& font, char16_t code)
    {
        // ASCII space and the ideographic space (0x3000) draw nothing, so they need no ink.
        if (code == u' ' || code == 0x3000)
            return true;
        uint8_t pixels[CGlyphFont::kMode16BufferBytes];
        if (!font.GetGlyph(code, pixels, sizeof pixels, CGlyphFont::kPixelMode16))
            return false;
        // A glyph counts only if at least one of its 16 x 16 pixels is ink; a glyph that is all
        // blank counts as missing.
        for (int row = 0; row < 16; ++row) {
            for (int column = 0; column < 16; ++column) {
                if (CGlyphFont::IsInk16(pixels, column, row))
                    return true;
            }
        }
        return false;
    }

    void CheckGlyphs(const std::string& program, const CPhrase& translation, CGlyphFont& font, CG2bTable* g2b,
                     bool skipDigits)
    {
        // Each missing character, traditional forms included, is reported at most once per
        // translation.
        std::set<char16_t> reported;
        for (char16_t c : Utf::FromString(translation.name)) {
            // The Chinese check skips digits, since they select readings and are not drawn.
            if (skipDigits && c >= u'0' && c <= u'9')
                continue;
            if (!HasGlyph(font, c) && reported.insert(c).second)
                Add(program, translation.id, "no glyph for " + Describe(c));
            // Only codes at or above the table's first code get their traditional form checked.
            if (g2b != nullptr && c >= CG2bTable::kFirstTableCode) {
                char16_t traditional = g2b->ToTraditional(c);
                if (!HasGlyph(font, traditional) && reported.insert(traditional).second)
                    Add(program, translation.id, "no glyph for " + Describe(traditional) + ", the traditional form of " +
                                                     Describe(c));
            }
        }
    }

    static std::string Describe(char16_t c)
    {
        char code[16];
        // Gives, for example, "U+0041" for the letter A.
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        return "\"" + Text(std::u16string(1, c)) + "\" (" + code + ")";
    }

    // Every cell the translation box would draw lies inside its client area.
    void CheckGlyphFit(const std::string& program, const CPhrase& translation, TranslationDrawing drawing,
                       BoxSize box, const char* what)
    {
        std::vector<GlyphCell> cells = LayoutGlyphText(drawing, box.width, box.height, translation.name);
        std::u16string text = Utf::FromString(translation.name);
        for (const GlyphCell& cell : cells) {
            // Only the first cell that overflows is reported, with the text from its position
            // onward, and then the check stops for this text.
            if (cell.x + CGlyphFont::kGlyphSide > box.width || cell.y + CGlyphFont::kGlyphSide > box.height) {
                Add(program, translation.id,
                    std::string(what) + " \"" + Text(text) + "\" is cut in the " + std::to_string(box.width) + " x " +
                        std::to_string(box.height) + " box from \"" + Text(text.substr(cell.textIndex)) + "\" on (" +
                        std::to_string(GlyphsPerLine(drawing, box.width)) + " characters per line)");
                return;
            }
        }
    }

    // ---- Counts ----

    void Count(const std::string& program, const CPhraseBook& book)
    {
        // One line per book, followed by each top-level category's phrase count and then the
        // counts of its children.
        m_counts << program << ": " << book.GetPhrases().GetCount() << " source phrases, "
                 << book.GetTranslations().GetCount() << " translations, " << book.GetTips().GetCount() << " tips\n";
        for (unsigned i = 0; i < book.GetCategories().GetCount(); ++i) {
            const CCategory* category = book.GetCategories().GetAt(i);
            if (category->parent != 0)
                continue;
            Ostrel::CSimpleArray<CPhrase*> all;
            book.CollectPhrases(category->id, all, true);
            m_counts << "  " << Text(category->name) << ": " << all.GetCount() << "\n";
            Ostrel::CSimpleArray<CCategory*> children;
            book.GetChildCategories(category->id, children);
            for (unsigned k = 0; k < children.GetCount(); ++k) {
                Ostrel::CSimpleArray<CPhrase*> listed;
                book.CollectPhrases(children[k]->id, listed, true);
                m_counts << "    " << Text(children[k]->name) << ": " << listed.GetCount() << "\n";
            }
        }
    }

    // ---- Editions ----

    void CheckChinese()
    {
        const std::string program = "Velora";
        const std::string dir = m_inputs.veloraDir + "/";
        CPhraseBook book;
        if (!LoadBook(program, dir + "phrases.dat", book))
            return;
        CheckCategories(program, book);
        CheckReferences(program, book);
        CheckTranslationsAndClips(program, book, dir + "voice.dat");
        CGlyphFont font;
        if (!font.OpenGlyphFont(PathString(dir + "ch.idx"), PathString(dir + "ch.fon")))
            Add(program, -1, "cannot open the glyph font ch.idx / ch.fon");
        CG2bTable g2b;
        // g2b.tab is optional; without it, traditional forms are not checked.
        bool haveG2b = g2b.Open(PathString(dir + "g2b.tab"));
        if (!haveG2b)
            Add(program, -1, "cannot open g2b.tab");
        CPinyinTable pinyin;
        // A failed load is reported, but the PinYin checks still run against the table as it is.
        if (pinyin.LoadPinyin(PathString(dir + "py_pool.dat")) != CPinyinTable::kLoaded)
            Add(program, -1, "cannot load py_pool.dat");
        EditionGeometry geometry = ChineseGeometry();
        for (unsigned i = 0; i < book.GetTranslations().GetCount(); ++i) {
            const CPhrase& translation = *book.GetTranslations().GetAt(i);
            // The glyph check needs the font; the layout fit check does not.
            if (font.IsGlyphFontOpen())
                CheckGlyphs(program, translation, font, haveG2b ? &g2b : nullptr, true);
            CheckGlyphFit(program, translation, TranslationDrawing::ChineseGlyphs, geometry.translation,
                          "the Chinese text");
            CheckPinyin(program, translation, pinyin, geometry.phonetic);
        }
        Count(program, book);
    }

    void CheckPinyin(const std::string& program, const CPhrase& translation, const CPinyinTable& pinyin, BoxSize box)
    {
        std::u16string text = Utf::FromString(translation.name);
        for (size_t i = 0; i < text.size(); ++i) {
            if (!Utf::IsIdeograph(text[i]))
                continue;
            // A digit 1 to 8 right after an ideograph selects its reading, so "X2" looks up
            // reading 2 of X. Otherwise the reading is 0.
            char16_t next = i + 1 < text.size() ? text[i + 1] : 0;
            int reading = next >= u'1' && next <= u'8' ? next - u'0' : 0;
            String syllable;
            if (pinyin.LookupReading(text[i], syllable, reading) != CPinyinTable::kFound)
                Add(program, translation.id, Describe(text[i]) + " gets no PinYin syllable");
        }
        String line = BuildPinyinLine(pinyin, translation.name);
        CheckPhoneticLineFit(program, translation.id, "PinYin", line, box);
    }

    // The phonetic box (PinYin or romaji) draws at most two lines of width / 9 characters,
    // breaking at the last space at or before that index; a line without such a space is cut
    // inside its first word. A line that does not show whole is a finding, and so is one whose
    // glyphs, drawn from x = 2 in the face the programs draw it with, reach the box's last
    // column.
    void CheckPhoneticLineFit(const std::string& program, int id, const char* what, const String& line, BoxSize box)
    {
        // The character-count check always runs; the pixel-width check runs only when phonetic
        // metrics were loaded.
        CheckPhoneticLineCount(program, id, what, line, box);
        if (m_phonetic.advance.empty())
            return;
        String first, second;
        BreakPinyinLine(line, box.width, first, second);
        for (const String& drawn : {first, second}) {
            std::u16string text = Utf::FromString(drawn);
            // Trailing spaces are trimmed before measuring, since they add no ink.
            while (!text.empty() && text.back() == u' ')
                text.pop_back();
            double width = 0;
            for (char16_t c : text) {
                // A character the face lacks (Liberation Mono has no third-tone vowels) is drawn
                // from a fallback face at the same size; it is counted as the face's widest.
                auto found = m_phonetic.advance.find(c);
                width += found != m_phonetic.advance.end() ? found->second : m_phonetic.widest;
            }
            // The 0.01 absorbs rounding in the summed advances. In a 180-pixel box, a line is
            // reported when kPhoneticTextLeft plus its width exceeds 179.01.
            if (kPhoneticTextLeft + width > box.width - 1 + 0.01) {
                char pixels[32];
                std::snprintf(pixels, sizeof pixels, "%.1f", kPhoneticTextLeft + width);
                Add(program, id, std::string("the ") + what + " line \"" + Text(text) + "\" reaches " + pixels +
                                     " pixels: its glyphs touch or pass the right edge of the " +
                                     std::to_string(box.width) + "-pixel " + what + " box");
            }
        }
    }

    void CheckPhoneticLineCount(const std::string& program, int id, const char* what, const String& line, BoxSize box)
    {
        String first, second;
        BreakPinyinLine(line, box.width, first, second);
        // Example: a 180-pixel box holds 20 characters per line.
        int perLine = box.width / 9;
        std::u16string rest = Utf::FromString(second);
        while (!rest.empty() && rest.back() == u' ')
            rest.pop_back();
        std::u16string head = Utf::FromString(first);
        // The first word was cut when the first line holds exactly perLine characters, text
        // remains for the second line, and the line's first space lies past perLine. When the line
        // has no space at all, find returns npos, which also counts as past perLine.
        bool cutWord = !rest.empty() && head.size() == static_cast<size_t>(perLine) &&
                       Utf::FromString(line).find(u' ') > static_cast<size_t>(perLine);
        // A second line longer than perLine means the text needs more than two lines.
        if (static_cast<int>(rest.size()) > perLine || cutWord)
            Add(program, id, std::string("the ") + what + " line \"" + Text(line) + "\" does not fit the two lines of " +
                                 std::to_string(perLine) + " characters of the " + what + " box");
    }

    void CheckJapanese()
    {
        const std::string program = "Miravel";
        const std::string dir = m_inputs.miravelDir + "/";
        CPhraseBook book, kana;
        if (!LoadBook(program, dir + "phenjp.dat", book))
            return;
        // The kana book is optional; without it, the kana and romaji checks are skipped for every
        // translation.
        bool haveKana = LoadBook(program, dir + "phenkata.dat", kana);
        CheckCategories(program, book);
        CheckReferences(program, book);
        CheckTranslationsAndClips(program, book, dir + "voice.dat");
        CGlyphFont font;
        if (!font.OpenGlyphFont(PathString(dir + "jp.idx"), PathString(dir + "jp.fon")))
            Add(program, -1, "cannot open the glyph font jp.idx / jp.fon");
        CRomajiTable romaji;
        // Messages raised while loading the romaji table are discarded; a failed load leaves only
        // the finding.
        size_t before = m_messages.size();
        if (!romaji.Load(PathString(dir + "Romaji.tab")))
            Add(program, -1, "cannot load Romaji.tab");
        m_messages.resize(before);
        EditionGeometry geometry = JapaneseGeometry();
        for (unsigned i = 0; i < book.GetTranslations().GetCount(); ++i) {
            const CPhrase& translation = *book.GetTranslations().GetAt(i);
            if (font.IsGlyphFontOpen())
                CheckGlyphs(program, translation, font, nullptr, false);
            CheckGlyphFit(program, translation, TranslationDrawing::JapaneseGlyphs, geometry.translation,
                          "the Japanese text");
            if (!haveKana)
                continue;
            // The kana reading is matched to the translation by the same id.
            const CPhrase* reading = kana.FindTranslation(translation.id);
            if (reading == nullptr) {
                Add(program, translation.id, "no kana text in phenkata.dat");
                continue;
            }
            if (font.IsGlyphFontOpen())
                CheckGlyphs(program, *reading, font, nullptr, false);
            CheckGlyphFit(program, *reading, TranslationDrawing::JapaneseGlyphs, geometry.translation, "the kana text");
            CheckRomaji(program, *reading, romaji, geometry.phonetic);
        }
        Count(program, book);
    }

    void CheckRomaji(const std::string& program, const CPhrase& reading, const CRomajiTable& romaji, BoxSize box)
    {
        // Each message raised during the conversion becomes a finding on the reading, and is then
        // removed from the list.
        size_t before = m_messages.size();
        String line = ConvertToRomaji(romaji, reading.name);
        for (size_t i = before; i < m_messages.size(); ++i)
            Add(program, reading.id, "the romaji conversion of the kana text reports \"" + m_messages[i] + "\"");
        m_messages.resize(before);
        CheckPhoneticLineFit(program, reading.id, "romaji", line, box);
    }

    void CheckKorean()
    {
        const std::string program = "Serrak";
        const std::string dir = m_inputs.serrakDir + "/";
        CPhraseBook book;
        if (!LoadBook(program, dir + "phrases.dat", book))
            return;
        CheckCategories(program, book);
        CheckReferences(program, book);
        CheckTranslationsAndClips(program, book, dir + "voice.dat");
        // The Korean metrics are required, and an empty path also fails here. After a failure the
        // advance map is empty, so the fit loop below does not run.
        if (!LoadFaceMetrics(m_inputs.koreanMetrics, m_korean))
            Add(program, -1, "cannot read the Korean face's metrics " + m_inputs.koreanMetrics);
        for (unsigned i = 0; i < book.GetTranslations().GetCount() && !m_korean.advance.empty(); ++i)
            CheckKoreanFit(program, *book.GetTranslations().GetAt(i));
        Count(program, book);
    }

    // Reads font_metrics.py output; false (and no advances) when the file does not hold them.
    static bool LoadFaceMetrics(const std::string& path, FaceMetrics& metrics)
    {
        // Reset first so that nothing from an earlier load survives.
        metrics = FaceMetrics();
        std::ifstream in(path);
        std::string key, value;
        // The file holds whitespace-separated key and value pairs. Any key other than the two
        // named ones is read as a hex code unit with its advance.
        while (in >> key >> value) {
            if (key == "line_height")
                metrics.lineHeight = std::stod(value);
            else if (key == "pixel_size")
                metrics.pixelSize = std::stod(value);
            else
                metrics.advance[static_cast<char16_t>(std::stoul(key, nullptr, 16))] = std::stod(value);
        }
        for (const auto& [code, advance] : metrics.advance)
            metrics.widest = std::max(metrics.widest, advance);
        // Metrics with no advances, or with a line height or pixel size that is not positive, are
        // cleared and rejected.
        if (metrics.advance.empty() || metrics.lineHeight <= 0 || metrics.pixelSize <= 0) {
            metrics = FaceMetrics();
            return false;
        }
        return true;
    }

    // Words are placed greedily, breaking only at spaces; the lines must all lie inside the
    // text rectangle (a line counts as inside when its em box does).
    void CheckKoreanFit(const std::string& program, const CPhrase& translation)
    {
        BoxSize box = KoreanGeometry().translation;
        // The space left for text once the text's left and top offsets are subtracted from the
        // box.
        double width = box.width - kKoreanTextLeft;
        double height = box.height - kKoreanTextTop;
        std::u16string text = Utf::FromString(translation.name);
        std::set<char16_t> missing;
        auto advance = [&](char16_t c) {
            auto found = m_korean.advance.find(c);
            if (found == m_korean.advance.end()) {
                if (missing.insert(c).second)
                    Add(program, translation.id, "no glyph for " + Describe(c) + " in the Korean face");
                // A missing character is reported once per translation and counted as 16 pixels
                // wide.
                return 16.0;
            }
            return found->second;
        };
        std::vector<std::pair<double, std::u16string>> words;   // width of each word and its text
        std::u16string word;
        // The appended space flushes the last word. Runs of spaces produce no empty words.
        for (char16_t c : text + u" ") {
            if (c == u' ') {
                if (!word.empty()) {
                    double w = 0;
                    for (char16_t u : word)
                        w += advance(u);
                    words.push_back({w, word});
                }
                word.clear();
            } else {
                word.push_back(c);
            }
        }
        // The space advance goes through the same lookup, so a face without a space is reported
        // too.
        double space = advance(u' ');
        int lines = words.empty() ? 0 : 1;
        double x = 0;
        // Greedy placement, for example: with width 100, a space of 5 and words of 40, 40 and 30,
        // x goes 40, then 85, and then 85 + 5 + 30 = 120 is too wide, so a second line starts at x
        // = 30.
        for (const auto& [w, piece] : words) {
            // A word that cannot fit on any line gives one finding and ends the check for this
            // text.
            if (w > width) {
                Add(program, translation.id, "the word \"" + Text(piece) + "\" is wider than the Korean box");
                return;
            }
            if (x > 0 && x + space + w > width) {
                ++lines;
                x = w;
            } else {
                x += (x > 0 ? space : 0) + w;
            }
        }
        // The lines need (lines - 1) * lineHeight + pixelSize pixels. With a line height of 20, a
        // pixel size of 16 and a height of 60, three lines need 56 and fit, while four need 76 and
        // do not.
        if (lines > 0 && (lines - 1) * m_korean.lineHeight + m_korean.pixelSize > height + 0.01) {
            // With the numbers above, fit = 1 + floor((60 - 16) / 20 + 0.01) = 3.
            int fit = 1 + static_cast<int>(std::floor((height - m_korean.pixelSize) / m_korean.lineHeight + 0.01));
            Add(program, translation.id, "the Korean text \"" + Text(text) + "\" takes " + std::to_string(lines) +
                                             " lines; its box shows " + std::to_string(fit));
        }
    }

    // A reference, so the inputs must outlive the Lint object, as they do in RunLint.
    const LintInputs& m_inputs;
    PhraseSources m_sources;
    LintReport m_report;
    std::ostringstream m_counts;
    // Message box texts captured by the handler, in the order they were raised.
    std::vector<std::string> m_messages;
    MessageBoxHandler m_previousHandler;
    FaceMetrics m_korean;
    FaceMetrics m_phonetic;
};

}  // namespace

LintReport RunLint(const LintInputs& inputs)
{
    // The handler is installed for exactly this run and restored when lint goes out of scope.
    Lint lint(inputs);
    return lint.Run();
}

std::string FormatFinding(const LintFinding& finding)
{
    // Produces lines such as "a.txt:4: phrase @12: tip 3 does not exist", leaving out the phrase
    // part when the id is negative.
    std::string out = finding.where + ": ";
    if (finding.phraseId >= 0)
        out += "phrase @" + std::to_string(finding.phraseId) + ": ";
    return out + finding.message;
}
