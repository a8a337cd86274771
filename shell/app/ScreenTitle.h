#pragma once
// The title of a screen says where the user is: "<place> – <program title>", for example
// "Food – Velora Phrase Book" on a phrase browser, "Search – Velora Phrase Book" on the search.

#include "baselib/String.h"

class CDialog;
struct ShellEdition;

String MakeScreenTitle(const ShellEdition& edition, const String& place);
// Sets the running dialog's title to MakeScreenTitle (call from its initialisation hook).
void SetScreenTitle(CDialog& dialog, const ShellEdition& edition, const String& place);
