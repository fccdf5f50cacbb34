// The window's modal message box: one OK button, the application's title as caption, centred
// on the screen. Afterwards the window is activated again, which reloads its pictures.
#pragma once

#include <QString>

class QWidget;

// Returns when the player has closed the box. The caption is the application's title unless
// one is given.
void showWindowMessage(QWidget& window, const QString& text, const QString& caption = {});
