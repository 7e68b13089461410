// A top-level window as assistive technology meets an application's main
// window: a frame, named by its title with the spaces that pad it taken out.
#pragma once

class QWidget;

// Call first, before anything asks for the window's accessible interface:
// setting the title may already do that.
void presentAsFrame(QWidget *window);
