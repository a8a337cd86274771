/*
 * Registers the resources every edition shares: the search and tip dialogs, three toolbars with
 * their bitmaps, the common bitmaps, the logo, the edition's inline and program icons, the
 * category menus and the two command bar strings. Art is looked up by name in the common embedded
 * art. RegisterCommonBitmap also adds the art's SVG and its pre-drawn @2x and @3x versions under
 * the same id, where these exist. RegisterCommonResources takes every edition-specific id from the
 * profile's resources, so editions differ only in those ids, the logo and the program icon.
 */
#include "editions/common/CommonResources.h"

#include "editions/common/EmbeddedArt.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/Resources.h"
#include "script/EditionProfile.h"
#include "shell/app/ShellIds.h"

#include <cstddef>
#include <iterator>
#include <string>

namespace {

const ControlTemplate kSearchControls[] = {
    {IDOK, ControlKind::PushButton, u"Search", StyleDefaultButton, 16, 60, 50, 14},
    {IDCANCEL, ControlKind::PushButton, u"Cancel", 0, 73, 60, 50, 14},
    {IDC_STATIC, ControlKind::Static, u"Input a key word or phrase:", 0, 13, 11, 92, 8},
    {IDC_SEARCH_TEXT, ControlKind::Edit, nullptr, StyleBorder, 13, 22, 108, 14},
    {IDC_EXACT_MATCH, ControlKind::CheckBox, u"Exact match only", 0, 16, 42, 71, 10},
};
const DialogTemplate kSearchDialog = {IDD_SEARCH, u"Search", u"System", 10, 135, 82, kSearchControls};

const ControlTemplate kTipControls[] = {
    {IDOK, ControlKind::PushButton, u"OK", StyleDefaultButton, 36, 118, 50, 14},
    {IDC_TIP_PICTURE, ControlKind::Picture, nullptr, 0, 16, 11, 18, 16},
    {IDC_STATIC, ControlKind::Static, u"Did you know?", 0, 38, 16, 67, 8},
    {IDC_TIP_TEXT, ControlKind::Static, nullptr, 0, 17, 30, 95, 82},
};
const DialogTemplate kTipDialog = {IDD_TIP, u"Tip", u"System", 10, 125, 139, kTipControls};

// Each commands array and its tips array must keep the same length and order, one entry per
// button.
const int kMainToolbarCommands[] = {ID_SEARCH, ID_ABOUT, ID_HELP};
const int kNormalToolbarCommands[] = {ID_ADD_FAVORITE, ID_SEARCH, ID_TIP, ID_RELATED};
const int kFavoritesToolbarCommands[] = {ID_DELETE_FAVORITE, ID_SEARCH, ID_TIP, ID_RELATED};
// The buttons' tips, in button order: the command's name and its key after the tab.
const char16_t* const kMainToolbarTips[] = {u"Search\tCtrl+F", u"About", u"Help\tF1"};
const char16_t* const kNormalToolbarTips[] = {u"Add to favorites\tCtrl+D", u"Search\tCtrl+F", u"Tip\tCtrl+T",
                                              u"Related phrases\tCtrl+R"};
const char16_t* const kFavoritesToolbarTips[] = {u"Delete from favorites\tDel", u"Search\tCtrl+F",
                                                 u"Tip\tCtrl+T", u"Related phrases\tCtrl+R"};
// The toolbar's id appears twice, and its bitmap is registered below under that same id.
const ToolbarTemplate kMainToolbar = {IDR_MAIN_TOOLBAR, IDR_MAIN_TOOLBAR, kMainToolbarCommands, kMainToolbarTips};
const ToolbarTemplate kNormalToolbar = {IDR_NORMAL_TOOLBAR, IDR_NORMAL_TOOLBAR, kNormalToolbarCommands,
                                        kNormalToolbarTips};
const ToolbarTemplate kFavoritesToolbar = {IDR_FAVORITES_TOOLBAR, IDR_FAVORITES_TOOLBAR, kFavoritesToolbarCommands,
                                           kFavoritesToolbarTips};

// The art of the small 16 x 15 toolbar pictures, in the order of EditionResources::inlineIcons;
// the help page shows some of them in its text.
const char* const kInlineIconArt[] = {"icon-favadd", "icon-favdel", "icon-tip",
                                      "icon-help",   "icon-related", "icon-search"};
// The build fails if an art name is added or removed without the same change to inlineIcons.
static_assert(std::size(kInlineIconArt) == std::size(EditionResources{}.inlineIcons));

// Missing art is skipped without notice, whereas RegisterCommonBitmap reports it by returning
// false.
void RegisterArtAsIcon(int id, const char* artName)
{
    if (const EmbeddedArt* art = FindCommonArt(artName))
        RegisterIconData(id, art->bytes, art->size);
}

} // namespace

// Returns false only when the base art is missing; the SVG and the zoomed drawings are optional.
bool RegisterCommonBitmap(int id, const char* artName)
{
    const EmbeddedArt* art = FindCommonArt(artName);
    if (!art)
        return false;
    RegisterBitmapData(id, art->bytes, art->size);
    if (art->svg)
        RegisterBitmapVector(id, art->svg, art->svgSize);
    // Drawings the build made of the same SVG at larger zooms, where there are any.
    for (int zoom : {2, 3}) {
        // For example, "speaker" also looks up "speaker@2x" and "speaker@3x".
        const std::string zoomed = std::string(artName) + "@" + std::to_string(zoom) + "x";
        if (const EmbeddedArt* drawn = FindCommonArt(zoomed.c_str()))
            RegisterBitmapDrawing(id, zoom, drawn->bytes, drawn->size);
    }
    return true;
}

void RegisterCommonResources(const EditionProfile& profile, CategoryNumbering numbering, const EmbeddedArt& logo,
                             const EmbeddedArt& programIcon)
{
    RegisterDialogTemplate(kSearchDialog);
    RegisterDialogTemplate(kTipDialog);

    RegisterToolbar(kMainToolbar);
    RegisterToolbar(kNormalToolbar);
    RegisterToolbar(kFavoritesToolbar);
    // The return values are ignored: missing art just leaves that id with no bitmap.
    RegisterCommonBitmap(IDR_MAIN_TOOLBAR, "toolbar-main");
    RegisterCommonBitmap(IDR_NORMAL_TOOLBAR, "toolbar-normal");
    RegisterCommonBitmap(IDR_FAVORITES_TOOLBAR, "toolbar-favorites");

    RegisterCommonBitmap(IDB_SPEAKER, "speaker");
    RegisterCommonBitmap(IDB_CATEGORY_PORTRAIT, "category-portrait");
    RegisterCommonBitmap(IDB_CATEGORY_SQUARE, "category-square");
    RegisterCommonBitmap(IDB_CATEGORY_LANDSCAPE, "category-landscape");
    RegisterCommonBitmap(IDI_TIP, "tip-icon");
    // The logo comes from the edition rather than the common art, so no zoomed drawings are looked
    // up for it.
    RegisterBitmapData(IDB_LOGO, logo.bytes, logo.size);
    if (logo.svg)
        RegisterBitmapVector(IDB_LOGO, logo.svg, logo.svgSize);

    const EditionResources& resources = profile.resources;
    // The i-th inline icon id gets the i-th art name.
    for (std::size_t i = 0; i < std::size(kInlineIconArt); ++i)
        RegisterCommonBitmap(resources.inlineIcons[i], kInlineIconArt[i]);
    for (int i = 0; i < resources.iconCount; ++i) {
        const int id = resources.icons[i];
        // The tip icon uses the common tip art; every other icon id gets the program icon's SVG.
        if (id == IDI_TIP)
            RegisterArtAsIcon(id, "tip-icon");
        else
            RegisterIconSvg(id, programIcon.bytes, programIcon.size);
    }

    // The first category menu id is the normal menu, the second the favorites menu.
    RegisterBrowserMenus(numbering, resources.categoryMenus[0], resources.categoryMenus[1]);
    RegisterString(resources.commandBarStrings[0], u"Category");
    RegisterString(resources.commandBarStrings[1], u"Tools");
}
