#pragma once
// What the voice builder speaks: one line per clip, "ID<TAB>TEXT", in phrase order.
// Mandarin clips are spoken from the phrase's PinYin (the syllables the phrase needs, never
// the reading digits), Japanese from the written text (Open JTalk reads kanji and kana into words,
// readings and accents), Korean from the Hangul text. Templates have no clip of their own.
// A Japanese phrase whose reading decision gives Open JTalk another text is listed as
// "ID<TAB>SPOKEN<TAB>WRITTEN": the builder speaks the first and has the second analysed too, for
// the linter's readings check.

#include <string>

#include "tools/phrasetools/Edition.h"
#include "tools/phrasetools/PhraseSource.h"
#include "tools/phrasetools/ReadingCheck.h"

std::string BuildSpeechList(const PhraseSources& sources, BookKind kind, const ReadingDecisions& decisions = {});

// Every (Chinese character, syllable) pair the Chinese translations use, one
// "CHARACTER<TAB>SYLLABLE" line each, without repeats: the readings the PinYin table must hold.
std::string BuildReadingList(const PhraseSources& sources);
