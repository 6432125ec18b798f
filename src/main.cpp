// Vornik: the program entry.
#include "app/entry/program_entry.h"

int main(int argc, char **argv) { return shell::runProgram(argc, argv); }
