#pragma once

#include "ToolDialogFrame.h"

#include <QMap>
#include <QWidget>

class ComboBoxEx;
class DeviceCapability;
class QFrame;
class QLabel;
class QScrollArea;
class RadioButtonEx;

namespace krelay {

class DeviceSendCardParas;
class MirrorFlipParas;
class systemParas;

// One choice for every Ethernet output port.
class KRELAY_EXPORT MirrorAllPort : public QWidget
{
    Q_OBJECT

public:
    explicit MirrorAllPort(QWidget* parent = nullptr);
    void setDeviceParas(MirrorFlipParas* mirror, DeviceCapability* capability);
    // Stores the choice into the record (the device's, or the adapter's
    // current device's when nothing is sent at once); whether it applies.
    void applyMirror(DeviceSendCardParas* paras);
    void retranslateUi();
    ComboBoxEx* comboBox() const { return m_pCombo; }

private:
    void fillMap();

    QLabel* m_pLabel = nullptr;
    ComboBoxEx* m_pCombo = nullptr;
    QMap<int, QString> m_mapChoice;
    MirrorFlipParas* m_pMirror = nullptr;
    DeviceCapability* m_pCapability = nullptr;
};

// One choice per port, for the ports the record holds.
class KRELAY_EXPORT MirrorCustomPort : public QWidget
{
    Q_OBJECT

public:
    explicit MirrorCustomPort(QWidget* parent = nullptr);
    void setDeviceParas(MirrorFlipParas* mirror, DeviceCapability* capability);
    void updateFromParas();
    void applyMirror(DeviceSendCardParas* paras);
    void retranslateUi();
    int rowsInUse() const { return m_iRowsInUse; }
    ComboBoxEx* rowComboBox(int port) const; // port from 1
    QFrame* rowsFrame() const { return m_pFrame; }

private:
    struct Row
    {
        QLabel* label = nullptr;
        ComboBoxEx* combo = nullptr;
    };
    QStringList choiceList() const;
    static int lineHeightOf(const Row& row);

    QList<Row> m_rows;
    QFrame* m_pFrame = nullptr;
    MirrorFlipParas* m_pMirror = nullptr;
    DeviceCapability* m_pCapability = nullptr;
    int m_iRowsInUse = 0;
};

// Mirror and flip of the output ports, for all at once or port by port.
class KRELAY_EXPORT BrowseMirrorFlipWidget : public ToolDialogFrame
{
    Q_OBJECT

public:
    explicit BrowseMirrorFlipWidget(QWidget* parent = nullptr);
    ~BrowseMirrorFlipWidget() override;

    void retranslateUi();
    void setDeviceParas(DeviceCapability* capability, DeviceSendCardParas* paras);

    MirrorAllPort* allPortWidget() const { return m_pAllPort; }
    MirrorCustomPort* customPortWidget() const { return m_pCustomPort; }
    RadioButtonEx* allRadio() const { return m_pAllRadio; }
    RadioButtonEx* customRadio() const { return m_pCustomRadio; }

public slots:
    void slot_confirmBtn();
    void slot_allFlipBtn();
    void slot_customFlipBtn();

private:
    DeviceSendCardParas* targetParas() const;

    QFrame* m_pRadioFrame = nullptr;
    RadioButtonEx* m_pAllRadio = nullptr;
    RadioButtonEx* m_pCustomRadio = nullptr;
    MirrorAllPort* m_pAllPort = nullptr;
    MirrorCustomPort* m_pCustomPort = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    DeviceCapability* m_pCapability = nullptr;
    DeviceSendCardParas* m_pParas = nullptr;
    PushButtonEx* m_pConfirmButton = nullptr;
    PushButtonEx* m_pCancelButton = nullptr;
    // The design's width, which a language with long choices widens.
    int m_iBaseWidth = 0;
};

} // namespace krelay
