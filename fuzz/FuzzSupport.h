#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares. Internal to the fuzz programs.
namespace fuzz {

// Makes sure a QCoreApplication exists (signals, posted events and the
// object tree need one) and silences Qt's messages: a parser that warns
// on every bad input would otherwise spend most of the run printing.
// TESSMATE_FUZZ_VERBOSE=1 keeps the messages.
void ensureApplication();
// The same silence for a target that makes an application of its own (the
// main window needs a QApplication).
void silenceMessages();

// The input as a byte array that refers to the fuzzer's buffer (no copy);
// valid only during the call.
QByteArray bytesOf(const uint8_t* data, size_t size);

// Delivers posted events until `done` is set or no step is left to make.
// False when the sequence stopped without reaching its end.
bool runUntil(const bool& done, int maxRounds = 100000);

// Delivers what is still posted, deferred deletions included, so that
// objects released with deleteLater() are gone before the next input.
void settle();

// Puts bytes into the file `name` of one private folder of the run (for the
// readers that take a path) and returns its path; aborts when it cannot.
QString writeInputFile(const QString& name, const QByteArray& bytes);

// Reads the input front to back: small numbers first, the rest as bytes.
class InputCursor
{
public:
    InputCursor(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    // The next byte, or 0 past the end.
    uint8_t byte();
    // The next two bytes, little-endian, or 0 past the end.
    uint16_t word();
    // Everything not read yet.
    QByteArray rest() const;
    size_t remaining() const { return m_size - m_at; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// What is left of the input as two reads of a connection: the next byte
// says how many bytes the first one takes.
QByteArrayList twoReads(InputCursor& input);

} // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
