#pragma once

// Starts the atlas: the opening window, then the main window.
int torvelaMain(int argc, char **argv);
