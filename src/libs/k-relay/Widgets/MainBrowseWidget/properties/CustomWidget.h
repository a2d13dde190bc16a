#pragma once

#include "k-relay_export.h"

#include <QFrame>
#include <QPointer>

class QComboBox;
class QLabel;
class QToolButton;
class SpinBoxEx;

namespace krelay {

class InputMoreWidget;
class InputSourceEDIDParam;

// The custom resolution editor: width and height within the pixel-clock
// maxima of the source at the chosen rate (the width a multiple of the
// model's width step), the rate, the sub-input of a split source and the
// timing rows.
class KRELAY_EXPORT CustomWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CustomWidget(QWidget* parent = nullptr);

    // Source code, width step and blanking of the model; recomputes the maxima.
    void setSource(int source, int widthStep, int hBlank, int vBlank);
    void setRecord(InputSourceEDIDParam* record);
    // Loads W, H and rate from the record, ranges widened first so nothing clamps.
    void showTiming();
    // The rate list; a rate whose clock does not fit is refused and the last
    // accepted one comes back.
    void setRefreshRateList(const QStringList& rates, const QString& select);
    // Sub-inputs of a split source ("DVI-1".."DVI-n"), none for a single one.
    void setSubInputs(const QStringList& names, int firstCode);
    int currentSubInputCode() const;
    // Online apply: W, H, the rate (59.94 kept) and the timing rows into the record.
    void applyToParams(InputSourceEDIDParam* record);
    void setTimingRowsOpen(bool open);
    bool timingRowsOpen() const;
    // The arrangement index the input pane's arrangement dialog chose (3 until then).
    void setArrangement(int arrangement) { m_iArrangement = arrangement; }
    int getArrangement() const { return m_iArrangement; }
    // Fixes the editor's height to what its shown rows need.
    void updateHeight();
    int getHeight() const { return height(); }
    void updateLanguage();

    SpinBoxEx* widthBox() const { return m_pWidth; }
    SpinBoxEx* heightBox() const { return m_pHeight; }
    QComboBox* rateBox() const { return m_pRateBox; }
    QComboBox* subInputBox() const { return m_pSubInputBox; }
    InputMoreWidget* timingRows() const { return m_pMore; }
    QString acceptedRate() const { return m_strAcceptedRate; }

signals:
    void sigRefreshRateChanged(const QString& text);
    // The timing rows were opened or closed: the editor's height changed.
    void siganls_moreBtnClicked();

private:
    void updateSizeLimits(bool widthChanged);
    void onWidthFinished();
    void onHeightFinished();
    void onRateChosen(int index);
    void storeOffline();

    QPointer<InputSourceEDIDParam> m_pRecord;
    int m_iSource = 16;
    int m_iWidthStep = 1;
    int m_iHBlank = 100;
    int m_iVBlank = 40;
    int m_iFirstSubCode = 0;
    int m_iArrangement = 3;
    QString m_strAcceptedRate = QStringLiteral("60");
    QLabel* m_pWidthLabel = nullptr;
    QLabel* m_pHeightLabel = nullptr;
    QLabel* m_pRateLabel = nullptr;
    QLabel* m_pSubInputLabel = nullptr;
    SpinBoxEx* m_pWidth = nullptr;
    SpinBoxEx* m_pHeight = nullptr;
    QComboBox* m_pRateBox = nullptr;
    QComboBox* m_pSubInputBox = nullptr;
    QToolButton* m_pMoreBtn = nullptr;
    InputMoreWidget* m_pMore = nullptr;
};

} // namespace krelay
