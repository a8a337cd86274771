/*
 * Lays out the help page shared by the Japanese and Korean editions: one dialog with no controls,
 * five string entries joined in the order of kHelpPage, and a table from the page's image names to
 * bitmap ids. The favorites, related, search, tips and contact entries are fixed here. Each
 * edition passes its own welcome, browsing and voice texts to RegisterJapaneseKoreanHelp.
 */
#include "editions/common/JapaneseKoreanHelp.h"

#include "editions/common/HelpTexts.h"
#include "platform/ui/Resources.h"
#include "shell/app/ShellIds.h"

namespace {

const DialogTemplate kHelp = {kJapaneseKoreanHelpDialog, u"Help", u"System", 10, 109, 116, {}};

// There is no entry 5, here or in RegisterJapaneseKoreanHelp; the two must list the same ids, or
// the page joins an entry nobody registered.
const int kHelpPage[] = {1, 2, 3, 4, 6};

// Every img src named in the page's texts, including the editions' own entries, needs a row here.
const HelpImage kHelpImages[] = {
    {u"logo", IDB_LOGO},    {u"speaker", IDB_SPEAKER}, {u"favadd", 164},
    {u"favdel", 165},       {u"related", 168},         {u"search", 169},
};

const char16_t kHelpFavoritesRelatedSearch[] =
    u"<p><font face=\"Verdana\"><b>Favorites</b><br>"
    u"Tap <img src=\"favadd\"> to add the selected phrase to your Favorites category. Inside "
    u"Favorites, <img src=\"favdel\"> deletes the selected phrase from it.</font></p>"
    u"<p><font face=\"Verdana\"><b>Related phrases</b><br>"
    u"When <img src=\"related\"> is enabled, it shows the phrases that often go with the selected "
    u"one.</font></p>"
    u"<p><font face=\"Verdana\"><b>Search</b><br>"
    u"Tap <img src=\"search\"> and type one or more key words; every phrase that holds one of "
    u"them is listed. Tick \"Exact match only\" to look for the words as typed.</font></p>";

// Kept at namespace scope because the string table keeps the pointer that data() returns.
constexpr auto kHelpTipsAndContact = JoinText(kHelpTips, kHelpContact);

} // namespace

std::span<const int> JapaneseKoreanHelpPage() { return kHelpPage; }

std::span<const HelpImage> JapaneseKoreanHelpImages() { return kHelpImages; }

void RegisterJapaneseKoreanHelp(const char16_t* welcome, const char16_t* browsing, const char16_t* voice)
{
    RegisterDialogTemplate(kHelp);
    RegisterString(1, welcome);
    RegisterString(2, browsing);
    RegisterString(3, voice);
    RegisterString(4, kHelpFavoritesRelatedSearch);
    RegisterString(6, kHelpTipsAndContact.data());
}
