#pragma once

// The enumerations of the monitoring model. The records store them as plain
// numbers; the numbers are wire format.

// The monitored item.
enum enum_collectType {
    collectTemperature = 1000,
    collectSmoke = 1001,
    collectHumidity = 1002,
    collectFans = 1003,
    collectVoltage = 1004,
    collectPowerSupply = 1005,
    collectGate = 1006,
    collectErrorRate = 1007,
    collectModelId = 1008,
    collectWorkTime = 1009,
    collectCable = 1010,
    // Carried by the version record only: no statistics are kept for it.
    collectVersion = 1011,
    collectWorkStatus = 1012,
    collectOnline = 1014
};

// The card whose value a monitored item shows.
enum enum_collection_data_source {
    sourceAverage = 0,
    sourceReceivingCard = 1,
    sourceMonitorCard = 2,
    sourceHubCard = 3,
    sourceSmartModule = 4,
    // Power supplies only: monitor-card collection is switched off for the
    // screen, so no card reports them.
    sourceNone = 5
};

enum enum_device_status {
    deviceStatusNormal = 0,
    deviceStatusRedundantWithSignal = 1,
    deviceStatusRedundantNoSignal = 2,
    deviceStatusNoSignal = 3
};

enum enum_device_hotbackup_type {
    deviceHotBackupMaster = 0,
    deviceHotBackupSlave = 1,
    deviceHotBackupNone = 255
};

// Input source types as the input-signal poller writes them.
enum enumVideoSource {
    videoSource16 = 16,
    videoSource32 = 32,
    videoSource48 = 48,
    videoSource64 = 64,
    videoSource80 = 80,
    videoSource96 = 96,
    videoSource144 = 144,
    videoSource160 = 160,
    videoSource192 = 192,
    videoSourceNone = 255
};

enum enumVideoSourceStatus {
    videoSignalNone = 0,
    videoSignalPresent = 1,
    videoSignalUnread = 3
};

enum enum_portBK_type_reult {
    portBKLinkOff = 0,
    portBKLinkOn = 1
};

enum enum_device_Type {
    deviceTypeSender = 0,
    deviceTypeScanner = 1
};

// Every entry that the system creates is of kind 5; the entries are told
// apart by their version name.
enum enum_dev_version_type {
    devVersionNamed = 5
};

// State of one power-supply channel of a receiving card.
enum enum_scannerCard_VoltExtState {
    voltExtNormal = 0,
    voltExtFault = 1
};

// Kind of a connection rule.
enum enum_collection {
    collectionRule = 1
};

// Commands of the monitor connection (8 and 14 are unused).
enum enum_socket_cmd_Type {
    Cmd_MonitorConfig = 0,
    Cmd_MonitorData = 1,
    Cmd_ScreenData = 2,
    Cmd_ErrorRateData = 3,
    Cmd_SenderVersion = 4,
    Cmd_ScannerVersion = 5,
    Cmd_AllVersion = 6,
    Cmd_HotBackupData = 7,
    Cmd_ReconnectDevice = 9,
    Cmd_SendCardRefresh = 10,
    Cmd_SendCardData = 11,
    Cmd_RefreshResult = 12,
    Cmd_UserConfigure = 13,
    Cmd_MonitorStopped = 15,
    Cmd_MonitorResumed = 16
};

// Whether a byte off the wire names a command a client may request (the
// stop and resume notices are the server's own). Checked before the byte
// is taken as an enum_socket_cmd_Type.
inline bool isSocketRequestCommand(unsigned char code)
{
    return code <= Cmd_HotBackupData || (code >= Cmd_ReconnectDevice && code <= Cmd_UserConfigure);
}

// Feature switches of the user configuration.
enum enum_userConfigure_type {
    userConfigTemperature = 1000,
    userConfigSmoke = 1001,
    userConfigHumidity = 1002,
    userConfigFan = 1003,
    userConfigVoltage = 1004,
    userConfigPowerSupply = 1005,
    userConfigDoor = 1006,
    userConfigErrorRate = 1007,
    userConfigCable = 1010,
    userConfigSmartModule = 1013,
    userConfigHubCard = 1014
};

// Scope of an appointed refresh; 0 selects one screen by its key name.
enum enum_appointrefresh_type {
    appointRefreshScreen = 0
};
