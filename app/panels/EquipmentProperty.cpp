#include "EquipmentProperty.h"

#include "LabelEx.h"

#include <QEvent>
#include <QLabel>

namespace {

const char kLabelStyle[] = "QLabel{color:rgb(210,210,210);font: SimSun Arial;}";

} // namespace

EquipmentProperty::EquipmentProperty(QWidget* parent)
    : QFrame(parent)
{
    setStyleSheet(QStringLiteral("color:rgb(210,210,210);font: SimSun Arial;"));

    m_deviceInfo = new QFrame(this);
    m_deviceInfo->setFixedHeight(180);
    m_modelCaption = infoLabel(16, 24, 100, tr("型号"));
    m_modelValue = infoLabel(116, 24, 200, QStringLiteral("None"));
    m_portCaption = infoLabel(16, 58, 100, tr("端口号"));
    m_portValue = infoLabel(116, 58, 200, QStringLiteral("None"));
    m_netPortCaption = infoLabel(16, 92, 100, tr("网口数"));
    m_netPortValue = infoLabel(116, 92, 200, QStringLiteral("None"));
    m_firmwareCaption = infoLabel(16, 126, 100, tr("固件"));
    m_firmwareValue = infoLabel(116, 126, 200, QStringLiteral("None"));
    for (QLabel* label : {m_modelCaption, m_modelValue, m_portCaption, m_portValue, m_netPortCaption,
                          m_netPortValue, m_firmwareCaption, m_firmwareValue})
        label->hide();
    m_infoSeparator = new QLabel(m_deviceInfo);
    m_infoSeparator->setGeometry(16, 179, 302, 1);
    m_infoSeparator->setStyleSheet(QStringLiteral("background-color:rgb(112,112,112);font: SimSun Arial;"));

    m_mapping = new QFrame(this);
    m_mapping->setFixedHeight(120);
    m_mappingCaption = new LabelEx(m_mapping);
    m_mappingCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_mappingCaption->setGeometry(0, 24, 60, 20);
    m_mappingCaption->setText(tr("映射"));
    m_xMark = mappingLabel(80, 24, 100, QStringLiteral("X"));
    m_xValue = mappingLabel(100, 24, 60, QStringLiteral("0"));
    m_yMark = mappingLabel(160, 24, 100, QStringLiteral("Y"));
    m_yValue = mappingLabel(180, 24, 60, QStringLiteral("0"));
    m_resolutionCaption = new LabelEx(m_mapping);
    m_resolutionCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_resolutionCaption->setGeometry(0, 50, 60, 20);
    m_resolutionCaption->setText(tr("分辨率"));
    m_wMark = mappingLabel(80, 50, 100, QStringLiteral("W"));
    m_widthValue = mappingLabel(100, 50, 100, QStringLiteral("1920"));
    m_hMark = mappingLabel(160, 50, 100, QStringLiteral("H"));
    m_heightValue = mappingLabel(180, 50, 100, QStringLiteral("1080"));

    // The click is handled by the filter; the link's target "高级/" is no
    // address, so it is not handed to the desktop.
    m_advancedLink = new QLabel(m_mapping);
    m_advancedLink->setAlignment(Qt::AlignRight);
    m_advancedLink->setOpenExternalLinks(false);
    m_advancedLink->setTextInteractionFlags(Qt::NoTextInteraction);
    m_advancedLink->setCursor(Qt::PointingHandCursor);
    m_advancedLink->installEventFilter(this);
    m_advancedLink->setGeometry(180, 76, 80, 20);
    m_advancedLink->setText(tr("<a style='color: rgb(210,210,210);font: SimSun Arial;' href=\"高级/\">高级"));

    m_deviceInfo->setStyleSheet(QString::fromLatin1(kLabelStyle));
    m_mapping->setStyleSheet(QString::fromLatin1(kLabelStyle));
}

EquipmentProperty::~EquipmentProperty() = default;

QLabel* EquipmentProperty::infoLabel(int x, int y, int width, const QString& text)
{
    auto* label = new QLabel(m_deviceInfo);
    label->setGeometry(x, y, width, 20);
    label->setText(text);
    return label;
}

QLabel* EquipmentProperty::mappingLabel(int x, int y, int width, const QString& text)
{
    auto* label = new QLabel(m_mapping);
    label->setGeometry(x, y, width, 20);
    label->setText(text);
    return label;
}

void EquipmentProperty::setModelText(const QString& text)
{
    m_modelValue->setText(text);
}

void EquipmentProperty::setPortText(const QString& text)
{
    m_portValue->setText(text);
}

void EquipmentProperty::setNetPortCount(int count)
{
    m_netPortValue->setText(QString::number(count));
}

void EquipmentProperty::setFirmwareText(const QString& text)
{
    m_firmwareValue->setText(text);
}

void EquipmentProperty::setMappingX(int x)
{
    m_xValue->setText(QString::number(x));
}

void EquipmentProperty::setMappingY(int y)
{
    m_yValue->setText(QString::number(y));
}

void EquipmentProperty::setResolutionWidth(int width)
{
    m_widthValue->setText(QString::number(width));
}

void EquipmentProperty::setResolutionHeight(int height)
{
    m_heightValue->setText(QString::number(height));
}

void EquipmentProperty::retranslateUI()
{
    m_modelCaption->setText(tr("型号"));
    m_portCaption->setText(tr("端口号"));
    m_netPortCaption->setText(tr("网口数"));
    m_firmwareCaption->setText(tr("固件"));
    m_mappingCaption->setText(tr("映射"));
    m_resolutionCaption->setText(tr("分辨率"));
    m_advancedLink->setText(tr("<a style='color: rgb(210,210,210);' href=\"高级/\">高级"));
}

bool EquipmentProperty::eventFilter(QObject* watched, QEvent* event)
{
    Q_UNUSED(watched)
    if (event->type() == QEvent::MouseButtonPress) {
        m_pressed = true;
    } else if (event->type() == QEvent::MouseButtonRelease && m_pressed) {
        m_pressed = false;
        emit signals_advancedMapping(m_widthValue->text().toInt(), m_heightValue->text().toInt());
    }
    return false;
}
