// The batch-model XML files of the multi-batch correction: exported by
// other installations, edited by hand, cut or hostile. The first byte
// picks how many cabinets the screen of the check has (0 to 7, on two
// ports); the rest is the file. The check and the loader refuse what they
// cannot take without throwing; the loader fills a model of its own, all
// or nothing; the area check of a loaded model answers, with a reason
// exactly when it refuses; a loaded model exports and loads again with the
// same batches.
#include "FuzzSupport.h"

#include "BatchModelManager.h"
#include "MultiBatchFileIO.h"
#include "MultiBatchImportCheck.h"
#include "SingleBatchData.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "ScreenDataInEditZone.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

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
    const int cabinets = input.byte() & 7;
    const QString path = dir.filePath(QStringLiteral("input.xml"));
    if (!writeFile(path, input.rest()))
        std::abort();

    ScreenDataInEditZone screen;
    for (int i = 0; i < cabinets; ++i) {
        auto* c = new CabinetInfo(nullptr);
        DeviceBaseInfo device(0x0101, i < 4 ? QStringLiteral("COM3") : QStringLiteral("COM4"), 0, true, 4);
        c->setDeviceinfo(&device);
        c->setUnPortID(0);
        c->setUnConnectID(static_cast<unsigned short>(i % 4));
        c->setWidth(128);
        c->setHeight(64);
        screen.cabinets << c;
    }
    const bool accepted = MultiBatchFileIO::checkBatchXmlFile(path);
    BatchModelManager model;
    QString error;
    const bool loaded = MultiBatchFileIO::loadBatchXml(path, &model, &error);
    if (!loaded && (model.batchCount() != 0 || error.isEmpty()))
        std::abort();
    if (loaded) {
        (void)accepted;
        QString why;
        const bool fits = checkImportedBatchAreas(model, {&screen}, &why);
        if (fits == !why.isEmpty())
            std::abort();
        const QString again = dir.filePath(QStringLiteral("again.xml"));
        if (!MultiBatchFileIO::exportBatchXml(again, &model))
            std::abort();
        BatchModelManager back;
        if (!MultiBatchFileIO::loadBatchXml(again, &back) || back.batchCount() != model.batchCount())
            std::abort();
    }
    qDeleteAll(screen.cabinets);
    return 0;
}
