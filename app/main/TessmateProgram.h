#pragma once

// The main program: one instance per user. A later start brings the running
// one forward; "Tessmate <argument>" only stores the language; otherwise the
// start window runs until the user quits. The executable is only its entry;
// the tests' build of the program calls the same run().

namespace TessmateProgram {

// Runs the program on the process's arguments; returns its exit code.
int run(int& argc, char* argv[]);

} // namespace TessmateProgram
