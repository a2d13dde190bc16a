#pragma once

#include <QFrame>
#include <QString>

class LabelEx;
class QLabel;

// The property pane of one sending device: a device information section
// (model, port, net ports, firmware; the values are kept in hidden labels)
// and a mapping section (X, Y, resolution W and H, and a link "advanced"
// that reports the shown resolution). It only shows what its owner sets; the
// owner places both sections in its own layout.
class EquipmentProperty : public QFrame
{
    Q_OBJECT

public:
    explicit EquipmentProperty(QWidget* parent = nullptr);
    ~EquipmentProperty() override;

    QFrame* getDeviceInfoWidget() const { return m_deviceInfo; }
    QFrame* getMappingWidget() const { return m_mapping; }
    void setModelText(const QString& text);
    void setPortText(const QString& text);
    void setNetPortCount(int count);
    void setFirmwareText(const QString& text);
    void setMappingX(int x);
    void setMappingY(int y);
    void setResolutionWidth(int width);
    void setResolutionHeight(int height);
    void retranslateUI();

    bool eventFilter(QObject* watched, QEvent* event) override;

    QLabel* advancedLink() const { return m_advancedLink; }
    QLabel* modelValue() const { return m_modelValue; }
    QLabel* widthValue() const { return m_widthValue; }
    QLabel* heightValue() const { return m_heightValue; }

signals:
    void signals_advancedMapping(int width, int height);

private:
    QLabel* infoLabel(int x, int y, int width, const QString& text);
    QLabel* mappingLabel(int x, int y, int width, const QString& text);

    QFrame* m_deviceInfo = nullptr;
    QFrame* m_mapping = nullptr;
    QLabel* m_modelCaption = nullptr;
    QLabel* m_modelValue = nullptr;
    QLabel* m_portCaption = nullptr;
    QLabel* m_portValue = nullptr;
    QLabel* m_netPortCaption = nullptr;
    QLabel* m_netPortValue = nullptr;
    QLabel* m_firmwareCaption = nullptr;
    QLabel* m_firmwareValue = nullptr;
    QLabel* m_infoSeparator = nullptr;
    LabelEx* m_mappingCaption = nullptr;
    QLabel* m_xMark = nullptr;
    QLabel* m_xValue = nullptr;
    QLabel* m_yMark = nullptr;
    QLabel* m_yValue = nullptr;
    LabelEx* m_resolutionCaption = nullptr;
    QLabel* m_wMark = nullptr;
    QLabel* m_widthValue = nullptr;
    QLabel* m_hMark = nullptr;
    QLabel* m_heightValue = nullptr;
    QLabel* m_advancedLink = nullptr;
    bool m_pressed = false;
};
