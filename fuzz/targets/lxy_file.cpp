// The adjustment files (".lxy") of the multi-batch correction: they come
// from other installations, cut, damaged or written with another key.
// The first byte picks the form: odd, the rest is the adjustment document
// in plain text and is encrypted first (so that the document reader is
// reached); even, the rest is the file as it lies on disk. The reader must
// refuse what it cannot take without throwing, and what it takes must
// survive a save and a second load unchanged. A correction started from the
// file builds its batches from what was read: all of them or none.
#include "FuzzSupport.h"

#include "AdjustFileBatches.h"
#include "BatchStateData.h"
#include "ColorGamutInfo.h"
#include "ColorGamutInfoXml.h"
#include "MultiBatchFileIO.h"
#include "SingleBatchData.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    static QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    fuzz::InputCursor input(data, size);
    const bool plain = input.byte() & 1;
    QByteArray bytes = input.rest();
    if (plain)
        bytes = MultiBatchFileIO::encryptText(QString::fromUtf8(bytes)).toLatin1();
    const QString path = dir.filePath(QStringLiteral("input.lxy"));
    if (!writeFile(path, bytes))
        std::abort();

    QString error;
    std::unique_ptr<ColorGamutInfo> info(MultiBatchFileIO::loadLxyFile(path, &error));
    if (!info) {
        if (error.isEmpty())
            std::abort();
        return 0;
    }
    QString why;
    const QList<SingleBatchData*> batches = AdjustFileBatches::build(*info, &why);
    if (batches.isEmpty() == why.isEmpty())
        std::abort();
    if (!batches.isEmpty()) {
        if (batches.size() != info->BatchSData.size())
            std::abort();
        for (const SingleBatchData* batch : batches)
            if (batch->getBatchSData().size() != 1 || batch->getBatchGunCfg().size() > 3
                || batch->getBatchName() != info->DicBatchName.value(batch->getBatchIndex()))
                std::abort();
    }
    qDeleteAll(batches);
    ColorGamutInfoXml first;
    const QString text = first.toXmlString(*info);
    const QString again = dir.filePath(QStringLiteral("again.lxy"));
    if (!MultiBatchFileIO::saveLxyFile(again, *info))
        std::abort();
    std::unique_ptr<ColorGamutInfo> back(MultiBatchFileIO::loadLxyFile(again, &error));
    if (!back)
        std::abort();
    ColorGamutInfoXml second;
    if (second.toXmlString(*back) != text)
        std::abort();
    return 0;
}
