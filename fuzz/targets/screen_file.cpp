// The screen file: the input is read into a draft; a draft the reader takes
// is written and read again, which must succeed and give the same text once
// more (the writer must never write a file its own reader refuses).
#include "FuzzSupport.h"

#include "ScreenFileReader.h"
#include "ScreenFileWriter.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    ScreenFileDraft draft;
    QString why;
    if (!ScreenFileReader::read(fuzz::bytesOf(data, size), &draft, &why))
        return 0;
    const QByteArray written = ScreenFileWriter::write(draft);
    ScreenFileDraft again;
    if (!ScreenFileReader::read(written, &again, &why)) {
        std::fprintf(stderr, "written file refused: %s\n", qPrintable(why));
        std::abort();
    }
    if (ScreenFileWriter::write(again) != written) {
        std::fprintf(stderr, "written file read back differently\n");
        std::abort();
    }
    return 0;
}
