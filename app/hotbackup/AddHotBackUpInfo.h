#pragma once

#include "BackUpParam.h"
#include "EdgelessDialog.h"

#include <QList>
#include <QString>
#include <QStringList>

class DeviceBaseInfo;
class LabelEx;
class SpinBoxEx;

// The small dialog that adds one row to the hot-backup table: master card
// and port, backup card and port, checked against the port's cards, the
// ports that carry cabinets and the rows already in the table. It stays
// open after each accepted row.
class AddHotBackUpInfo : public TessmateSpace::EdgelessDialog
{
    Q_OBJECT

public:
    AddHotBackUpInfo(const QList<DeviceBaseInfo*>& cards, const QList<BackUpParam>& rows, QWidget* parent = nullptr);
    ~AddHotBackUpInfo() override;

    void setLoadedPortList(const QStringList& keys) { m_loadedPortList = keys; }
    void setCommPortName(const QString& name) { m_commPortName = name; }
    void setBackUpParamList(const QList<BackUpParam>& rows) { m_backUpParamList = rows; }

    SpinBoxEx* masterCardBox() const { return m_MsenderIndexSpinBox; }
    SpinBoxEx* masterPortBox() const { return m_MportIndexSpinBox; }
    SpinBoxEx* backupCardBox() const { return m_SsenderIndexSpinBox; }
    SpinBoxEx* backupPortBox() const { return m_SportIndexSpinBox; }

    void accept() override;

signals:
    void signals_addHotbackUpData(BackUpParam row);

public slots:
    void on_MsenderIndexSpinBoxValueChanged(int value);
    void on_SsenderIndexSpinBoxValueChanged(int value);

private:
    bool checkBackUpParam(BackUpParam& out);
    void followCard(int value, SpinBoxEx* portBox);

    LabelEx* m_MsenderIndexLabel = nullptr;
    SpinBoxEx* m_MsenderIndexSpinBox = nullptr;
    LabelEx* m_MportIndexLabel = nullptr;
    SpinBoxEx* m_MportIndexSpinBox = nullptr;
    LabelEx* m_SsenderIndexLabel = nullptr;
    SpinBoxEx* m_SsenderIndexSpinBox = nullptr;
    LabelEx* m_SportIndexLabel = nullptr;
    SpinBoxEx* m_SportIndexSpinBox = nullptr;
    QList<DeviceBaseInfo*> m_deviceList;
    QList<BackUpParam> m_backUpParamList;
    QStringList m_loadedPortList;
    QString m_commPortName;
};
