// The screen file: the input is read into a draft; a draft the reader takes
// is written and read again, which must succeed and give the same text once
// more (the writer must never write a file its own reader refuses), and
// read by the streaming reader alone gives the same text.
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
    // A comment after the root leaves the whole file to the streaming
    // reader: the editor's own form, scanned in place, must read alike.
    ScreenFileDraft streamed;
    if (!ScreenFileReader::read(fuzz::bytesOf(data, size) + "<!---->", &streamed, &why)
        || ScreenFileWriter::write(streamed) != written) {
        std::fprintf(stderr, "the file read otherwise by the streaming reader\n");
        std::abort();
    }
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
