// The receiving-card type catalogue: the input is split into up to three
// XML files of one folder, loaded in name order; a later type of the same
// model id replaces the earlier one. The catalogue is then loaded a second
// time over itself and handed to another, which must free what it replaces.
#include "FuzzSupport.h"

#include "DeviceScanCardBase.h"
#include "LoadDeviceScanCardXml.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    fuzz::InputCursor input(data, size);
    QTemporaryDir folder;
    if (!folder.isValid())
        return 0;
    // "\0\0" separates the files; a file of no bytes is left out.
    const QList<QByteArray> parts = input.rest().split('\0');
    QList<QByteArray> files;
    QByteArray current;
    for (const QByteArray& part : parts) {
        if (part.isEmpty()) {
            if (!current.isEmpty())
                files << current;
            current.clear();
        } else {
            current += current.isEmpty() ? part : QByteArray(1, '\0') + part;
        }
    }
    if (!current.isEmpty())
        files << current;
    for (int i = 0; i < files.size() && i < 3; ++i) {
        QFile file(folder.filePath(QStringLiteral("RC_%1.xml").arg(i)));
        if (!file.open(QIODevice::WriteOnly) || file.write(files.at(i)) != files.at(i).size())
            return 0;
    }
    const QString cwd = QDir::currentPath();
    LoadDeviceScanCardXml catalogue;
    catalogue.loadDevicesFromXML(folder.path());
    const QList<int> ids = catalogue.getMapDeviceScanCardBase().keys();
    catalogue.loadDevicesFromXML(folder.path());
    if (catalogue.getMapDeviceScanCardBase().keys() != ids) {
        std::fprintf(stderr, "loading the same folder twice changed the catalogue's types\n");
        std::abort();
    }
    if (QDir::currentPath() != cwd) {
        std::fprintf(stderr, "loading changed the current folder\n");
        std::abort();
    }
    LoadDeviceScanCardXml other;
    other.loadDevicesFromXML(folder.path());
    // Taking over the first catalogue's cards would free them twice: the
    // second one hands its own over to itself, which keeps them.
    other.setMapDeviceScanCardBase(other.getMapDeviceScanCardBase());
    if (other.getMapDeviceScanCardBase().keys() != ids) {
        std::fprintf(stderr, "a catalogue given its own cards lost some\n");
        std::abort();
    }
    return 0;
}
