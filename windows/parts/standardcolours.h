// The colours drawn on a background the game fixes. Such a control keeps the
// standard colour scheme's colours for its text, its edges and its focus
// frame, so that it reads as it does there whatever the desktop's scheme: a
// dark or high-contrast scheme would otherwise give its text the scheme's
// light colour on the game's own light grey or white.
#pragma once

class QWidget;

// Gives the widget, and the children that take its colours, the standard
// scheme's colours for everything but its background (QPalette::Window and
// QPalette::Button), which the game sets itself.
void useStandardColours(QWidget *widget);
