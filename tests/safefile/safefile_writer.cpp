// Saves argv[1] through SafeFile for ever, alternating a small and a large
// content, and prints "ready" once the first save is done.
#include "SafeFile.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QByteArray small(3000, 'a');
    const QByteArray large(200000, 'b');
    for (unsigned long n = 0;; ++n) {
        if (!SafeFile::write(path, n % 2 ? large : small))
            return 1;
        if (n == 0) {
            std::puts("ready");
            std::fflush(stdout);
        }
    }
}
