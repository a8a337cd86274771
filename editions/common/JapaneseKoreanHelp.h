#pragma once
// The help page as the Japanese and Korean editions lay it out: dialog 155, the page joined from
// the string entries 1, 2, 3, 4 and 6, and the toolbar pictures shown in the running text, served
// from the bitmaps 164 to 169. The welcome, the browsing and the voice entries are each edition's
// own (the voice entry says which synthesiser speaks the phrases, with its credits).

#include "shell/app/ShellEdition.h"

#include <span>

inline constexpr int kJapaneseKoreanHelpDialog = 155;

// The page's string entries in the order they are joined.
std::span<const int> JapaneseKoreanHelpPage();
// The pictures the page's image tags name.
std::span<const HelpImage> JapaneseKoreanHelpImages();

// Registers the help dialog and every entry of the page. The string table keeps the pointers, so
// `welcome`, `browsing` and `voice` must outlive the registration (constants do).
void RegisterJapaneseKoreanHelp(const char16_t* welcome, const char16_t* browsing, const char16_t* voice);
