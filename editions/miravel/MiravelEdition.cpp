/*
 * Describes the Japanese edition to the shell: its dialog layouts, its help texts and its
 * ShellEdition record. MiravelShellEdition builds the record once and gives the shell
 * RegisterMiravelResources. That function registers the shared resources for this profile with the
 * Japanese and Korean category numbering, then the four dialogs of this file, then the help page
 * through RegisterJapaneseKoreanHelp. The frame and group box ids in the record must match the
 * ones the templates below give those controls.
 */
#include "editions/miravel/MiravelEdition.h"

#include "editions/common/CommonResources.h"
#include "editions/common/EmbeddedArt.h"
#include "editions/common/HelpTexts.h"
#include "editions/common/JapaneseKoreanHelp.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/Resources.h"
#include "script/EditionProfile.h"
#include "shell/app/ShellEdition.h"
#include "shell/app/ShellIds.h"

#include <cstddef>

// The edition's artwork compiled into the program: the logo's PNG bytes with its SVG text, and the
// program icon's SVG text. Each _size is the byte count of the array it follows.
extern const unsigned char kArt_miravel_logo[];
extern const std::size_t kArt_miravel_logo_size;
extern const unsigned char kArt_miravel_logo_vector[];
extern const std::size_t kArt_miravel_logo_vector_size;
extern const unsigned char kArt_miravel_program_icon[];
extern const std::size_t kArt_miravel_program_icon_size;

namespace {

// One picture control the full 147 by 165 size of the dialog, so the category picture fills the
// main screen.
const ControlTemplate kMainScreenControls[] = {
    {IDC_CATEGORY_PICTURE, ControlKind::Picture, nullptr, 0, 0, 0, 147, 165},
};
const DialogTemplate kMainScreen = {IDD_MAIN_SCREEN, u"Miravel Phrase Book", u"System", 8, 147, 165,
                                    kMainScreenControls};

// Frame A (x 4 to 133, y 93 to 139) surrounds the translation box (x 20 to 131). The Back button
// and IDC_SCRIPT_TOGGLE sit at y 140, just under the frame, which is the place the browsing help
// text describes.
const ControlTemplate kBrowserControls[] = {
    {IDC_SUB_CATEGORY_LABEL, ControlKind::Static, u"Sub Category:", 0, 4, 1, 48, 11},
    {IDC_SUB_CATEGORY, ControlKind::ComboBox, nullptr, 0, 58, 1, 75, 105},
    {IDC_PHRASE_LIST, ControlKind::ListBox, nullptr, StyleVerticalScroll | StyleHorizontalScroll, 4, 16, 129, 47},
    {IDC_PHONETIC_LINE, ControlKind::Static, nullptr, 0, 4, 66, 129, 24},
    {IDC_FRAME_OR_GROUP_A, ControlKind::Static, nullptr, StyleSunken, 4, 93, 129, 46},
    {IDC_TRANSLATION_BOX, ControlKind::Static, nullptr, 0, 20, 94, 111, 44},
    {IDOK, ControlKind::PushButton, u"&Back", 0, 35, 140, 50, 13},
    {IDC_SCRIPT_TOGGLE, ControlKind::Static, nullptr, StyleSunken, 102, 140, 11, 11},
};
const DialogTemplate kBrowser = {IDD_PHRASE_BROWSER, u"Miravel Phrase Book", u"System", 8, 147, 165, kBrowserControls};

// Here B is the "Your phrase" group box and A is the sunken frame around the translation, as
// relatedGroupBoxId and relatedFrameId below expect.
const ControlTemplate kRelatedControls[] = {
    {IDC_FRAME_OR_GROUP_B, ControlKind::GroupBox, u"Your phrase", 0, 5, 3, 129, 28},
    {IDC_RELATED_SOURCE_TEXT, ControlKind::Static, nullptr, 0, 10, 11, 120, 19},
    {IDC_RELATED_LABEL, ControlKind::Static, u"Related phrases", 0, 9, 33, 54, 8},
    {IDC_PHRASE_LIST, ControlKind::ListBox, nullptr, StyleVerticalScroll | StyleHorizontalScroll, 5, 45, 129, 54},
    {IDC_FRAME_OR_GROUP_A, ControlKind::Static, nullptr, StyleSunken, 5, 104, 129, 46},
    {IDC_TRANSLATION_BOX, ControlKind::Static, nullptr, 0, 20, 105, 113, 44},
};
const DialogTemplate kRelated = {IDD_RELATED, u"Related", u"System", 10, 141, 157, kRelatedControls};

const ControlTemplate kAboutControls[] = {
    {IDC_ABOUT_LOGO, ControlKind::Picture, nullptr, 0, 17, 18, 100, 24},
    {IDC_STATIC, ControlKind::Static,
     u"Miravel\nTalking Phrase Book\nV3.2.5\nOstrelSoft Software\nwww.ostrelsoft.example\nsupport@ostrelsoft.example",
     StyleCentered, 5, 50, 124, 72},
    {IDOK, ControlKind::PushButton, u"OK", StyleDefaultButton, 42, 128, 50, 14},
};
const DialogTemplate kAbout = {IDD_ABOUT, u"Miravel Phrase Book", u"System", 10, 135, 147, kAboutControls};

// These are namespace constants because the string table keeps the pointers that data() returns;
// locals in RegisterMiravelResources would be gone once it returns. The two script items land
// between the phrase-count item and the speech item.
constexpr auto kHelpWelcome = HelpWelcome(u"Miravel", u"Japanese",
                                          u"<li>Every phrase in kanji or in kana</li>"
                                          u"<li>A romaji reading under each phrase</li>");
// This is the two-argument form because this browser has a script toggle. The result reads
// "...appears in the box below, with its reading in romaji above it. The small yellow button under
// the box switches between kanji and kana." and then the note on square brackets.
constexpr auto kHelpBrowsing = HelpBrowsing(u", with its reading in romaji above it", u"kanji and kana");
// The HTS voice's licence (CC BY 3.0) asks for this credit wherever its speech is passed on.
const char16_t kHelpVoice[] =
    u"<p><font face=\"Verdana\"><b>Voice</b><br>"
    u"Tap the speaker <img src=\"speaker\">, or the translation itself, to hear the phrase. The "
    u"voice is synthesised speech: the Open JTalk speech synthesiser reads the phrase's Japanese "
    u"text and speaks it with the HTS voice \"NIT ATR503 M001\".</font></p>"
    u"<p><font face=\"Verdana\"><b>Voice credits</b><br>"
    u"HTS voice \"NIT ATR503 M001\": copyright 2003-2012 Nagoya Institute of Technology, "
    u"Department of Computer Science, and 2003-2008 Tokyo Institute of Technology, "
    u"Interdisciplinary Graduate School of Science and Engineering; licensed under the Creative "
    u"Commons Attribution 3.0 licence (creativecommons.org/licenses/by/3.0). Speech synthesis by "
    u"Open JTalk, Nagoya Institute of Technology.</font></p>";

void RegisterMiravelResources()
{
    // The logo carries its SVG text beside the PNG. The icon's bytes are already SVG text, so its
    // svg stays null and its svgSize stays 0.
    const EmbeddedArt logo{"logo", kArt_miravel_logo, kArt_miravel_logo_size, kArt_miravel_logo_vector,
                            kArt_miravel_logo_vector_size};
    const EmbeddedArt icon{"program-icon", kArt_miravel_program_icon, kArt_miravel_program_icon_size};
    RegisterCommonResources(MiravelProfile(), CategoryNumbering::JapaneseKorean, logo, icon);
    RegisterDialogTemplate(kMainScreen);
    RegisterDialogTemplate(kBrowser);
    RegisterDialogTemplate(kRelated);
    RegisterDialogTemplate(kAbout);

    RegisterJapaneseKoreanHelp(kHelpWelcome.data(), kHelpBrowsing.data(), kHelpVoice);
}

} // namespace

const ShellEdition& MiravelShellEdition()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. translationFrameId and relatedFrameId name A and relatedGroupBoxId names B, following
    // the templates above; if a template's ids change, these must change with them.
    static const ShellEdition edition{
        .profile = &MiravelProfile(),
        .mainScreenTitle = u"Miravel Phrase Book",
        .categoryCommands = GetCategoryCommands(CategoryNumbering::JapaneseKorean),
        .favoritesCommand = GetFavoritesCommand(CategoryNumbering::JapaneseKorean),
        .normalMenu = 161,
        .favoritesMenu = 162,
        .translationFrameId = IDC_FRAME_OR_GROUP_A,
        .relatedGroupBoxId = IDC_FRAME_OR_GROUP_B,
        .relatedFrameId = IDC_FRAME_OR_GROUP_A,
        .reportsMissingRelated = true,
        .refreshOrder = RefreshOrder::TranslationFirst,
        .helpDialog = kJapaneseKoreanHelpDialog,
        .helpPageStrings = JapaneseKoreanHelpPage(),
        .helpImages = JapaneseKoreanHelpImages(),
        .registerResources = RegisterMiravelResources,
    };
    return edition;
}
