#pragma once

#include <QMetaType>

// The poller kinds. The values travel between the monitor server's
// sequencing and the pollers' reports, so 3 and 4 stay unused.
enum en_dev_Factory_Type {
    en_Factory_HotbackStatus = 0,
    en_Factory_SoftwareSpace = 1,
    en_Factory_ScannerAndMonitorCard = 2,
    en_Factory_ScannerBoardVersion = 5,
    en_Factory_SenderCardInfo = 6,
    en_Factory_RefreshDevVersion = 7,
    en_Factory_DeviceSourceState = 8,
    en_Factory_ScannerBoardErrorRate = 9
};

Q_DECLARE_METATYPE(en_dev_Factory_Type)
