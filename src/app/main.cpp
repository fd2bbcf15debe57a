/*
 * Hands the arguments after the program's name to RunProgram.
 */
#include <iostream>

#include "app/app.h"

int main(int argc, char** argv) {
    return RunProgram({argv + 1, argv + argc}, std::cout, std::cerr);
}
