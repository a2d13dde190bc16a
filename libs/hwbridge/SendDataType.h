#pragma once

#include <QMetaType>

// The step of a multi-device software-space operation that a result belongs
// to. A result of the one-shot kind (7) never starts a follow-up step.
enum SendDataType : int {
    BackupDataStep = 1,
    SoftSpaceWriteStep = 4,
    ScreenParameterStep = 5,
    OneShotStep = 7
};

Q_DECLARE_METATYPE(SendDataType)
