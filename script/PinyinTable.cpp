/*
 * Loads the PinYin table file into memory and answers reading lookups for single characters.
 * LoadPinyin reads at most kMaxUsefulBytes of the file and passes them to LoadPinyinFromBytes,
 * which checks the header counts against the size, then copies the map entries and syllable
 * strings into the table. Both loaders set the loaded flag and clear the table first, so a failed
 * load leaves it loaded but empty. LookupReading scans the map in file order to find the nth
 * reading of a character. GetPinyinTable creates the program-wide table at first use,
 * LoadProgramPinyin fills it at start-up, and DeletePinyinTable frees it.
 */
#include "script/PinyinTable.h"

#include <algorithm>
#include <new>

#include "baselib/Utils.h"
#include "platform/core/File.h"
#include "platform/core/MessageBox.h"

namespace {

constexpr size_t kHeaderBytes = 4;
// Each syllable takes 7 units × 2 bytes = 14 bytes. With the largest counts the useful size is 4 +
// 14 × 1120 + 4 × 65535 = 277,824 bytes.
constexpr size_t kSyllableBytes = CPinyinTable::kSyllableUnits * 2;
constexpr size_t kMapEntryBytes = 4;
// The largest file the table can use: every byte after this is ignored.
constexpr size_t kMaxUsefulBytes =
    kHeaderBytes + kSyllableBytes * CPinyinTable::kMaxSyllables + kMapEntryBytes * 0xFFFF;

// Low byte first: the bytes 0x34, 0x12 give 0x1234.
uint16_t ReadLe16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

CPinyinTable* g_table = nullptr;

}  // namespace

CPinyinTable::CPinyinTable() = default;

CPinyinTable::~CPinyinTable() = default;

// Only the first unit of each slot is zeroed, which makes every slot an empty string. A later load
// writes all 8 units of each slot it fills.
void CPinyinTable::Clear()
{
    m_syllableCount = 0;
    m_mapCount = 0;
    m_map.reset();
    for (auto& slot : m_slots)
        slot[0] = 0;
}

// The loaded flag is set before the file is opened, so after any failure LookupReading answers
// kNoReading rather than kNotLoaded.
int CPinyinTable::LoadPinyin(const String& path)
{
    m_loaded = true;
    Clear();
    CFile file;
    if (!file.Open(path, CFile::modeRead))
        return kCannotLoad;
    const size_t size = std::min<size_t>(file.GetLength(), kMaxUsefulBytes);
    // At least one byte is allocated, so an empty file still gets a buffer; LoadPinyinFromBytes
    // then refuses it because it is shorter than the header.
    std::unique_ptr<uint8_t[]> bytes(new (std::nothrow) uint8_t[size == 0 ? 1 : size]);
    if (!bytes) {
        file.Close();
        return kNoMemory;
    }
    // A short read counts as a failure. Only the clamped size is requested, so extra bytes at the
    // end of a long file are never read.
    const bool whole = file.Seek(0) && file.Read(bytes.get(), static_cast<uint32_t>(size)) == size;
    file.Close();
    if (!whole)
        return kCannotLoad;
    return LoadPinyinFromBytes(bytes.get(), size);
}

int CPinyinTable::LoadPinyinFromBytes(const uint8_t* bytes, size_t size)
{
    m_loaded = true;
    Clear();
    if (size < kHeaderBytes)
        return kCannotLoad;
    const uint16_t syllables = ReadLe16(bytes);
    const uint16_t entries = ReadLe16(bytes + 2);
    if (syllables > kMaxSyllables)
        return kCannotLoad;
    // For example, S = 2 and M = 3 put the map at 4 + 28 = 32, so at least 44 bytes are needed.
    const size_t mapAt = kHeaderBytes + kSyllableBytes * syllables;
    if (size < mapAt + kMapEntryBytes * entries)
        return kCannotLoad;

    std::unique_ptr<MapEntry[]> map(new (std::nothrow) MapEntry[entries == 0 ? 1 : entries]);
    if (!map)
        return kNoMemory;
    for (size_t i = 0; i < entries; ++i) {
        const uint8_t* record = bytes + mapAt + kMapEntryBytes * i;
        map[i].code = static_cast<char16_t>(ReadLe16(record));
        map[i].syllable = ReadLe16(record + 2);
        // A syllable number outside 1 .. S names no syllable. Only that entry is lost: it stays
        // in the map as a reading that gives nothing, so the character's later readings keep
        // the numbers the file gave them and every other line is whole.
        if (map[i].syllable > syllables)
            map[i].syllable = kNoSyllable;
    }

    // File syllable s goes to slot s + 1, so the map's 1-based numbers index m_slots directly and
    // slot 0 stays empty.
    for (size_t s = 0; s < syllables; ++s) {
        const uint8_t* units = bytes + kHeaderBytes + kSyllableBytes * s;
        char16_t* slot = m_slots[s + 1];
        for (int u = 0; u < kSyllableUnits; ++u)
            slot[u] = static_cast<char16_t>(ReadLe16(units + 2 * u));
        slot[kSyllableUnits] = 0;
    }
    // Counts and map are stored only after every check has passed; an earlier return leaves the
    // state that Clear left.
    m_syllableCount = syllables;
    m_mapCount = entries;
    m_map = std::move(map);
    return kLoaded;
}

// For example, if the map holds two entries for a character, naming syllables 5 and 9, reading 0
// gives slot 5, reading 1 gives slot 9, and reading 2 or any negative reading gives kNoReading.
int CPinyinTable::LookupReading(char16_t code, String& syllable, int reading) const
{
    if (!m_loaded)
        return kNotLoaded;
    int seen = 0;
    for (size_t i = 0; i < m_mapCount; ++i) {
        if (m_map[i].code != code)
            continue;
        if (seen == reading) {
            if (m_map[i].syllable == kNoSyllable)
                return kNoReading;
            syllable = String(m_slots[m_map[i].syllable]);
            return kFound;
        }
        ++seen;
    }
    return kNoReading;
}

// If the allocation fails, the pointer stays null and the next call tries again.
CPinyinTable* GetPinyinTable()
{
    if (g_table == nullptr)
        g_table = new (std::nothrow) CPinyinTable;
    return g_table;
}

void DeletePinyinTable()
{
    delete g_table;
    g_table = nullptr;
}

// The message box is shown for every result other than kLoaded, including a table that could not
// be created.
int LoadProgramPinyin()
{
    CPinyinTable* table = GetPinyinTable();
    const int result =
        table != nullptr ? table->LoadPinyin(CUtils::GetFullPath(u"py_pool.dat")) : CPinyinTable::kNoMemory;
    if (result != CPinyinTable::kLoaded)
        ShowMessageBox(String(u"Cannot load PinYin data."), String(u""), MB_OK);
    return result;
}
