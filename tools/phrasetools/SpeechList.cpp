/*
 * Builds the voice build's speech list and the Chinese character-to-syllable list from the phrase
 * sources, writing each record as one tab-separated line.
 */
#include "tools/phrasetools/SpeechList.h"

#include <set>

#include "tools/phrasetools/BookBuilder.h"
#include "tools/phrasetools/Utf.h"

namespace {

// Tabs and line breaks become spaces so a text cannot split its record; UTF-8 multi-byte sequences
// never contain these bytes.
std::string Field(const std::u16string& text)
{
    std::string field = Utf::Encode(text);
    for (char& c : field) {
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    }
    return field;
}

}  // namespace

std::string BuildSpeechList(const PhraseSources& sources, BookKind kind, const ReadingDecisions& decisions)
{
    std::string out;
    for (const SourcePhrase& phrase : sources.phrases) {
        if (phrase.IsTemplate())
            continue;
        // Korean is the default; Chinese speaks the PinYin only when a Chinese text exists, and
        // Japanese adds the written column only when the spoken text differs from it.
        std::u16string text = phrase.ko;
        std::u16string written;
        if (kind == BookKind::Chinese) {
            text = phrase.zh.empty() ? std::u16string() : phrase.py;
        } else if (kind == BookKind::Japanese || kind == BookKind::Kana) {
            text = phrase.ja.empty() ? std::u16string() : SpokenJapanese(phrase, decisions);
            if (text != phrase.ja)
                written = phrase.ja;
        }
        if (text.empty())
            continue;
        out += std::to_string(phrase.id) + "\t" + Field(text) + (written.empty() ? "" : "\t" + Field(written)) + "\n";
    }
    return out;
}

std::string BuildReadingList(const PhraseSources& sources)
{
    std::set<std::pair<std::u16string, std::u16string>> seen;
    std::string out;
    for (const SourcePhrase& phrase : sources.phrases) {
        // Ideographs take syllables in order and other characters take none; with two syllables, a
        // third ideograph is left out. Templates are not skipped here.
        std::vector<std::u16string> syllables = SplitSyllables(phrase.py);
        size_t next = 0;
        for (char16_t c : phrase.zh) {
            if (!Utf::IsIdeograph(c))
                continue;
            if (next >= syllables.size())
                break;
            std::pair<std::u16string, std::u16string> pair(std::u16string(1, c), syllables[next++]);
            // Only the first occurrence of a pair is written; a character with two readings gets
            // one line per syllable.
            if (seen.insert(pair).second)
                out += Utf::Encode(pair.first) + "\t" + Utf::Encode(pair.second) + "\n";
        }
    }
    return out;
}
