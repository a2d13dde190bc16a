/*
 * Maps element names to creator functions, so that a reader can build a record from nothing but
 * the name it meets in a file. The creators share one signature without arguments, which lets a
 * single table hold them for unrelated classes. mainProgramFactory() returns that table by value,
 * so each caller gets its own.
 */
#include "ObjectCreators.h"

#include "BackInfoConfig.h"
#include "CabinetData.h"
#include "CabinetInDevice.h"
#include "CabinetInfo.h"
#include "CabinetsManageToFile.h"
#include "ColorParamConfig.h"
#include "CopyRightInfo.h"
#include "DeviceBaseInfo.h"
#include "DeviceCabinetConfig.h"
#include "DeviceConfig.h"
#include "OnePortLoadInfo.h"
#include "PrestorePicture.h"
#include "ProjectInfo.h"
#include "SceneConfig.h"
#include "SceneInfo.h"
#include "ScreenColorParamConfig.h"
#include "ScreenDataInSoftSpace.h"
#include "SectionFormat.h"
#include "SystemConfig.h"

// The result type is the base class QObject, so a caller that needs the concrete record has to
// cast it. Nothing here keeps the pointer: a record that gets no parent must be deleted by whoever
// called the creator.
QObject* createSystemConfig() { return new SystemConfig; }
QObject* createProjectInfo() { return new ProjectInfo; }
QObject* createPrestorePicture() { return new PrestorePicture; }
QObject* createCopyRightInfo() { return new CopyRightInfo; }
QObject* createSceneConfig() { return new SceneConfig; }
QObject* createCabinetData() { return new CabinetData; }
QObject* createDeviceConfig() { return new DeviceConfig; }
QObject* createDeviceBaseInfo() { return new DeviceBaseInfo; }
QObject* createDeviceCabinetConfig() { return new DeviceCabinetConfig; }
QObject* createBackInfoConfig() { return new BackInfoConfig; }
QObject* createScreenColorParamConfig() { return new ScreenColorParamConfig; }
QObject* createColorParamConfig() { return new ColorParamConfig; }
QObject* createSceneInfo() { return new SceneInfo; }
QObject* createCabinetInfo() { return new CabinetInfo; }
// The one creator whose key is not its class name: it is registered as "CabinetsTimeToFile". The
// key is what gets matched, so renaming it to suit the class would stop records under that element
// name from being found.
QObject* createCabinetsManageToFile() { return new CabinetsManageToFile; }
QObject* createSectionFormat() { return new SectionFormat; }
QObject* createScreenDataInSoftSpace() { return new ScreenDataInSoftSpace; }
QObject* createOnePortLoadInfo() { return new OnePortLoadInfo; }
QObject* createCabinetInDevice() { return new CabinetInDevice; }

Serializer::ObjectFactory mainProgramFactory()
{
    // A new class needs its creator above and a row here; without the row its element name leads
    // to no creator.
    return {
        {QStringLiteral("SystemConfig"), createSystemConfig},
        {QStringLiteral("ProjectInfo"), createProjectInfo},
        {QStringLiteral("PrestorePicture"), createPrestorePicture},
        {QStringLiteral("CopyRightInfo"), createCopyRightInfo},
        {QStringLiteral("SceneConfig"), createSceneConfig},
        {QStringLiteral("CabinetData"), createCabinetData},
        {QStringLiteral("DeviceConfig"), createDeviceConfig},
        {QStringLiteral("DeviceBaseInfo"), createDeviceBaseInfo},
        {QStringLiteral("DeviceCabinetConfig"), createDeviceCabinetConfig},
        {QStringLiteral("BackInfoConfig"), createBackInfoConfig},
        {QStringLiteral("ScreenColorParamConfig"), createScreenColorParamConfig},
        {QStringLiteral("ColorParamConfig"), createColorParamConfig},
        {QStringLiteral("SceneInfo"), createSceneInfo},
        {QStringLiteral("CabinetInfo"), createCabinetInfo},
        {QStringLiteral("CabinetsTimeToFile"), createCabinetsManageToFile},
        {QStringLiteral("SectionFormat"), createSectionFormat},
        {QStringLiteral("ScreenDataInSoftSpace"), createScreenDataInSoftSpace},
        {QStringLiteral("OnePortLoadInfo"), createOnePortLoadInfo},
        {QStringLiteral("CabinetInDevice"), createCabinetInDevice},
    };
}
