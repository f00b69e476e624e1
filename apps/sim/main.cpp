// quillbarrow-sim: the game with no window, on virtual time, run by a script.
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "sim/Host.h"
#include "sim/SimMain.h"

int main(int argc, char** argv) { return sim::simMain(argc, argv, std::cout, std::cin); }
