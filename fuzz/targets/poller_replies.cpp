// The reply bytes the pollers decode: the receiving card's status package,
// the state of its power supplies and the program information blocks. The
// input is cut into the three lengths the cards answer with, and also
// handed over whole (a reply of any other length must write nothing).
#include "FuzzSupport.h"

#include "HWDataControllerBase.h"
#include "ScannerAndMonitorCardDataCOntroller.h"
#include "StatusModelDataSet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    const QByteArray bytes = fuzz::bytesOf(data, size);
    StatusModelDataSet values;
    ScannerAndMonitorCardDataCOntroller::applyStatusPackage(bytes, &values);
    ScannerAndMonitorCardDataCOntroller::applyStatusPackage(bytes.left(82), &values);
    ScannerAndMonitorCardDataCOntroller::applySupplyStates(bytes, &values);
    ScannerAndMonitorCardDataCOntroller::applySupplyStates(bytes.left(4), &values);
    QString version;
    QString remark;
    HWDataControllerBase::parseProgramBlock(bytes, &version, &remark);
    HWDataControllerBase::parseProgramBlock(bytes.left(256), &version, &remark);
    return 0;
}
