// CPinyinTable: the load results, the lookups of a character's readings, the files that are
// refused whole, and the map entry naming no syllable that costs only its own reading.

#include "script/PinyinTable.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/MessageBox.h"
#include "tests/script/ScriptTestFiles.h"

using namespace scripttest;

namespace {

struct MapEntry {
    char16_t code;
    uint16_t syllable;
};

// A file in the table's layout, with `syllableCount` as its S field (normally syllables.size()).
Bytes PinyinFile(const std::vector<std::u16string>& syllables, const std::vector<MapEntry>& map,
                 int syllableCount = -1)
{
    Bytes out;
    // A negative syllableCount writes the real number of syllables; any other value lets a test
    // write a header that disagrees with the syllables that follow, as the refused-file cases
    // need.
    PutLe16(out, static_cast<uint16_t>(syllableCount < 0 ? syllables.size() : syllableCount));
    PutLe16(out, static_cast<uint16_t>(map.size()));
    // Each syllable takes exactly seven 16-bit units. Shorter ones are padded with 0, longer ones
    // are cut to seven, so a file of S syllables and M entries is 4 + 14·S + 4·M bytes; for
    // example, 2 syllables and 2 entries make 40 bytes.
    for (const std::u16string& syllable : syllables)
        for (int i = 0; i < 7; ++i)
            PutLe16(out, i < static_cast<int>(syllable.size()) ? syllable[i] : 0);
    // Each map entry is the character code followed by a syllable number that counts from 1, so
    // {0x884C, 1} points at the first syllable written.
    for (const MapEntry& entry : map) {
        PutLe16(out, entry.code);
        PutLe16(out, entry.syllable);
    }
    return out;
}

std::u16string Text(const String& s)
{
    // Copies exactly GetLength units, so the comparison does not depend on a terminator in the
    // String.
    return std::u16string(s.GetString(), s.GetLength());
}

}  // namespace

// A character's readings are numbered by the order of its entries in the map. The 行 entries sit at
// map positions 0 and 2 with 你 between them, yet still give readings 0 and 1.
TEST(PinyinTableTest, LooksUpReadingsInFileOrder)
{
    // 行 has the readings xíng (usual) and háng; 你 has one; a syllable of 7 units has no
    // terminator in the file.
    const Bytes file = PinyinFile({u"xíng", u"háng", u"nǐ", u"zhuàngg"},
                                  {{0x884C, 1}, {0x4F60, 3}, {0x884C, 2}, {0x58EE, 4}});
    CPinyinTable table;
    ASSERT_EQ(CPinyinTable::kLoaded, table.LoadPinyinFromBytes(file.data(), file.size()));
    EXPECT_EQ(4, table.GetSyllableCount());
    EXPECT_EQ(4, table.GetMapEntryCount());

    struct Case {
        char16_t code;
        int reading;
        int result;
        std::u16string syllable;
    } cases[] = {
        {0x884C, 0, CPinyinTable::kFound, u"xíng"},
        {0x884C, 1, CPinyinTable::kFound, u"háng"},
        {0x884C, 2, CPinyinTable::kNoReading, u"unchanged"},
        {0x4F60, 0, CPinyinTable::kFound, u"nǐ"},
        {0x58EE, 0, CPinyinTable::kFound, u"zhuàngg"},
        {u'a', 0, CPinyinTable::kNoReading, u"unchanged"},
    };
    // Each lookup starts from "unchanged", so a case that finds nothing also shows that the output
    // String is left as it was.
    for (const Case& c : cases) {
        String syllable(u"unchanged");
        EXPECT_EQ(c.result, table.LookupReading(c.code, syllable, c.reading)) << int(c.code);
        EXPECT_EQ(c.syllable, Text(syllable)) << int(c.code);
    }
}

TEST(PinyinTableTest, NeverLoadedAndEmptyMap)
{
    CPinyinTable table;
    String syllable;
    // Before any load the answer is kNotLoaded. After a load with an empty map (M = 0) the same
    // lookup gives kNoReading instead.
    EXPECT_EQ(CPinyinTable::kNotLoaded, table.LookupReading(0x4E00, syllable, 0));

    const Bytes file = PinyinFile({u"yī"}, {});
    ASSERT_EQ(CPinyinTable::kLoaded, table.LoadPinyinFromBytes(file.data(), file.size()));
    EXPECT_EQ(CPinyinTable::kNoReading, table.LookupReading(0x4E00, syllable, 0));
}

TEST(PinyinTableTest, RefusesFilesThatDoNotHoldTogether)
{
    // One syllable over kMaxSyllables.
    std::vector<std::u16string> tooMany(CPinyinTable::kMaxSyllables + 1, u"a");
    Bytes cut = PinyinFile({u"yī", u"èr"}, {{0x4E00, 1}, {0x4E8C, 2}});
    // Dropping the final byte leaves the last entry's syllable number half written: 39 bytes where
    // the header needs 40.
    cut.pop_back();
    struct Case {
        const char* what;
        Bytes file;
    } cases[] = {
        {"no header", {0x01}},
        {"more than 1,120 syllables", PinyinFile(tooMany, {{0x4E00, 1}})},
        {"syllables cut short", PinyinFile({u"yī"}, {}, 2)},
        {"last map entry cut short", cut},
    };
    // Every refused file leaves the table in the same state. IsLoaded is still true, it has no map
    // entries, and lookups give kNoReading rather than kNotLoaded.
    for (const Case& c : cases) {
        CPinyinTable table;
        EXPECT_EQ(CPinyinTable::kCannotLoad, table.LoadPinyinFromBytes(c.file.data(), c.file.size()))
            << c.what;
        EXPECT_TRUE(table.IsLoaded()) << c.what;
        EXPECT_EQ(0, table.GetMapEntryCount()) << c.what;
        String syllable;
        EXPECT_EQ(CPinyinTable::kNoReading, table.LookupReading(0x4E00, syllable, 0)) << c.what;
    }
}

// A map entry naming syllable 0 or one above S gives nothing for that reading; the rest of the
// table, the same character's other readings included, loads as the file has it.
TEST(PinyinTableTest, AnEntryNamingNoSyllableCostsOnlyItself)
{
    // 二 names syllable 0; the usual reading of 行 names syllable 9 of 3, its second one háng.
    const Bytes file = PinyinFile({u"yī", u"èr", u"háng"},
                                  {{0x4E00, 1}, {0x4E8C, 0}, {0x884C, 9}, {0x884C, 3}, {0x4E09, 2}});
    // Syllable 0 and syllable 9 of 3 each yield no syllable, but the 9 entry still fills reading 0
    // of 行. That keeps háng at reading 1.
    CPinyinTable table;
    ASSERT_EQ(CPinyinTable::kLoaded, table.LoadPinyinFromBytes(file.data(), file.size()));
    EXPECT_EQ(5, table.GetMapEntryCount());
    const struct {
        char16_t code;
        int reading;
        int result;
        std::u16string syllable;
    } cases[] = {
        {0x4E00, 0, CPinyinTable::kFound, u"yī"},
        {0x4E8C, 0, CPinyinTable::kNoReading, u"unchanged"},
        {0x884C, 0, CPinyinTable::kNoReading, u"unchanged"},
        {0x884C, 1, CPinyinTable::kFound, u"háng"},   // still the second reading
        {0x4E09, 0, CPinyinTable::kFound, u"èr"},
    };
    for (const auto& c : cases) {
        String syllable(u"unchanged");
        EXPECT_EQ(c.result, table.LookupReading(c.code, syllable, c.reading)) << int(c.code) << " " << c.reading;
        EXPECT_EQ(c.syllable, Text(syllable)) << int(c.code) << " " << c.reading;
    }
}

TEST(PinyinTableTest, ExactlyTheLimitLoads)
{
    std::vector<std::u16string> full(CPinyinTable::kMaxSyllables, u"a");
    full.back() = u"last";
    CPinyinTable table;
    // The entry names syllable number kMaxSyllables, the last one, which shows that numbering from
    // 1 reaches up to S inclusive.
    const Bytes file = PinyinFile(full, {{0x4E00, CPinyinTable::kMaxSyllables}});
    ASSERT_EQ(CPinyinTable::kLoaded, table.LoadPinyinFromBytes(file.data(), file.size()));
    String syllable;
    ASSERT_EQ(CPinyinTable::kFound, table.LookupReading(0x4E00, syllable, 0));
    EXPECT_EQ(u"last", Text(syllable));
}

TEST(PinyinTableTest, ARefusedFileEmptiesATableLoadedBefore)
{
    CPinyinTable table;
    const Bytes good = PinyinFile({u"yī"}, {{0x4E00, 1}});
    ASSERT_EQ(CPinyinTable::kLoaded, table.LoadPinyinFromBytes(good.data(), good.size()));
    // The header claims 2 syllables but only one follows, so this file is refused the way
    // "syllables cut short" is.
    const Bytes bad = PinyinFile({u"yī"}, {{0x4E00, 1}}, 2);
    EXPECT_EQ(CPinyinTable::kCannotLoad, table.LoadPinyinFromBytes(bad.data(), bad.size()));
    String syllable;
    // The refused load drops the entry the earlier good file gave 一.
    EXPECT_EQ(CPinyinTable::kNoReading, table.LookupReading(0x4E00, syllable, 0));
}

TEST(PinyinTableTest, LoadsFromAFile)
{
    TempDir dir;
    CPinyinTable table;
    // Nothing has been written to the directory yet, so the load fails on a missing file.
    EXPECT_EQ(CPinyinTable::kCannotLoad, table.LoadPinyin(dir.PathOf("py_pool.dat")));
    EXPECT_TRUE(table.IsLoaded()) << "the flag is set also when loading fails";

    Bytes file = PinyinFile({u"yī"}, {{0x4E00, 1}});
    file.push_back(0xEE);  // bytes after the map are ignored
    ASSERT_EQ(CPinyinTable::kLoaded, table.LoadPinyin(dir.Write("py_pool.dat", file)));
    String syllable;
    ASSERT_EQ(CPinyinTable::kFound, table.LookupReading(0x4E00, syllable, 0));
    EXPECT_EQ(u"yī", Text(syllable));
}

TEST(PinyinTableTest, StartUpReportsAMissingFileOnce)
{
    // No "py_pool.dat" lies next to the test program.
    std::vector<std::u16string> shown;
    // The handler records every message text and checks its box type. The previous handler is put
    // back before the results are checked.
    MessageBoxHandler previous = SetMessageBoxHandler([&shown](const String& text, const String&, unsigned type) {
        shown.push_back(Text(text));
        EXPECT_EQ(MB_OK, type);
        return IDOK;
    });
    EXPECT_EQ(CPinyinTable::kCannotLoad, LoadProgramPinyin());
    SetMessageBoxHandler(previous);
    EXPECT_EQ(std::vector<std::u16string>{u"Cannot load PinYin data."}, shown);
    // LoadProgramPinyin still creates the program-wide table after the failed load, and lookups on
    // it give kNoReading.
    ASSERT_NE(nullptr, GetPinyinTable());
    String syllable;
    EXPECT_EQ(CPinyinTable::kNoReading, GetPinyinTable()->LookupReading(0x4E00, syllable, 0));
    DeletePinyinTable();
}
