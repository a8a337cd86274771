#pragma once
// The second check of the Japanese readings: Open JTalk's analyser reads every Japanese text
// into words and their pronunciation when the voice is built; that pronunciation must be the
// phrase's `kana` reading, once both are written alike (see NormaliseReading). Where they differ
// a person has decided which is wrong: a wrong `kana` is mended in the phrase sources, a wrong
// analyser reading is recorded in data/ja-readings.txt with the text Open JTalk speaks instead.
// A disagreement without a decision, a decision made for another text or another analyser
// reading, a decision that is no longer needed, and a spoken text that the analyser does not
// read as the kana are faults.
//
// data/ja-readings.txt holds one record per decision:
//
//   @1108
//   ja: これは何と言いますか？                (the text the decision was made for)
//   reads: コレワナニトイイマス’カ？           (what the analyser read it as)
//   speak: これはなんと言いますか？            (what Open JTalk is given instead; see below)
//   why: 何と言う is read なんという here.    (the reason, for the next reviewer)
//
// `speak` is a text, or `kana` (speak the kana reading), or `ja` (keep speaking the written
// text: the analyser's pronunciation is another correct way of saying it).

#include <map>
#include <string>
#include <vector>

#include "tools/phrasetools/Linter.h"
#include "tools/phrasetools/PhraseSource.h"

// Writes a reading the way both sides are compared: katakana; a long vowel mark as the vowel it
// lengthens, and the o and e lengthened by u and i (とうきょう, トーキョー) alike; the particle
// spellings は, へ, を as their sounds わ, え, お; づ and ぢ as ず and じ; and nothing that is not a
// kana (punctuation, spaces, the analyser's devoicing mark ’, Latin letters).
std::u16string NormaliseReading(const std::u16string& reading);

struct ReadingDecision {
    int id = 0;
    SourceLocation where;
    std::u16string ja, reads, speak, why;
};

using ReadingDecisions = std::map<int, ReadingDecision>;

// Reads data/ja-readings.txt (UTF-8). Returns false when an error was appended.
bool ParseReadingDecisions(const std::string& path, const std::string& text, ReadingDecisions& decisions,
                           std::vector<SourceError>& errors);

// What Open JTalk is given for a phrase: its written Japanese, unless a decision says otherwise.
std::u16string SpokenJapanese(const SourcePhrase& phrase, const ReadingDecisions& decisions);

// Holds the analyser's readings (the voice build's "ID<TAB>written<TAB>spoken" lines, read from
// `readingsPath`) against the sources' kana and the decisions.
std::vector<LintFinding> CheckJapaneseReadings(const PhraseSources& sources, const std::string& readingsPath,
                                               const std::string& readingsText, const std::string& decisionsPath,
                                               const ReadingDecisions& decisions);
