#pragma once

#include "k-relay_export.h"

#include <QFrame>
#include <QPointer>

class PushButtonEx;
class QLabel;
class RadioButtonEx;
class SpinBoxEx;

namespace krelay {

class MosaicParas;

// The division of a large screen between processors: equal (rows, columns
// and the area number this device loads) or unequal (the area's size and
// start). The two pairs of totals always agree; the ranges keep an area at
// least 128 x 64, inside the total. Online "应用" sends the division;
// offline each choice and each finished entry is stored in the current
// aggregate, which the next send writes to the device.
class KRELAY_EXPORT SpliceShowWidget : public QFrame
{
    Q_OBJECT

public:
    enum Spin { EqualWidth, EqualHeight, Rows, Columns, AreaNumber, UnequalWidth, UnequalHeight, AreaWidth, AreaHeight,
                StartX, StartY, SpinCount };

    explicit SpliceShowWidget(QWidget* parent = nullptr);

    void setMosaicParas(MosaicParas* record);
    // Without equal division in the description the radios are hidden and
    // the equal editor's values cannot be entered.
    void setAverageMosaic(bool supported);
    void refresh();
    void updateLanguage();
    void updateApplyButtonVisible();
    // Offline, splicing switched on: the division on screen goes to the aggregate.
    void storeOfflineDivision();

    SpinBoxEx* spinBox(Spin spin) const { return m_spins[spin]; }
    RadioButtonEx* equalRadio() const { return m_pEqualRadio; }
    RadioButtonEx* unequalRadio() const { return m_pUnequalRadio; }
    PushButtonEx* applyButton() const { return m_pApplyBtn; }

signals:
    void signals_radioBtnVisible();

public slots:
    void slot_divideEquallyRadioClicked();
    void slot_unDivideEquallyRadioClicked();
    void slot_applyBtnClicked();

private:
    void coupleRanges(Spin spin, int value);
    void storeOfflineEntry(Spin spin);
    static MosaicParas* offlineRecord();
    void writeTo(MosaicParas* record, bool equal) const;

    QPointer<MosaicParas> m_pMosaicParas;
    RadioButtonEx* m_pEqualRadio = nullptr;
    RadioButtonEx* m_pUnequalRadio = nullptr;
    QFrame* m_pEqualFrame = nullptr;
    QFrame* m_pUnequalFrame = nullptr;
    QLabel* m_labels[SpinCount] = {};
    SpinBoxEx* m_spins[SpinCount] = {};
    PushButtonEx* m_pApplyBtn = nullptr;
};

} // namespace krelay
