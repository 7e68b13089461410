// A top-level window as assistive technology meets an application's main
// window: a frame, named by its title with the spaces that pad it taken out.
#pragma once

class QWidget;

// Call before anything asks for the window's accessible interface.
void presentAsFrame(QWidget *window);
