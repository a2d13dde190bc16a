// The main program as its tests start it: the shipped program's own body,
// with the modal transcript installed first, so that the test in the other
// process reads what the program asked and no question waits for a user.

#include "TessmateProgram.h"
#include "fixtures/ModalTranscript.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    // The name of the program it stands for, so that it keeps the same data folder.
    QCoreApplication::setApplicationName(QStringLiteral("Tessmate"));
    ModalTranscript::installFromEnvironment();
    return TessmateProgram::run(argc, argv);
}
