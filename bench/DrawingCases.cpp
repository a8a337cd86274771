/*
 * Builds the drawing cases of each edition and registers them as benchmarks on a runner the caller
 * supplies. MakeDrawingCase finds the edition's files and picks its profile. It opens the glyph
 * font where there is one, reads the phrase book and gathers 40 non-ASCII characters from its
 * translations. For Velora it also builds a PinYin line from py_pool.dat.
 * RegisterDrawingBenchmarks builds the cases once, then for each zoom registers the two fill
 * floors and every case's paints. Each lambda captures the case's shared_ptr, so a case lives as
 * long as its benchmarks.
 */
#include "bench/DrawingCases.h"

#include <vector>

#include "baselib/FastInputStream.h"
#include "bench/BenchData.h"
#include "phrasebook/PhraseBook.h"
#include "script/EditionProfile.h"
#include "script/PinyinLine.h"
#include "script/PinyinBox.h"
#include "script/PinyinTable.h"
#include "script/TranslationBox.h"

namespace bench {

std::shared_ptr<DrawingCase> MakeDrawingCase(const char* program)
{
    // If several editions share the program name, the last one wins; with no match the case is
    // null.
    const EditionFiles* files = nullptr;
    for (const EditionFiles& edition : Editions())
        if (std::string(edition.program) == program)
            files = &edition;
    if (!files)
        return nullptr;

    auto c = std::make_shared<DrawingCase>();
    c->program = program;
    const std::string name = program;
    // Any program name other than Miravel or Serrak gets the Velora profile.
    c->environment.profile = name == "Miravel" ? &MiravelProfile()
                             : name == "Serrak" ? &SerrakProfile()
                                                : &VeloraProfile();
    // The environment points into the case itself, so these pointers are only right for the object
    // make_shared created here.
    c->environment.scriptFlag = &c->scriptFlag;
    // Editions with no glyph index draw without a glyph font; a glyph font that fails to open
    // drops the whole case.
    if (files->glyphIndex) {
        if (!c->glyphFont.OpenGlyphFont(ToSystemString(DataPath(program, files->glyphIndex)),
                                        ToSystemString(DataPath(program, files->glyphData))))
            return nullptr;
        c->environment.glyphFont = &c->glyphFont;
    }

    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(DataPath(program, files->bookFile), bytes))
        return nullptr;
    CPhraseBook book;
    CFastInputStream in(bytes.data(), (int)bytes.size(), 0);
    if (book.ReadFrom(in) != 1)
        return nullptr;
    std::u16string text;
    // Only characters above 0x7F are kept, so ASCII digits, spaces and Latin letters are skipped.
    // Both loops stop once 40 are gathered, which can be partway through a name.
    for (unsigned i = 0; i < book.GetTranslations().GetCount() && text.size() < kGlyphCount; ++i) {
        for (const char16_t* p = book.GetTranslations().GetAt(i)->name; *p && text.size() < kGlyphCount; ++p)
            if (*p > 0x7F)
                text += *p;
    }
    // A book with fewer than 40 such characters gives no case.
    if (text.size() < kGlyphCount)
        return nullptr;
    c->translation.name = String(text.c_str());

    if (name == "Velora") {
        CPinyinTable table;
        // Any load result other than kLoaded drops the Velora case, not just its PinYin box.
        if (table.LoadPinyin(ToSystemString(DataPath(program, "py_pool.dat"))) != CPinyinTable::kLoaded)
            return nullptr;
        c->pinyinLine = BuildPinyinLine(table, c->translation.name);
    }
    return c;
}

void RegisterDrawingBenchmarks(const std::string& family, CanvasRunner run, std::vector<int> zooms)
{
    std::vector<std::shared_ptr<DrawingCase>> cases;
    for (const char* program : {"Velora", "Miravel", "Serrak"}) {
        std::shared_ptr<DrawingCase> c = MakeDrawingCase(program);
        if (!c) {
            fprintf(stderr, "drawing: no data for %s\n", program);
            continue;
        }
        cases.push_back(c);
    }
    for (int zoom : zooms) {
        // Zoom 1 adds no suffix, so zooms {1, 2, 3} give X, X/zoom:2 and X/zoom:3.
        const std::string suffix = zoom == 1 ? "" : "/zoom:" + std::to_string(zoom);
        auto fill = [run, zoom](benchmark::State& state, int width, int height) {
            run(state, width, height, zoom,
                [&](CDrawingContext& dc) { dc.FillRect({0, 0, width, height}, ColorWhite); });
        };
        // Both boxes are 224 wide, so the floors are Fill/224x58 and Fill/224x36.
        for (auto [width, height] : {std::pair{kTranslationBoxWidth, kTranslationBoxHeight},
                                     std::pair{kPinyinBoxWidth, kPinyinBoxHeight}})
            benchmark::RegisterBenchmark(
                (family + "Fill/" + std::to_string(width) + "x" + std::to_string(height) + suffix).c_str(), fill,
                width, height)
                ->Unit(benchmark::kMicrosecond);

        for (const std::shared_ptr<DrawingCase>& c : cases) {
            auto translation = [run, c, zoom](benchmark::State& state) {
                // The box is built and given its text outside run, so the timed paint is OnPaint
                // alone.
                CTranslationBox box(c->environment);
                box.SetTranslation(&c->translation);
                run(state, kTranslationBoxWidth, kTranslationBoxHeight, zoom,
                    [&](CDrawingContext& dc) { box.OnPaint(dc); });
            };
            benchmark::RegisterBenchmark((family + "Paint/TranslationBox/" + c->program + suffix).c_str(), translation)
                ->Unit(benchmark::kMicrosecond);
            // Only cases with a PinYin line, which here means Velora, get a PinyinBox benchmark.
            if (c->pinyinLine.IsEmpty())
                continue;
            auto pinyin = [run, c, zoom](benchmark::State& state) {
                CPinyinBox box;
                box.SetLine(c->pinyinLine);
                run(state, kPinyinBoxWidth, kPinyinBoxHeight, zoom, [&](CDrawingContext& dc) { box.OnPaint(dc); });
            };
            benchmark::RegisterBenchmark((family + "Paint/PinyinBox/" + c->program + suffix).c_str(), pinyin)
                ->Unit(benchmark::kMicrosecond);
        }
    }
}

}  // namespace bench
