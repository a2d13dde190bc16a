// Makes the cabinet types delivered in the program folder: for each type a
// ".rcfgx" archive holding its description (pixel size and physical values)
// and its receiving-card configuration in the "RCCB" form, written by the
// program's own receiving-card file writer.
//
//   tessmate_cabinetgen <rcfgxFile folder>

#include "CabinetLibraryManager.h"
#include "CabinetTypeDescription.h"
#include "HWBinDataBlockInfo.h"
#include "ScannerCardFileManager.h"
#include "SerializeToXML.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The names are read as Latin-1 and become folder and file names, so they must be usable as such.
struct DeliveredType
{
    const char* maker;
    const char* name;
    int width;
    int height;
    float widthMm;
    float heightMm;
};

// Both rows have square pixels: 500 / 128 and 1000 / 256 each give 3.90625 mm. A new row needs
// this too, as the description derives its point spacing from the width alone.
const DeliveredType deliveredTypes[] = {
    {"Tessmate", "Indoor_500x500", 128, 128, 500.0f, 500.0f},
    {"Tessmate", "Indoor_500x1000", 128, 256, 500.0f, 1000.0f},
};

// The parameter block at 0x02000000 carries gamma (x10), brightness, the
// colour brightnesses and the load width and height (16 bits each at 0x17).
void fillParameters(HWBinDataBlockInfo* block, const DeliveredType& type)
{
    // Starts from zeros over the block's full length, so whatever is not set below goes out as
    // zero. The first byte, 28, stands for gamma 2.8.
    QByteArray data(block->RealDataLength, '\0');
    data[0x00] = char(28);
    data[0x01] = char(255);
    data[0x02] = char(255);
    data[0x03] = char(255);
    data[0x04] = char(255);
    // Two bytes replace two, which keeps the block's length. The height ends at 0x1A, so the block
    // must hold at least 27 bytes.
    data.replace(0x17, 2, ScannerCardFileManager::convertIntToArray(type.width, 2));
    data.replace(0x19, 2, ScannerCardFileManager::convertIntToArray(type.height, 2));
    block->Data = data;
}

bool writeDescription(const QString& path, const DeliveredType& type)
{
    CabinetTypeDescription description;
    description.setWidth(type.width);
    description.setHeight(type.height);
    description.setCabinetsize(type.widthMm);
    description.setCabinetHsize(type.heightMm);
    description.setCabinetPointspace(type.widthMm / float(type.width));
    SerializeToXML xml;
    return xml.saveXml(&description, path, {}, false, true);
}

bool makeType(const QString& target, const DeliveredType& type)
{
    // Both parts are built in a temporary folder, which is removed when this function returns, on
    // failure as well.
    QTemporaryDir work;
    if (!work.isValid())
        return false;
    const QString folder = QDir(work.path()).filePath(QString::fromLatin1(type.name));
    if (!QDir().mkpath(folder))
        return false;
    const QString base = QDir(folder).filePath(QString::fromLatin1(type.name));

    QList<HWBinDataBlockInfo*> blocks = ScannerCardFileManager::standardBlockList();
    // Blocks that already carry data keep it; the empty ones are filled with zeros to their
    // declared length.
    for (HWBinDataBlockInfo* block : blocks) {
        if (block->Register == 0x02000000)
            fillParameters(block, type);
        else if (block->Data.isEmpty())
            block->Data = QByteArray(block->RealDataLength, '\0');
    }
    // The result is kept rather than tested at once, so that the blocks are freed whether or not
    // the file was written.
    const bool binary = ScannerCardFileManager::creatScannerCardFile(base + QStringLiteral(".bin"), blocks);
    qDeleteAll(blocks);
    if (!binary || !writeDescription(base + QStringLiteral(".xml"), type))
        return false;
    // An older archive is removed only after both parts exist; a failure before this point leaves
    // it in place.
    QFile::remove(target);
    return CabinetLibraryManager::packFolder(target, folder);
}

} // namespace

// Returns 2 for a wrong call, 1 at the first type that fails and 0 when all are written. Types
// written before a failure stay.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: tessmate_cabinetgen <rcfgxFile folder>\n");
        return 2;
    }
    for (const DeliveredType& type : deliveredTypes) {
        const QString makerFolder = QDir(args.at(1)).filePath(QString::fromLatin1(type.maker));
        const QString target = QDir(makerFolder).filePath(QString::fromLatin1(type.name) + QStringLiteral(".rcfgx"));
        if (!QDir().mkpath(makerFolder) || !makeType(target, type)) {
            std::fprintf(stderr, "tessmate_cabinetgen: %s not written\n", qPrintable(target));
            return 1;
        }
    }
    return 0;
}
