// The entry of the main program (see TessmateProgram.h).

#include "TessmateProgram.h"

int main(int argc, char* argv[])
{
    return TessmateProgram::run(argc, argv);
}
