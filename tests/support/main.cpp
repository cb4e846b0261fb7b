/*
 * Opens the gallery in a window, with the options that RunProgram passes on from the command line.
 */
#include "app/command_line.h"
#include "platform/desktop.h"
#include "support/gallery.h"

int main(int argc, char** argv) {
    using namespace sugarvane;
    return RunProgram({"gallery", "Shows the interface kit."}, argc, argv,
                      [](const Options& options) {
                          PlayInWindow(GalleryContents(), options);
                          return 0;
                      });
}
