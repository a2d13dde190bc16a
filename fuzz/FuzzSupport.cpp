/*
 * Helpers that set up Qt for a target, cut the raw input into values and deliver posted events by
 * hand, as no event loop runs here. A target calls ensureApplication() before it relies on posted
 * events.
 */
#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdlib>

namespace fuzz {

namespace {

void dropMessage(QtMsgType type, const QMessageLogContext&, const QString&)
{
    // A fatal message still ends the run, so that the fuzzer sees it.
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

void ensureApplication()
{
    // Static because QCoreApplication keeps references to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance())
        return;
    silenceMessages();
    // Lives until the process ends, as the fuzzer never returns.
    new QCoreApplication(argc, argv);
}

void silenceMessages()
{
    if (qEnvironmentVariableIntValue("TESSMATE_FUZZ_VERBOSE") == 0)
        qInstallMessageHandler(dropMessage);
}

QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
}

bool runUntil(const bool& done, int maxRounds)
{
    // done is a reference read again each round, so a handler run by the delivery can end the
    // loop.
    for (int round = 0; !done && round < maxRounds; ++round)
        QCoreApplication::sendPostedEvents();
    return done;
}

void settle()
{
    for (int round = 0; round < 8; ++round) {
        QCoreApplication::sendPostedEvents();
        // Outside an event loop the plain call leaves deferred deletions waiting, so they are
        // asked for by type. Further rounds catch events posted by destructors.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

uint8_t InputCursor::byte()
{
    return m_at < m_size ? m_data[m_at++] : 0;
}

uint16_t InputCursor::word()
{
    // The low byte is read in its own statement to fix the order: 34 12 gives 0x1234, and a lone
    // 34 gives 0x0034.
    const uint16_t low = byte();
    return uint16_t(low | (uint16_t(byte()) << 8));
}

QByteArray InputCursor::rest() const
{
    return QByteArray(reinterpret_cast<const char*>(m_data + m_at), int(m_size - m_at));
}

QByteArrayList twoReads(InputCursor& input)
{
    const int split = input.byte();
    const QByteArray rest = input.rest();
    // A split of 3 before 5 bytes gives 3 and 2; a split of 200 gives all 5 and an empty second
    // read.
    return {rest.left(split), rest.mid(split)};
}

QString writeInputFile(const QString& name, const QByteArray& bytes)
{
    static QTemporaryDir* dir = new QTemporaryDir;
    const QString path = dir->filePath(name);
    QFile file(path);
    if (!dir->isValid() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    return path;
}

} // namespace fuzz
