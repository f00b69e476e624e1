// quillbarrow: the game in a desktop window.
#include <SDL.h>

#include <iostream>

#include "desktop/DesktopMain.h"

int main(int argc, char** argv) {
  const int status = desktop::desktopMain(argc, argv, std::cout, std::cerr);
  SDL_Quit();
  return status;
}
