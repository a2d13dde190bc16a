#pragma once

#include "k-relay_export.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QRect>
#include <QStringList>

class ComboBoxEx;
class DeviceCapability;
class LabelEx;
class PushButtonEx;
class QComboBox;
class QFrame;
class QLabel;
class QToolButton;
class SpinBoxEx;
class VideoSourceInput;

namespace krelay {

class InputSourceParam;
class infoParas;
class inputParas;

// How a source built from several inputs is spliced: the arrangement of its
// parts (index 0..6: "2x2", "4x1", "1x4", "2x1", "1x2", "1x3", "3x1") and
// each part's size. Online accepting writes the arrangement, the total size
// and the part rectangles into the source's record (a mosaic marker 0xA8 is
// kept); offline it only remembers the index (3, "2x1", until the first
// accept). It sends nothing itself.
class KRELAY_EXPORT ConfigurationSettingDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int DefaultArrangement = 3;
    static constexpr int ArrangementCount = 7;
    static constexpr int MosaicSplices = 0xA8;

    explicit ConfigurationSettingDialog(QWidget* parent = nullptr);
    ~ConfigurationSettingDialog() override;

    void setInputSourceParas(inputParas* input, int sourceKey, DeviceCapability* capability, infoParas* info);
    void setParams(inputParas* input, int sourceKey, DeviceCapability* capability, infoParas* info)
    {
        setInputSourceParas(input, sourceKey, capability, info);
    }
    int getConfigurationIndex() const { return m_iResultIndex; }
    int getArrangement() const { return m_iResultIndex; }
    void retranslateUi();
    void updateLanguage() { retranslateUi(); }

    ComboBoxEx* layoutBox() const { return m_pLayoutBox; }
    QComboBox* sourceBox() const { return m_pSourceBox; }
    SpinBoxEx* widthBox() const { return m_pWidthBox; }
    SpinBoxEx* heightBox() const { return m_pHeightBox; }
    QList<QRect> currentRects() const { return m_currentRects; }
    int configurationIndex() const { return m_iConfigurationIndex; }

public slots:
    void accept() override;
    void slot_configurationIndexChanged(int index);
    void slot_sourceCurrentIndexChanged(int index);
    void slot_widthValueChanged(int value);
    void slot_heightValueChanged(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void initConfigurationMap();
    void updateComboBoxes();
    void loadSourceParam();
    void setDefaultValues();
    void showPart(int index);
    int indexOfShownCaption() const;
    int partCount() const;
    int widthStep() const;

    QMap<int, QStringList> m_configurationMap;
    // Box row -> arrangement index of the rows the layout box offers.
    QList<int> m_offered;
    QMap<int, VideoSourceInput> m_sources;
    int m_iSourceKey = 255;
    QPointer<inputParas> m_pInput;
    DeviceCapability* m_pCapability = nullptr;
    QPointer<infoParas> m_pInfo;
    QPointer<InputSourceParam> m_pRecord;
    QMap<int, QList<QRect>> m_rectMap;
    QList<QRect> m_currentRects;
    int m_iConfigurationIndex = 255;
    int m_iSourceIndex = 0;
    int m_iResultIndex = DefaultArrangement;
    bool m_bDragging = false;
    QPoint m_dragOffset;

    QFrame* m_pTitleBar = nullptr;
    QLabel* m_pTitle = nullptr;
    QToolButton* m_pClose = nullptr;
    LabelEx* m_pLayoutCaption = nullptr;
    LabelEx* m_pSourceCaption = nullptr;
    LabelEx* m_pWidthCaption = nullptr;
    LabelEx* m_pHeightCaption = nullptr;
    ComboBoxEx* m_pLayoutBox = nullptr;
    QComboBox* m_pSourceBox = nullptr;
    SpinBoxEx* m_pWidthBox = nullptr;
    SpinBoxEx* m_pHeightBox = nullptr;
    PushButtonEx* m_pOk = nullptr;
    PushButtonEx* m_pCancel = nullptr;
};

} // namespace krelay
