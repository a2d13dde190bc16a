/*
 * Describes what a card type can do as a set of independent yes/no flags. Each flag is a private
 * field with an inline getter and setter and a Qt property over them, so it can be reached
 * directly from C++ or by name through the meta-object. DeviceScanCardBase owns one such record,
 * hands out its pointer and copies whole sets of flags into it. No flag is derived from another,
 * and no setter checks a combination.
 */
#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QObject>

// The capability flags of one receiving-card type.
class STATUSMODEL_EXPORT DeviceScanCardParas : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsSupportSmartModule READ getIsSupportSmartModule WRITE setIsSupportSmartModule)
    Q_PROPERTY(bool IsSupportTemperatureMonitoring READ getIsSupportTemperatureMonitoring WRITE setIsSupportTemperatureMonitoring)
    Q_PROPERTY(bool IsSupportVoltageMonitoring READ getIsSupportVoltageMonitoring WRITE setIsSupportVoltageMonitoring)
    Q_PROPERTY(bool IsSupportNetworkStatusMonitoring READ getIsSupportNetworkStatusMonitoring WRITE setIsSupportNetworkStatusMonitoring)
    Q_PROPERTY(bool IsSupportPreStorePicture READ getIsSupportPreStorePicture WRITE setIsSupportPreStorePicture)
    Q_PROPERTY(bool IsSupportConfigFileReadBack READ getIsSupportConfigFileReadBack WRITE setIsSupportConfigFileReadBack)
    Q_PROPERTY(bool IsSupportLightChromaCorrection READ getIsSupportLightChromaCorrection WRITE setIsSupportLightChromaCorrection)
    Q_PROPERTY(bool IsSupportLoopBackup READ getIsSupportLoopBackup WRITE setIsSupportLoopBackup)
    Q_PROPERTY(bool IsSupportDualCardBackup READ getIsSupportDualCardBackup WRITE setIsSupportDualCardBackup)
    Q_PROPERTY(bool IsSupportDualPowerBackup READ getIsSupportDualPowerBackup WRITE setIsSupportDualPowerBackup)
    Q_PROPERTY(bool IsSupportProgramBackupReadBack READ getIsSupportProgramBackupReadBack WRITE setIsSupportProgramBackupReadBack)
    Q_PROPERTY(bool IsSupportRCFGBackupReadBack READ getIsSupportRCFGBackupReadBack WRITE setIsSupportRCFGBackupReadBack)
    Q_PROPERTY(bool IsSupportDoubleBackupOfCorrectionFactor READ getIsSupportDoubleBackupOfCorrectionFactor WRITE setIsSupportDoubleBackupOfCorrectionFactor)
    Q_PROPERTY(bool IsSupportFLASHCorrectionFactorOfLampBoard READ getIsSupportFLASHCorrectionFactorOfLampBoard WRITE setIsSupportFLASHCorrectionFactorOfLampBoard)
    Q_PROPERTY(bool IsSupportAutoCorrection READ getIsSupportAutoCorrection WRITE setIsSupportAutoCorrection)
    Q_PROPERTY(bool IsSupportNinetyDegreeMultipleRotation READ getIsSupportNinetyDegreeMultipleRotation WRITE setIsSupportNinetyDegreeMultipleRotation)
    Q_PROPERTY(bool IsSupportMapping READ getIsSupportMapping WRITE setIsSupportMapping)
    Q_PROPERTY(bool IsSupportAboveEighteenBit READ getIsSupportAboveEighteenBit WRITE setIsSupportAboveEighteenBit)
    Q_PROPERTY(bool IsSupportCrispView READ getIsSupportCrispView WRITE setIsSupportCrispView)
    Q_PROPERTY(bool IsSupportRotationAtArbitraryAngles READ getIsSupportRotationAtArbitraryAngles WRITE setIsSupportRotationAtArbitraryAngles)
    Q_PROPERTY(bool IsSupportLowDelay READ getIsSupportLowDelay WRITE setIsSupportLowDelay)
    Q_PROPERTY(bool IsSupportHDR READ getIsSupportHDR WRITE setIsSupportHDR)
    Q_PROPERTY(bool IsSupportImageEnhancement READ getIsSupportImageEnhancement WRITE setIsSupportImageEnhancement)

public:
    // A record made this way reports no capability at all; the flags have to be set one by one, or
    // assigned from another record.
    DeviceScanCardParas();
    // Declared by hand because QObject disables copying, so the compiler could not generate a
    // usable copy constructor for this class.
    DeviceScanCardParas(const DeviceScanCardParas& other);
    // Virtual through QObject, so a parent that deletes its children by base pointer still runs
    // this destructor.
    ~DeviceScanCardParas() override;
    // DeviceScanCardBase::setCardParas and that class's own assignment both end here, so this
    // decides what is carried over when a card type is copied.
    DeviceScanCardParas& operator=(const DeviceScanCardParas& other);

    // The accessors follow one pattern: property IsSupportX, getter getIsSupportX, setter
    // setIsSupportX, field m_isSupportX. The property declarations name the accessors, so renaming
    // one here without its property breaks the build.
    bool getIsSupportSmartModule() const { return m_isSupportSmartModule; }
    // The setters emit no signal and the properties declare none, so code that shows a flag must
    // read it again after a change.
    void setIsSupportSmartModule(bool value) { m_isSupportSmartModule = value; }
    // Temperature, voltage and network status monitoring are three separate flags; setting one
    // leaves the other two as they were.
    bool getIsSupportTemperatureMonitoring() const { return m_isSupportTemperatureMonitoring; }
    void setIsSupportTemperatureMonitoring(bool value) { m_isSupportTemperatureMonitoring = value; }
    bool getIsSupportVoltageMonitoring() const { return m_isSupportVoltageMonitoring; }
    void setIsSupportVoltageMonitoring(bool value) { m_isSupportVoltageMonitoring = value; }
    bool getIsSupportNetworkStatusMonitoring() const { return m_isSupportNetworkStatusMonitoring; }
    void setIsSupportNetworkStatusMonitoring(bool value) { m_isSupportNetworkStatusMonitoring = value; }
    bool getIsSupportPreStorePicture() const { return m_isSupportPreStorePicture; }
    void setIsSupportPreStorePicture(bool value) { m_isSupportPreStorePicture = value; }
    // Kept apart from the program and RCFG backup read-back flags further down: a true here says
    // nothing about those two.
    bool getIsSupportConfigFileReadBack() const { return m_isSupportConfigFileReadBack; }
    void setIsSupportConfigFileReadBack(bool value) { m_isSupportConfigFileReadBack = value; }
    bool getIsSupportLightChromaCorrection() const { return m_isSupportLightChromaCorrection; }
    void setIsSupportLightChromaCorrection(bool value) { m_isSupportLightChromaCorrection = value; }
    // Loop, dual-card and dual-power backup have a flag each. There is no combined flag, so code
    // asking for any kind of backup has to test them separately.
    bool getIsSupportLoopBackup() const { return m_isSupportLoopBackup; }
    void setIsSupportLoopBackup(bool value) { m_isSupportLoopBackup = value; }
    bool getIsSupportDualCardBackup() const { return m_isSupportDualCardBackup; }
    void setIsSupportDualCardBackup(bool value) { m_isSupportDualCardBackup = value; }
    bool getIsSupportDualPowerBackup() const { return m_isSupportDualPowerBackup; }
    void setIsSupportDualPowerBackup(bool value) { m_isSupportDualPowerBackup = value; }
    bool getIsSupportProgramBackupReadBack() const { return m_isSupportProgramBackupReadBack; }
    void setIsSupportProgramBackupReadBack(bool value) { m_isSupportProgramBackupReadBack = value; }
    bool getIsSupportRCFGBackupReadBack() const { return m_isSupportRCFGBackupReadBack; }
    void setIsSupportRCFGBackupReadBack(bool value) { m_isSupportRCFGBackupReadBack = value; }
    bool getIsSupportDoubleBackupOfCorrectionFactor() const { return m_isSupportDoubleBackupOfCorrectionFactor; }
    void setIsSupportDoubleBackupOfCorrectionFactor(bool value) { m_isSupportDoubleBackupOfCorrectionFactor = value; }
    bool getIsSupportFLASHCorrectionFactorOfLampBoard() const { return m_isSupportFLASHCorrectionFactorOfLampBoard; }
    void setIsSupportFLASHCorrectionFactorOfLampBoard(bool value) { m_isSupportFLASHCorrectionFactorOfLampBoard = value; }
    // Does not follow from getIsSupportLightChromaCorrection, nor the other way round; either can
    // be true alone.
    bool getIsSupportAutoCorrection() const { return m_isSupportAutoCorrection; }
    void setIsSupportAutoCorrection(bool value) { m_isSupportAutoCorrection = value; }
    // Separate from getIsSupportRotationAtArbitraryAngles: setting that flag to true leaves this
    // one false, so a caller interested in quarter turns must decide whether to test both.
    bool getIsSupportNinetyDegreeMultipleRotation() const { return m_isSupportNinetyDegreeMultipleRotation; }
    void setIsSupportNinetyDegreeMultipleRotation(bool value) { m_isSupportNinetyDegreeMultipleRotation = value; }
    bool getIsSupportMapping() const { return m_isSupportMapping; }
    void setIsSupportMapping(bool value) { m_isSupportMapping = value; }
    // A yes/no answer that carries no actual bit depth.
    bool getIsSupportAboveEighteenBit() const { return m_isSupportAboveEighteenBit; }
    void setIsSupportAboveEighteenBit(bool value) { m_isSupportAboveEighteenBit = value; }
    bool getIsSupportCrispView() const { return m_isSupportCrispView; }
    void setIsSupportCrispView(bool value) { m_isSupportCrispView = value; }
    bool getIsSupportRotationAtArbitraryAngles() const { return m_isSupportRotationAtArbitraryAngles; }
    void setIsSupportRotationAtArbitraryAngles(bool value) { m_isSupportRotationAtArbitraryAngles = value; }
    bool getIsSupportLowDelay() const { return m_isSupportLowDelay; }
    void setIsSupportLowDelay(bool value) { m_isSupportLowDelay = value; }
    // Property names are case-sensitive: setProperty("IsSupportHDR", true) reaches the setter
    // below, while "isSupportHDR" only adds a dynamic property to the object and leaves the flag
    // unchanged.
    bool getIsSupportHDR() const { return m_isSupportHDR; }
    void setIsSupportHDR(bool value) { m_isSupportHDR = value; }
    bool getIsSupportImageEnhancement() const { return m_isSupportImageEnhancement; }
    void setIsSupportImageEnhancement(bool value) { m_isSupportImageEnhancement = value; }

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    // Empty, since plain flags need no preparation before their properties are written.
    void prepareForDeserializeData() {}

private:
    // The initialisers matter: the constructors do not set the flags themselves, and a bool member
    // without one would hold an indeterminate value.
    bool m_isSupportSmartModule = false;
    bool m_isSupportTemperatureMonitoring = false;
    bool m_isSupportVoltageMonitoring = false;
    bool m_isSupportNetworkStatusMonitoring = false;
    bool m_isSupportPreStorePicture = false;
    bool m_isSupportConfigFileReadBack = false;
    bool m_isSupportLightChromaCorrection = false;
    bool m_isSupportLoopBackup = false;
    bool m_isSupportDualCardBackup = false;
    bool m_isSupportDualPowerBackup = false;
    bool m_isSupportProgramBackupReadBack = false;
    bool m_isSupportRCFGBackupReadBack = false;
    bool m_isSupportDoubleBackupOfCorrectionFactor = false;
    bool m_isSupportFLASHCorrectionFactorOfLampBoard = false;
    bool m_isSupportAutoCorrection = false;
    bool m_isSupportNinetyDegreeMultipleRotation = false;
    bool m_isSupportMapping = false;
    bool m_isSupportAboveEighteenBit = false;
    bool m_isSupportCrispView = false;
    bool m_isSupportRotationAtArbitraryAngles = false;
    bool m_isSupportLowDelay = false;
    bool m_isSupportHDR = false;
    // A new flag needs a property, two accessors, a field with its default and a line in the
    // assignment operator. The compiler does not report the last one if it is forgotten; copies
    // would then show false for that flag.
    bool m_isSupportImageEnhancement = false;
};
