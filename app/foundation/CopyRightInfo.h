/*
 * Offers the flag and the five texts as Qt properties, so that they can be filled by name or
 * through the setters. There is no change signal, so a view that already shows a text has to read
 * it again.
 */
#pragma once

#include <QObject>
#include <QString>

// The about-box texts of a customised edition, read from the program folder.
class CopyRightInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool ISCustom READ getISCustom WRITE setISCustom)
    Q_PROPERTY(QString SoftName READ getSoftName WRITE setSoftName)
    Q_PROPERTY(QString Versioin READ getVersioin WRITE setVersioin)
    Q_PROPERTY(QString Company READ getCompany WRITE setCompany)
    Q_PROPERTY(QString CopyRight READ getCopyRight WRITE setCopyRight)
    Q_PROPERTY(QString Url READ getUrl WRITE setUrl)

public:
    explicit CopyRightInfo(QObject* parent = nullptr);
    ~CopyRightInfo() override;

    bool getISCustom() const { return m_iSCustom; }
    void setISCustom(bool value);
    QString getSoftName() const { return m_softName; }
    void setSoftName(const QString& value);
    // The property name is spelled "Versioin", and access by name has to use exactly that
    // spelling.
    QString getVersioin() const { return m_versioin; }
    void setVersioin(const QString& value);
    QString getCompany() const { return m_company; }
    void setCompany(const QString& value);
    QString getCopyRight() const { return m_copyRight; }
    void setCopyRight(const QString& value);
    QString getUrl() const { return m_url; }
    void setUrl(const QString& value);

private:
    // Not initialised here; the constructor's list gives it false.
    bool m_iSCustom;
    QString m_softName;
    QString m_versioin;
    QString m_company;
    QString m_copyRight;
    QString m_url;
};
