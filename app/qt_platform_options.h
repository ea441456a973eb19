// Options of Qt's platform plugins that the program sets for itself before the QApplication is
// made, unless the user set them already.
#pragma once

// The X11 plugin sends each presented rectangle in the request rather than through an image in
// shared memory: the view presents many small rectangles (a key, a clock tick), and before each
// one the shared image makes the program wait for a round trip to the X server.
void ChooseQtPlatformOptions();
