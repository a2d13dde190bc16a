/*
 * Builds, copies and parents a record made up of capability flags alone. The constructor sets
 * nothing itself and leaves the flags to their initialisers in the header, while the copy
 * constructor passes through the assignment operator.
 */
#include "DeviceScanCardParas.h"

#include "RecordLists.h"

DeviceScanCardParas::DeviceScanCardParas()
    : QObject(nullptr)
{
}

// The flags first take their false defaults and are then overwritten by the assignment; the parent
// of the source is not taken over.
DeviceScanCardParas::DeviceScanCardParas(const DeviceScanCardParas& other)
    : QObject(nullptr)
{
    *this = other;
}

DeviceScanCardParas::~DeviceScanCardParas()
{
}

DeviceScanCardParas& DeviceScanCardParas::operator=(const DeviceScanCardParas& other)
{
    if (this == &other)
        return *this;
    // A plain overwrite, not a merge: a flag that is true here and false in the source ends up
    // false. A flag left out of this list would compile but keep its old value.
    m_isSupportSmartModule = other.m_isSupportSmartModule;
    m_isSupportTemperatureMonitoring = other.m_isSupportTemperatureMonitoring;
    m_isSupportVoltageMonitoring = other.m_isSupportVoltageMonitoring;
    m_isSupportNetworkStatusMonitoring = other.m_isSupportNetworkStatusMonitoring;
    m_isSupportPreStorePicture = other.m_isSupportPreStorePicture;
    m_isSupportConfigFileReadBack = other.m_isSupportConfigFileReadBack;
    m_isSupportLightChromaCorrection = other.m_isSupportLightChromaCorrection;
    m_isSupportLoopBackup = other.m_isSupportLoopBackup;
    m_isSupportDualCardBackup = other.m_isSupportDualCardBackup;
    m_isSupportDualPowerBackup = other.m_isSupportDualPowerBackup;
    m_isSupportProgramBackupReadBack = other.m_isSupportProgramBackupReadBack;
    m_isSupportRCFGBackupReadBack = other.m_isSupportRCFGBackupReadBack;
    m_isSupportDoubleBackupOfCorrectionFactor = other.m_isSupportDoubleBackupOfCorrectionFactor;
    m_isSupportFLASHCorrectionFactorOfLampBoard = other.m_isSupportFLASHCorrectionFactorOfLampBoard;
    m_isSupportAutoCorrection = other.m_isSupportAutoCorrection;
    m_isSupportNinetyDegreeMultipleRotation = other.m_isSupportNinetyDegreeMultipleRotation;
    m_isSupportMapping = other.m_isSupportMapping;
    m_isSupportAboveEighteenBit = other.m_isSupportAboveEighteenBit;
    m_isSupportCrispView = other.m_isSupportCrispView;
    m_isSupportRotationAtArbitraryAngles = other.m_isSupportRotationAtArbitraryAngles;
    m_isSupportLowDelay = other.m_isSupportLowDelay;
    m_isSupportHDR = other.m_isSupportHDR;
    m_isSupportImageEnhancement = other.m_isSupportImageEnhancement;
    return *this;
}

void DeviceScanCardParas::prepareForSerializeData(QObject* parent)
{
    // There are no child records, so setting the parent is all the tree needs.
    setParent(parent);
}
