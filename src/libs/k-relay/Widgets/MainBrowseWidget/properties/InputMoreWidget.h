#pragma once

#include "k-relay_export.h"

#include <QFrame>
#include <QPointer>

class QLabel;
class RadioButtonEx;
class SpinBoxEx;

namespace krelay {

class InputSourceEDIDParam;

// The timing rows of a custom resolution: front porch, blanking and sync of
// both axes and both sync polarities, each box limited to what its field of
// the EDID's detailed timing carries. Offline an edit goes into the shown
// timing record; online the values wait for commitToRecord, which marks the
// blankings as the operator's so that the write sends them.
class KRELAY_EXPORT InputMoreWidget : public QFrame
{
    Q_OBJECT

public:
    enum Field { HFrontPorch = 0, HBlank, HSync, VFrontPorch, VBlank, VSync, FieldCount };

    explicit InputMoreWidget(QWidget* parent = nullptr);

    void setRecord(InputSourceEDIDParam* record);
    InputSourceEDIDParam* record() const { return m_pRecord; }
    // Shows the record's values; writes nothing.
    void showRecord();
    // Puts the shown values into the record (online apply).
    void commitToRecord();
    void updateLanguage();

    SpinBoxEx* spinBox(Field field) const { return m_spins[field]; }
    RadioButtonEx* polarity(bool horizontal, bool positive) const;

private:
    void storeOffline(Field field, int value);
    void storePolarity(bool horizontal);

    QPointer<InputSourceEDIDParam> m_pRecord;
    QLabel* m_labels[FieldCount] = {};
    SpinBoxEx* m_spins[FieldCount] = {};
    QLabel* m_pHPolarityLabel = nullptr;
    QLabel* m_pVPolarityLabel = nullptr;
    RadioButtonEx* m_pHPositive = nullptr;
    RadioButtonEx* m_pHNegative = nullptr;
    RadioButtonEx* m_pVPositive = nullptr;
    RadioButtonEx* m_pVNegative = nullptr;
};

} // namespace krelay
