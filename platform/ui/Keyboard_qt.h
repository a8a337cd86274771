#pragma once

// Internals of the keyboard handling (Keyboard.h) that the dialog framework calls.

class QWidget;
struct DialogState;

// Installs the application-wide key handling once (window key hooks, the dialog keys, Ctrl+Q).
void InstallKeyboardHandling();

// The visible way back of a screen that has an opener and no OK, Cancel or Back button of its
// own: a small "OK" at the right end of the command bar strip, the handheld's title-bar OK. It
// sends the dialog's back command, as Escape and the window's close button do.
void CreateBackButton(DialogState& state);
// Places it for the frame's current size, above the command bars.
void PlaceBackButton(DialogState& state);
