/*
 * Declares a record whose settings are reachable both through typed getters and setters and by
 * name through Qt's property system. Each property is backed by one member. None has a NOTIFY
 * signal, so code that shows a value must read it again after a change.
 */
#pragma once

#include <QObject>
#include <QString>

// The settings of the pre-stored pictures (start-up, no signal, link loss),
// kept in the user configuration as a child of the settings record.
class PrestorePicture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int SolidifyParmTimeBase READ getSolidifyParmTimeBase WRITE setSolidifyParmTimeBase)
    Q_PROPERTY(int SavePicTimeBase READ getSavePicTimeBase WRITE setSavePicTimeBase)
    Q_PROPERTY(QString PicPath READ getPicPath WRITE setPicPath)
    Q_PROPERTY(bool IsOpenPic READ getIsOpenPic WRITE setIsOpenPic)
    Q_PROPERTY(int OpenTime READ getOpenTime WRITE setOpenTime)
    Q_PROPERTY(int PreEffectSet READ getPreEffectSet WRITE setPreEffectSet)
    Q_PROPERTY(int PreScreenSelect READ getPreScreenSelect WRITE setPreScreenSelect)
    Q_PROPERTY(int PreCabinetSelect READ getPreCabinetSelect WRITE setPreCabinetSelect)
    Q_PROPERTY(int OfflineDisplay READ getOfflineDisplay WRITE setOfflineDisplay)
    Q_PROPERTY(int NoDviDisplay READ getNoDviDisplay WRITE setNoDviDisplay)

public:
    // All ten settings of another record.
    void copyFrom(const PrestorePicture& other);

    // A parent passed here deletes the record along with itself; without one the creator has to
    // delete it.
    explicit PrestorePicture(QObject* parent = nullptr);
    ~PrestorePicture() override;

    int getSolidifyParmTimeBase() const { return m_solidifyParmTimeBase; }
    // Like the other integer setters, this takes any int without a range check, so limits are up
    // to the caller.
    void setSolidifyParmTimeBase(int value);
    int getSavePicTimeBase() const { return m_savePicTimeBase; }
    void setSavePicTimeBase(int value);
    // Returns its own QString, which a later setPicPath() does not alter.
    QString getPicPath() const { return m_picPath; }
    void setPicPath(const QString& value);
    bool getIsOpenPic() const { return m_isOpenPic; }
    void setIsOpenPic(bool value);
    int getOpenTime() const { return m_openTime; }
    void setOpenTime(int value);
    int getPreEffectSet() const { return m_preEffectSet; }
    void setPreEffectSet(int value);
    int getPreScreenSelect() const { return m_preScreenSelect; }
    void setPreScreenSelect(int value);
    int getPreCabinetSelect() const { return m_preCabinetSelect; }
    void setPreCabinetSelect(int value);
    int getOfflineDisplay() const { return m_offlineDisplay; }
    void setOfflineDisplay(int value);
    int getNoDviDisplay() const { return m_noDviDisplay; }
    void setNoDviDisplay(int value);

private:
    // These members have no initialisers here, so their defaults come from the constructor's list.
    // A new number or flag left out of that list would start with an indeterminate value. Members
    // are initialised in the order declared here, so keep both orders alike.
    int m_solidifyParmTimeBase;
    int m_savePicTimeBase;
    QString m_picPath;
    bool m_isOpenPic;
    int m_openTime;
    int m_preEffectSet;
    int m_preScreenSelect;
    int m_preCabinetSelect;
    int m_offlineDisplay;
    int m_noDviDisplay;
};
