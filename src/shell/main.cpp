#include <allegro.h>

#include "shell/program.h"

// Hands the whole program to run_program and returns its exit code.
int main() { return run_program(); }
END_OF_MAIN()
