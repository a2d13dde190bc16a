#pragma once

#include "Serializer.h"

#include <QObject>

// The creators of the main program's records: each returns a new parentless
// record with its defaults, which the reader that asked for it takes over.
// Every reader registers the creators of the classes it loads, under the
// key (the element name) listed with each.
QObject* createSystemConfig();           // "SystemConfig"
QObject* createProjectInfo();            // "ProjectInfo"
QObject* createPrestorePicture();        // "PrestorePicture"
QObject* createCopyRightInfo();          // "CopyRightInfo"
QObject* createSceneConfig();            // "SceneConfig"
QObject* createCabinetData();            // "CabinetData"
QObject* createDeviceConfig();           // "DeviceConfig"
QObject* createDeviceBaseInfo();         // "DeviceBaseInfo"
QObject* createDeviceCabinetConfig();    // "DeviceCabinetConfig"
QObject* createBackInfoConfig();         // "BackInfoConfig"
QObject* createScreenColorParamConfig(); // "ScreenColorParamConfig"
QObject* createColorParamConfig();       // "ColorParamConfig"
QObject* createSceneInfo();              // "SceneInfo"
QObject* createCabinetInfo();            // "CabinetInfo"
QObject* createCabinetsManageToFile();   // "CabinetsTimeToFile"
QObject* createSectionFormat();          // "SectionFormat"
QObject* createScreenDataInSoftSpace();  // "ScreenDataInSoftSpace"
QObject* createOnePortLoadInfo();        // "OnePortLoadInfo"
QObject* createCabinetInDevice();        // "CabinetInDevice"

// All of the above under their keys.
Serializer::ObjectFactory mainProgramFactory();
