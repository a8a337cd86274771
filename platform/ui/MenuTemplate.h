#pragma once

// Menu and toolbar resources as C++ tables.
//
// A menu is a flat list read like a resource script: PopupBegin opens a popup titled text,
// PopupEnd closes the innermost open one. The top-level popups of a menu become the drop-down
// buttons of a command bar ("Category", "Tools"); nested popups become sub menus.
//
//     const MenuEntry kBrowserMenu[] = {
//         {MenuEntryKind::PopupBegin, 0, u"Category"},
//             {MenuEntryKind::PopupBegin, 0, u"Basic"},
//                 {MenuEntryKind::Command, 32791, u"All"},
//             {MenuEntryKind::PopupEnd},
//         {MenuEntryKind::PopupEnd},
//         {MenuEntryKind::PopupBegin, 0, u"Tools"},
//             {MenuEntryKind::Command, 32773, u"Search"},
//             {MenuEntryKind::Separator},
//         {MenuEntryKind::PopupEnd},
//     };
//
// Labels use "&&" for a displayed ampersand and "&x" for a mnemonic, as on the handheld. A
// command's label may end in a tab and its shortcut key ("&Search\tCtrl+F", "Help\tF1",
// "Delete from favorites\tDel"): the menu shows the key, and the key chooses the command while
// the bar is in front.
//
// A toolbar lists command ids in button order; button i shows image i of the strip bitmap
// (images of the toolbar's image width, side by side). Id 0 is a separator and takes no image.
// Its tool tips, when given, name each button's command in the same order (separators have
// none), with an optional shortcut after a tab as in menus: the tip shows "Search (Ctrl+F)", and
// the key presses the button unless a menu item of the same bar has it already.

#include <span>

enum class MenuEntryKind { Command, Separator, PopupBegin, PopupEnd };

struct MenuEntry {
    MenuEntryKind kind;
    int id = 0;
    const char16_t* text = nullptr;
};

struct MenuTemplate {
    int id;
    std::span<const MenuEntry> entries;
};

struct ToolbarTemplate {
    int id;
    int bitmapId;
    std::span<const int> commands;
    std::span<const char16_t* const> toolTips = {};
};
