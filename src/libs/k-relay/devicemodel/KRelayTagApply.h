#pragma once

#include <QMetaType>

namespace krelay {

// The operation a change of the plug-in makes; the values are fixed.
enum enum_TagApply : int {
    Tag_SetColor = 0,
    Tag_SetCommParas = 1,
    Tag_SwitchMainSource = 2,
    Tag_SwitchBackSource = 3,
    Tag_SetDisplayMode = 4,
    Tag_LoadTemplate = 5,
    Tag_SaveTemplate = 6,
    Tag_DeleteTemplate = 7,
    Tag_SetThreshold = 8,
    Tag_SetFnKey = 9,
    Tag_SetBackupSource = 10,
    Tag_SetADCCalibration = 11,
    Tag_SetVGAAutoAdjust = 12,
    Tag_SetDeInterlace = 13,
    Tag_SetSmartGrey = 14,
    Tag_Set3DDenoise = 15,
    Tag_Set3DMode = 16,
    Tag_Set3DSettings = 17,
    Tag_SetChannelEffect = 18,
    Tag_HardwareLCDLock = 19,
    Tag_SetZeroDelay = 20,
    Tag_SetMosaicParas = 21,
    Tag_SetScalingParas = 22,
    Tag_SetScalingParasToOthers = 23,
    Tag_SetPipParas = 24,
    Tag_SetSplices = 25,
    Tag_SetDataBits = 26,
    Tag_SetSourceType = 27,
    Tag_SetEDID = 28,
    Tag_SwitchEDID = 29,
    Tag_SetVolume = 30,
    Tag_SetAudioOpen = 31,
    Tag_SetVoiceMode = 32,
    Tag_SyncSource = 33,
    Tag_SetPIPLayout = 34,
    Tag_Set3D = 35,
    Tag_SetSelfTest = 36,
    Tag_SetSelfTestOther = 37,
    Tag_RefreshDevice = 38,
    Tag_FactoryReset = 39,
    Tag_FirmwareUpgrade = 40,
    Tag_ReconnectDevice = 41,
    Tag_Solidify = 42,
    Tag_SwapMainBack = 43,
    Tag_SetPlayOperation = 44,
    Tag_SetSoundSwitch = 45,
    Tag_SetUDiskVolume = 46,
    Tag_SetLoopMode = 47,
    Tag_SetUDiskPort = 48,
    Tag_RenameDevice = 49,
    Tag_SetMirrorFlip = 50,
    Tag_OneKeyBackup = 51,
    Tag_RestoreSystemConfig = 52,
    Tag_ApplyConfigFile = 53,
    Tag_None = 54
};

// Which read-back follows a successful write of a setting (the plug-in calls
// it a roll-back: the device's state is read back, nothing is restored).
enum enum_RollbackType : int {
    Rollback_ReadAll = 0,
    Rollback_ReadMainPicture = 1,
    Rollback_ReadSecondPicture = 2,
    Rollback_ReadEDID = 3,
    Rollback_SwitchEDID = 4,
    Rollback_FactoryReset = 5,
    Rollback_None = 6
};

} // namespace krelay

Q_DECLARE_METATYPE(krelay::enum_TagApply)
Q_DECLARE_METATYPE(krelay::enum_RollbackType)
