// phrasec: compiles the phrase sources into one edition's phrase book with the phrase book's
// own writer, or turns the decompiler's text form back into the book it came from.
//
//   phrasec --book zh|ja|kana|ko [--pinyin py_pool.dat] --out BOOK [--speech LIST]
//           [--reading-decisions data/ja-readings.txt] SOURCE...
//   phrasec --from-text TEXT --out BOOK
//   phrasec --readings LIST SOURCE...
//
// Outputs whose bytes do not change are left untouched. Errors go to standard error, one per
// line as "file:line: message", and make the exit status 1.

#include <cstdio>
#include <string>
#include <vector>

#include "phrasebook/PhraseBook.h"
#include "script/PinyinTable.h"
#include "tools/phrasetools/BookBuilder.h"
#include "tools/phrasetools/BookFile.h"
#include "tools/phrasetools/BookText.h"
#include "tools/phrasetools/Edition.h"
#include "tools/phrasetools/FileIo.h"
#include "tools/phrasetools/PhraseSource.h"
#include "tools/phrasetools/SpeechList.h"
#include "tools/phrasetools/Utf.h"

namespace {

// Returns 2, which main passes straight out, so a malformed command line exits with 2 rather than
// the 1 used for unreadable or faulty data.
int Usage()
{
    std::fprintf(stderr,
                 "usage: phrasec --book zh|ja|kana|ko [--pinyin py_pool.dat] --out BOOK [--speech LIST]\n"
                 "               [--reading-decisions FILE] SOURCE...\n"
                 "       phrasec --from-text TEXT --out BOOK\n"
                 "       phrasec --readings LIST SOURCE...\n");
    return 2;
}

// Prints each error through FormatError, then a total line. It always returns 1, so callers can
// return its result directly.
int ReportErrors(const std::vector<SourceError>& errors)
{
    for (const SourceError& error : errors)
        std::fprintf(stderr, "%s\n", FormatError(error).c_str());
    std::fprintf(stderr, "phrasec: %zu error(s)\n", errors.size());
    return 1;
}

// Serializes the book into memory first. A serializer failure prints its message and writes
// nothing. Otherwise WriteFileIfChanged decides the exit status: 0 on success, 1 on failure.
int WriteBook(const CPhraseBook& book, const std::string& out)
{
    std::string bytes;
    std::string error;
    if (!SerializePhraseBook(book, bytes, error)) {
        std::fprintf(stderr, "phrasec: %s\n", error.c_str());
        return 1;
    }
    return WriteFileIfChanged(out, bytes) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string bookKey, pinyinPath, outPath, speechPath, textPath, readingsPath, decisionsPath;
    std::vector<std::string> sourcesPaths;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Consumes the next argument as the option's value. It advances the loop's own i by
        // reference, so the value is not read again as a source. It returns false when the option
        // is last, as in "phrasec --out".
        auto value = [&](std::string& into) {
            if (i + 1 >= argc)
                return false;
            into = argv[++i];
            return true;
        };
        bool ok = true;
        if (arg == "--book")
            ok = value(bookKey);
        else if (arg == "--pinyin")
            ok = value(pinyinPath);
        else if (arg == "--out")
            ok = value(outPath);
        else if (arg == "--speech")
            ok = value(speechPath);
        else if (arg == "--from-text")
            ok = value(textPath);
        else if (arg == "--readings")
            ok = value(readingsPath);
        else if (arg == "--reading-decisions")
            ok = value(decisionsPath);
        else if (!arg.empty() && arg[0] == '-')
            ok = false;
        else
            sourcesPaths.push_back(arg);
        // Reached for an option missing its value or any unknown dash argument. An empty argument
        // is not rejected; it is kept as a source path.
        if (!ok)
            return Usage();
    }

    // --from-text takes precedence over every other mode. It needs --out and rejects sources,
    // while --book, --speech and --readings are silently ignored.
    if (!textPath.empty()) {
        if (outPath.empty() || !sourcesPaths.empty())
            return Usage();
        std::string text, error;
        if (!ReadWholeFile(textPath, text)) {
            std::fprintf(stderr, "phrasec: cannot read %s\n", textPath.c_str());
            return 1;
        }
        CPhraseBook book;
        if (!ParsePhraseBookText(text, book, error)) {
            // The parser's message is printed straight after "TEXT:", giving the file-prefixed
            // form.
            std::fprintf(stderr, "%s:%s\n", textPath.c_str(), error.c_str());
            return 1;
        }
        return WriteBook(book, outPath);
    }

    // The remaining two modes both read the sources, so at least one is required.
    if (sourcesPaths.empty())
        return Usage();
    PhraseSources sources;
    std::vector<SourceError> errors;
    if (!ReadPhraseSources(sourcesPaths, sources, errors))
        return ReportErrors(errors);

    // The readings mode returns before --book is looked up, so --book, --out and --speech are
    // ignored here.
    if (!readingsPath.empty())
        return WriteFileIfChanged(readingsPath, BuildReadingList(sources)) ? 0 : 1;

    // A missing or unknown key gives nullptr and the usage message.
    const BookInfo* info = FindBook(bookKey);
    if (info == nullptr || outPath.empty())
        return Usage();
    CPinyinTable pinyin;
    // The PinYin table is loaded only for Chinese books. Other kinds still receive a pointer to
    // the empty table.
    if (info->kind == BookKind::Chinese) {
        if (pinyinPath.empty() || pinyin.LoadPinyin(String(pinyinPath.c_str())) !=
                                      CPinyinTable::kLoaded) {
            std::fprintf(stderr, "phrasec: the Chinese book needs a PinYin table (--pinyin); cannot load \"%s\"\n",
                         pinyinPath.c_str());
            return 1;
        }
    }
    CPhraseBook book;
    if (!BuildPhraseBook(sources, info->kind, &pinyin, book, errors))
        return ReportErrors(errors);
    // The book is written before the decisions file is read. A bad decisions file therefore fails
    // after the book output may already have been updated.
    if (WriteBook(book, outPath) != 0)
        return 1;
    ReadingDecisions decisions;
    if (!decisionsPath.empty()) {
        std::string text;
        if (!ReadWholeFile(decisionsPath, text)) {
            std::fprintf(stderr, "phrasec: cannot read %s\n", decisionsPath.c_str());
            return 1;
        }
        if (!ParseReadingDecisions(decisionsPath, text, decisions, errors))
            return ReportErrors(errors);
    }
    // The speech list is optional. Without --reading-decisions it is built with an empty set of
    // decisions.
    if (!speechPath.empty() && !WriteFileIfChanged(speechPath, BuildSpeechList(sources, info->kind, decisions)))
        return 1;
    return 0;
}
