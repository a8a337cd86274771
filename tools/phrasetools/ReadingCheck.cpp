/*
 * Checks Open JTalk's readings of the Japanese phrases against their kana, with recorded decisions
 * settling each known disagreement. NormaliseReading turns both sides into one katakana form.
 * ParseReadingDecisions fills a map of decisions keyed by phrase id. SpokenJapanese picks the text
 * given to the voice for a phrase. CheckJapaneseReadings parses the analyser's tab-separated lines
 * into its own map, checks each non-template Japanese phrase id once, and reports uncovered
 * disagreements, stale or unneeded decisions, and decisions no Japanese phrase uses.
 */
#include "tools/phrasetools/ReadingCheck.h"

#include <set>

#include "tools/phrasetools/Utf.h"

namespace {

// The vowel that ends a katakana (the one a following ー lengthens); 0 for ン, ッ and others.
char16_t VowelOf(char16_t c)
{
    // Each row lists the katakana ending in that row's vowel, small kana included, so that ャー
    // lengthens as ア; for example VowelOf(u'キ') gives u'イ', while ン is in no row and gives 0.
    static const std::u16string rows[5] = {
        u"アカガサザタダナハバパマヤラワァャヮ", u"イキギシジチヂニヒビピミリィ", u"ウクグスズツヅヌフブプムユルゥュヴ",
        u"エケゲセゼテデネヘベペメレェ", u"オコゴソゾトドノホボポモヨロヲォョ"};
    static const char16_t vowels[5] = {u'ア', u'イ', u'ウ', u'エ', u'オ'};
    for (int row = 0; row < 5; ++row) {
        if (rows[row].find(c) != std::u16string::npos)
            return vowels[row];
    }
    return 0;
}

bool IsKatakanaLetter(char16_t c)
{
    // U+30A1..U+30FA runs from small ァ to ヺ and leaves out the middle dot U+30FB and the long mark
    // U+30FC, so NormaliseReading handles ー itself and drops the dot.
    return c >= 0x30A1 && c <= 0x30FA;
}

std::string Quote(const std::u16string& text)
{
    return "\"" + Utf::Encode(text) + "\"";
}

std::u16string Trim(const std::u16string& text)
{
    size_t begin = 0, end = text.size();
    // Only spaces, tabs and carriage returns are stripped, so CRLF files parse like LF ones; other
    // white space such as an ideographic space stays.
    while (begin < end && (text[begin] == u' ' || text[begin] == u'\t' || text[begin] == u'\r'))
        ++begin;
    while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\t' || text[end - 1] == u'\r'))
        --end;
    return text.substr(begin, end - begin);
}

struct AnalyserReading {
    std::u16string written, spoken;
};

}  // namespace

std::u16string NormaliseReading(const std::u16string& reading)
{
    std::u16string out;
    for (char16_t c : reading) {
        // Hiragana sits 0x60 below the matching katakana, e.g. か U+304B becomes カ U+30AB.
        if (c >= 0x3041 && c <= 0x3096)
            c = static_cast<char16_t>(c + 0x60);   // hiragana to katakana
        if (c == u'ー') {
            // A long mark at the start or after a kana with no vowel (ン, ッ) is dropped; otherwise
            // it becomes that vowel, so トー turns into トオ.
            c = out.empty() ? 0 : VowelOf(out.back());
            if (c == 0)
                continue;
        } else if (!IsKatakanaLetter(c)) {
            continue;
        }
        // Every ハ, ヘ, ヲ, ヅ and ヂ is rewritten, not only particles, so a comparison only holds when
        // both sides pass through here.
        switch (c) {
        case u'ハ': c = u'ワ'; break;
        case u'ヘ': c = u'エ'; break;
        case u'ヲ': c = u'オ'; break;
        case u'ヅ': c = u'ズ'; break;
        case u'ヂ': c = u'ジ'; break;
        default: break;
        }
        // A ウ after an o-sound or an イ after an e-sound counts as lengthening, so トウキョウ and トーキョー
        // both end up as トオキョオ.
        if (!out.empty() && c == u'ウ' && VowelOf(out.back()) == u'オ')
            c = u'オ';
        else if (!out.empty() && c == u'イ' && VowelOf(out.back()) == u'エ')
            c = u'エ';
        out += c;
    }
    return out;
}

bool ParseReadingDecisions(const std::string& path, const std::string& text, ReadingDecisions& decisions,
                           std::vector<SourceError>& errors)
{
    // The caller's errors are appended to, not cleared; the result compares against this count, so
    // earlier errors do not fail this file.
    const size_t errorsBefore = errors.size();
    std::u16string units;
    if (!Utf::Decode(text, units)) {
        errors.push_back({{path, 0}, "the file is not UTF-8"});
        return false;
    }
    // A leading byte order mark is dropped so the first line's @ or # is recognised.
    if (!units.empty() && units[0] == 0xFEFF)
        units.erase(0, 1);
    ReadingDecision* current = nullptr;
    // Reports the first empty field in the order ja, reads, speak, why; the incomplete record
    // stays in the map, and current is cleared.
    auto finish = [&]() {
        if (current == nullptr)
            return;
        const char* missing = current->ja.empty() ? "ja" : current->reads.empty() ? "reads"
                              : current->speak.empty()                           ? "speak"
                              : current->why.empty()                             ? "why"
                                                                                 : nullptr;
        if (missing != nullptr)
            errors.push_back({current->where, "decision @" + std::to_string(current->id) + " has no " + missing + ": line"});
        current = nullptr;
    };
    int lineNumber = 0;
    size_t start = 0;
    // The <= reads a last line with no newline; a file ending in a newline gives one more empty
    // line, which is skipped.
    while (start <= units.size()) {
        size_t end = units.find(u'\n', start);
        if (end == std::u16string::npos)
            end = units.size();
        const std::u16string line = Trim(units.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        const SourceLocation where{path, lineNumber};
        if (line.empty() || line[0] == u'#')
            continue;
        if (line[0] == u'@') {
            finish();
            std::string digits = Utf::Encode(line.substr(1));
            // At most nine digits keeps std::stoi within int range.
            bool number = !digits.empty() && digits.size() <= 9 && digits.find_first_not_of("0123456789") == std::string::npos;
            if (!number) {
                errors.push_back({where, "\"" + Utf::Encode(line) + "\" is not a phrase id"});
                continue;
            }
            ReadingDecision decision;
            decision.id = std::stoi(digits);
            decision.where = where;
            // A repeated id keeps the first record; current stays null after the error, so the
            // repeat's key lines are reported as outside any decision.
            auto [at, added] = decisions.emplace(decision.id, decision);
            if (!added) {
                errors.push_back({where, "decision @" + digits + " repeats (first at line " +
                                             std::to_string(at->second.where.line) + ")"});
                continue;
            }
            // The pointer stays valid because std::map nodes do not move when later records are
            // inserted.
            current = &at->second;
            continue;
        }
        // The first colon splits key from value, so a value may hold more colons; a full-width
        // colon does not count. A line with no colon gets this error even outside a record.
        const size_t colon = line.find(u':');
        if (colon == std::u16string::npos) {
            errors.push_back({where, "expected \"key: value\""});
            continue;
        }
        if (current == nullptr) {
            errors.push_back({where, "a line outside any @ID decision"});
            continue;
        }
        const std::string key = Utf::Encode(Trim(line.substr(0, colon)));
        const std::u16string value = Trim(line.substr(colon + 1));
        std::u16string* field = key == "ja" ? &current->ja : key == "reads" ? &current->reads
                              : key == "speak"                           ? &current->speak
                              : key == "why"                             ? &current->why
                                                                         : nullptr;
        if (field == nullptr) {
            errors.push_back({where, "unknown key \"" + key + "\" (ja, reads, speak, why)"});
        } else if (!field->empty()) {
            errors.push_back({where, "\"" + key + "\" given twice"});
        } else if (value.empty()) {
            errors.push_back({where, "\"" + key + "\" is empty"});
        } else {
            *field = value;
        }
    }
    // The last record has no following @ line to close it.
    finish();
    return errors.size() == errorsBefore;
}

std::u16string SpokenJapanese(const SourcePhrase& phrase, const ReadingDecisions& decisions)
{
    auto found = decisions.find(phrase.id);
    // With no decision, or speak "ja", the written text is spoken; "kana" gives the kana reading;
    // any other value is spoken as written.
    if (found == decisions.end() || found->second.speak == u"ja")
        return phrase.ja;
    if (found->second.speak == u"kana")
        return phrase.kana;
    return found->second.speak;
}

std::vector<LintFinding> CheckJapaneseReadings(const PhraseSources& sources, const std::string& readingsPath,
                                               const std::string& readingsText, const std::string& decisionsPath,
                                               const ReadingDecisions& decisions)
{
    std::vector<LintFinding> findings;
    std::map<int, AnalyserReading> readings;
    std::u16string units;
    if (!Utf::Decode(readingsText, units)) {
        findings.push_back({readingsPath, -1, "the analyser's readings are not UTF-8"});
        return findings;
    }
    int lineNumber = 0;
    for (size_t start = 0; start < units.size();) {
        size_t end = units.find(u'\n', start);
        if (end == std::u16string::npos)
            end = units.size();
        const std::u16string line = units.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.empty())
            continue;
        // tab2 is npos when either tab is missing; the spoken field is everything after the second
        // tab, so untrimmed line ends such as \r stay in it, and NormaliseReading later drops
        // them.
        const size_t tab1 = line.find(u'\t');
        const size_t tab2 = tab1 == std::u16string::npos ? tab1 : line.find(u'\t', tab1 + 1);
        const std::string id = Utf::Encode(line.substr(0, tab1));
        if (tab2 == std::u16string::npos || id.empty() || id.size() > 9 ||
            id.find_first_not_of("0123456789") != std::string::npos) {
            findings.push_back({readingsPath + ":" + std::to_string(lineNumber), -1,
                                "expected \"ID<TAB>written reading<TAB>spoken reading\""});
            continue;
        }
        // A later line for the same id replaces the earlier one.
        readings[std::stoi(id)] = {line.substr(tab1 + 1, tab2 - tab1 - 1), line.substr(tab2 + 1)};
    }

    auto where = [](const SourceLocation& at) { return at.file + ":" + std::to_string(at.line); };
    std::set<int> japanese;
    for (const SourcePhrase& phrase : sources.phrases) {
        // Templates and phrases without Japanese are skipped; the set checks each id once (its
        // first phrase) and feeds the unused-decision pass at the end.
        if (phrase.IsTemplate() || phrase.ja.empty() || !japanese.insert(phrase.id).second)
            continue;
        auto reading = readings.find(phrase.id);
        if (reading == readings.end()) {
            findings.push_back({where(phrase.where), phrase.id,
                                "Open JTalk's reading is missing from " + readingsPath + " (build the Miravel voice)"});
            continue;
        }
        const std::u16string kana = NormaliseReading(phrase.kana);
        const std::u16string heard = NormaliseReading(reading->second.written);
        auto decision = decisions.find(phrase.id);
        // When the readings agree, any decision for this id is reported as no longer needed.
        if (heard == kana) {
            if (decision != decisions.end())
                findings.push_back({where(decision->second.where), phrase.id,
                                    "Open JTalk now reads " + Quote(phrase.ja) +
                                        " as its kana; the recorded decision is no longer needed, remove it"});
            continue;
        }
        if (decision == decisions.end()) {
            findings.push_back({where(phrase.where), phrase.id,
                                "Open JTalk reads " + Quote(phrase.ja) + " as " + Quote(reading->second.written) +
                                    " but the kana is " + Quote(phrase.kana) +
                                    "; mend the kana, or record in " + decisionsPath +
                                    " why the analyser is wrong and what to speak"});
            continue;
        }
        const ReadingDecision& d = decision->second;
        if (d.ja != phrase.ja) {
            findings.push_back({where(d.where), phrase.id,
                                "the decision was made for " + Quote(d.ja) + ", the text is now " + Quote(phrase.ja) +
                                    "; decide again"});
            continue;
        }
        // Normalising d.reads too lets a recorded reading with ’ marks or long marks still match.
        if (NormaliseReading(d.reads) != heard) {
            findings.push_back({where(d.where), phrase.id,
                                "the decision was made for the analyser reading " + Quote(d.reads) + ", it now reads " +
                                    Quote(reading->second.written) + "; decide again"});
            continue;
        }
        // With speak "ja" the analyser's reading is accepted as it is; otherwise the voice build's
        // analysis of the text actually spoken must normalise to the kana.
        if (d.speak != u"ja" && NormaliseReading(reading->second.spoken) != kana)
            findings.push_back({where(d.where), phrase.id,
                                "the text spoken instead, " + Quote(SpokenJapanese(phrase, decisions)) +
                                    ", is read as " + Quote(reading->second.spoken) + ", not as the kana " +
                                    Quote(phrase.kana)});
    }
    // The map is ordered by id, so these findings come out in id order.
    for (const auto& [id, decision] : decisions) {
        if (japanese.count(id) == 0)
            findings.push_back({where(decision.where), id, "no Japanese phrase has this id"});
    }
    return findings;
}
