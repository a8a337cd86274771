// phraselint: checks the phrase sources and the program folders built from them, prints every
// fault found (one per line, naming the phrase) and the phrase counts, and exits with status 1
// when there was a fault. With --stamp it touches that file on success, for the build.
// --japanese-readings FILE --reading-decisions data/ja-readings.txt hold Open JTalk's readings
// of the Japanese texts (written by the voice build) against the kana and the recorded reading
// decisions (see ReadingCheck.h).
//
//   phraselint [--velora DIR] [--miravel DIR] [--serrak DIR] [--korean-metrics FILE]
//              [--phonetic-metrics FILE] [--counts FILE] [--stamp FILE] SOURCE...

#include <cstdio>
#include <fstream>
#include <string>

#include "tools/phrasetools/FileIo.h"
#include "tools/phrasetools/Linter.h"
#include "tools/phrasetools/ReadingCheck.h"

namespace {

// The readings check needs both files; a missing one is a fault, not a skipped check.
void CheckReadings(const std::vector<std::string>& sourcePaths, const std::string& readingsPath,
                   const std::string& decisionsPath, std::vector<LintFinding>& findings)
{
    std::string readings, decisionsText;
    if (readingsPath.empty() || !ReadWholeFile(readingsPath, readings)) {
        findings.push_back({"Miravel", -1, "cannot read Open JTalk's readings \"" + readingsPath + "\""});
        return;
    }
    if (decisionsPath.empty() || !ReadWholeFile(decisionsPath, decisionsText)) {
        findings.push_back({"Miravel", -1, "cannot read the reading decisions \"" + decisionsPath + "\""});
        return;
    }
    PhraseSources sources;
    ReadingDecisions decisions;
    std::vector<SourceError> errors;
    ParseReadingDecisions(decisionsPath, decisionsText, decisions, errors);
    if (!ReadPhraseSources(sourcePaths, sources, errors) || !errors.empty()) {
        for (const SourceError& error : errors)
            findings.push_back({error.where.file + ":" + std::to_string(error.where.line), -1, error.message});
        return;
    }
    for (LintFinding& finding : CheckJapaneseReadings(sources, readingsPath, readings, decisionsPath, decisions))
        findings.push_back(std::move(finding));
}

}  // namespace

int main(int argc, char** argv)
{
    LintInputs inputs;
    std::string countsPath, stampPath, japaneseReadings, readingDecisions;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string* into = nullptr;
        if (arg == "--velora")
            into = &inputs.veloraDir;
        else if (arg == "--miravel")
            into = &inputs.miravelDir;
        else if (arg == "--serrak")
            into = &inputs.serrakDir;
        else if (arg == "--korean-metrics")
            into = &inputs.koreanMetrics;
        else if (arg == "--phonetic-metrics")
            into = &inputs.phoneticMetrics;
        else if (arg == "--counts")
            into = &countsPath;
        else if (arg == "--stamp")
            into = &stampPath;
        else if (arg == "--japanese-readings")
            into = &japaneseReadings;
        else if (arg == "--reading-decisions")
            into = &readingDecisions;
        if (into != nullptr) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "phraselint: %s needs a value\n", arg.c_str());
                return 2;
            }
            *into = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "phraselint: unknown option %s\n", arg.c_str());
            return 2;
        } else {
            inputs.sources.push_back(arg);
        }
    }
    if (inputs.sources.empty()) {
        std::fprintf(stderr, "usage: phraselint [--velora DIR] [--miravel DIR] [--serrak DIR] "
                             "[--korean-metrics FILE] [--phonetic-metrics FILE] [--counts FILE] [--stamp FILE] "
                             "SOURCE...\n");
        return 2;
    }
    LintReport report = RunLint(inputs);
    if (!japaneseReadings.empty() || !readingDecisions.empty())
        CheckReadings(inputs.sources, japaneseReadings, readingDecisions, report.findings);
    if (!countsPath.empty())
        WriteFileIfChanged(countsPath, report.counts);
    std::fputs(report.counts.c_str(), stdout);
    for (const LintFinding& finding : report.findings)
        std::fprintf(stderr, "%s\n", FormatFinding(finding).c_str());
    if (!report.findings.empty()) {
        std::fprintf(stderr, "phraselint: %zu fault(s)\n", report.findings.size());
        return 1;
    }
    if (!stampPath.empty()) {
        std::ofstream stamp(stampPath, std::ios::trunc);
        stamp << "lint passed\n";
    }
    return 0;
}
