#pragma once

// Internals of the keyboard handling (Keyboard.h) that the dialog framework calls.

class QWidget;
struct DialogState;

// Installs the application-wide key handling once (window key hooks, the dialog keys, Ctrl+Q),
// and the accessibility of the framework's statics (Accessibility_qt.cpp).
void InstallKeyboardHandling();
void InstallAccessibility();
// Names each edit, list and combo box of the template that follows a static text directly (its
// label, as a resource script places them) by that text, for screen readers.
void NameControlsByLabels(DialogState& state);

// The visible way back of a screen that has an opener and no OK, Cancel or Back button of its
// own: a small "OK" at the right end of the command bar strip, the handheld's title-bar OK. It
// sends the dialog's back command, as Escape and the window's close button do.
void CreateBackButton(DialogState& state);
// Places it for the frame's current size, above the command bars.
void PlaceBackButton(DialogState& state);
