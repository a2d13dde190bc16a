// Receiving-card configuration files ("RCCB"), as they come in cabinet
// type files: header check, then the blocks. What loads is written back
// and loaded again.
#include "FuzzSupport.h"

#include "HWBinDataBlockInfo.h"
#include "HWBinFileHeadInfo.h"
#include "ScannerCardFileManager.h"

#include <QList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    const QByteArray bytes = fuzz::bytesOf(data, size);
    HWBinFileHeadInfo head;
    ScannerCardFileManager::checkFileHeaderInfo(bytes, head);

    QList<HWBinDataBlockInfo*> blocks;
    if (ScannerCardFileManager::loadScannerCardData(bytes, blocks)) {
        QByteArray again;
        ScannerCardFileManager::ParseAllBlockDataToBytes(blocks, again);
        QList<HWBinDataBlockInfo*> reread;
        ScannerCardFileManager::ParseAllBlockData(again, reread);
        qDeleteAll(reread);
    }
    qDeleteAll(blocks);
    // The block walk on its own, without the header check in front.
    QList<HWBinDataBlockInfo*> walked;
    ScannerCardFileManager::ParseAllBlockData(bytes, walked);
    qDeleteAll(walked);
    return 0;
}
