#pragma once

#include "k-relay_export.h"

#include <QFrame>
#include <QPointer>
#include <QStringList>

class QComboBox;
class QLabel;

namespace krelay {

class InputSourceEDIDParam;

// The preset half of the resolution choice: the model's resolutions ("W*H")
// and refresh rates. Refilling the lists writes nothing; offline an
// operator's choice of resolution goes into the shown timing record.
class KRELAY_EXPORT PreinstallWidget : public QFrame
{
    Q_OBJECT

public:
    explicit PreinstallWidget(QWidget* parent = nullptr);

    void setRecord(InputSourceEDIDParam* record) { m_pRecord = record; }
    // Refills the list (without "1366*768") and selects the given text when present.
    void setResolutionList(const QStringList& resolutions, const QString& select);
    void setRefreshRateList(const QStringList& rates);
    // Selects the rate without relaying it; stores its value (0 when none).
    void setRefreshRate(const QString& text);
    double refreshRate() const { return m_dRefreshRate; }
    QString currentResolution() const;
    QStringList resolutions() const;
    // Online apply: the selected resolution and rate into the record.
    void applyToParams(InputSourceEDIDParam* record) const;
    void updateLanguage();

    QComboBox* resolutionBox() const { return m_pResolutionBox; }
    QComboBox* rateBox() const { return m_pRateBox; }

signals:
    void sigResolutionChanged(const QString& text);
    void sigRefreshRateChanged(const QString& text);

private:
    void onResolutionChosen(int index);
    void onRateChosen(int index);

    QPointer<InputSourceEDIDParam> m_pRecord;
    QLabel* m_pResolutionLabel = nullptr;
    QLabel* m_pRateLabel = nullptr;
    QComboBox* m_pResolutionBox = nullptr;
    QComboBox* m_pRateBox = nullptr;
    double m_dRefreshRate = 60.0;
};

} // namespace krelay
