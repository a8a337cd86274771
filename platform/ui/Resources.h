#pragma once

// The running program's resources by number: dialog templates, menus, toolbars, strings,
// bitmaps and icons.
//
// Each program registers its own tables at start-up, before its first dialog runs; registering
// a number again replaces the earlier entry. The tables themselves (templates, menu entries,
// strings) must stay alive while they are registered: static tables are the intended use.
// Bitmaps and icons are PNG images, given either as the path of an embedded resource
// (":/velora/category-portrait.png", from a Qt resource file added to the program) or of a file,
// or as bytes in memory; they are decoded on first load. An icon may instead be given as its SVG
// text: the window shows it drawn at every size a desktop asks for, and a picture control at the
// size the SVG names.

#include "baselib/String.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MenuTemplate.h"

#include <cstddef>

void RegisterDialogTemplate(const DialogTemplate& dialog);
void RegisterMenu(const MenuTemplate& menu);
void RegisterToolbar(const ToolbarTemplate& toolbar);
void RegisterString(int id, const char16_t* text);
void RegisterBitmapFile(int id, const char* path);
void RegisterBitmapData(int id, const unsigned char* png, std::size_t size);
// The vector source (SVG text) of bitmap id, registered after its image: where the screen is
// zoomed or the device has more pixels per screen pixel, the picture is drawn from it at the
// size shown; the image stays what the programs read and what is shown unzoomed.
void RegisterBitmapVector(int id, const unsigned char* svg, std::size_t size);
// A drawing of bitmap id's vector source made ahead at zoom times its size (PNG), used instead of
// drawing the SVG when the screen shows exactly that many physical pixels per pixel.
void RegisterBitmapDrawing(int id, int zoom, const unsigned char* png, std::size_t size);
void RegisterIconFile(int id, const char* path);
void RegisterIconData(int id, const unsigned char* png, std::size_t size);
void RegisterIconSvg(int id, const unsigned char* svg, std::size_t size);
// Forgets every registration (tests that load several programs in one process).
void ClearResources();

const DialogTemplate* FindDialogTemplate(int id);
const MenuTemplate* FindMenu(int id);
const ToolbarTemplate* FindToolbar(int id);
// The string resource; empty when there is none (ok, when given, says which).
String LoadResourceString(int id, bool* ok = nullptr);
bool HasBitmap(int id);
bool HasIcon(int id);
