#pragma once
// A program's phrase book changed in memory and written again with the system's own writer, for
// tests that need data the toolchain never makes (a translation without clips, a template whose
// words have no phrase).

#include <functional>
#include <string>

class CPhraseBook;

namespace editiontest {

// Reads the phrase book file at `path`, lets `change` alter the book, and returns the bytes of
// the changed book; "" when the file could not be read whole or the book did not fit the writer.
std::string RewrittenBook(const std::string& path, const std::function<void(CPhraseBook&)>& change);

} // namespace editiontest
