/*
 * Round-trips a phrase book file through CPhraseBook. It reads the whole file into memory, parses
 * it, hands the book to the caller's change, and serialises it with the book's own writer; any
 * read or write failure gives an empty string.
 */
#include "tests/editions/RewrittenBook.h"

#include "baselib/FastInputStream.h"
#include "baselib/FastOutputStream.h"
#include "phrasebook/PhraseBook.h"

#include <fstream>
#include <iterator>

namespace editiontest {

std::string RewrittenBook(const std::string& path, const std::function<void(CPhraseBook&)>& change)
{
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    CPhraseBook book;
    CFastInputStream in(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()), 0);
    // An empty file and a failed parse both give the same empty result.
    if (bytes.empty() || !book.ReadFrom(in))
        return std::string();
    change(book);
    CFastOutputStream out;
    if (!book.WriteTo(out))
        return std::string();
    return std::string(reinterpret_cast<const char*>(out.GetRawBytes()), static_cast<size_t>(out.GetLength()));
}

} // namespace editiontest
