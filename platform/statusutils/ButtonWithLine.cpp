#include "ButtonWithLine.h"

#include "DeviceModelData.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

ButtonWithLine::ButtonWithLine(QWidget* parent)
    : QWidget(parent)
{
    m_toolButton = new QToolButton(this);
    m_toolButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_lineTextLabel = new QLabel(this);
    m_lineTextLabel->setObjectName(QStringLiteral("ButtonWithLineTextLabel"));
    m_lineTextLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_line = new QWidget(this);
    m_line->setObjectName(QStringLiteral("ButtonWithLineLine"));
    m_line->setFixedHeight(1);
    // The line keeps its own colour whatever sheet the owner sets on the row.
    m_line->setAttribute(Qt::WA_StyledBackground);
    m_line->setStyleSheet(QStringLiteral("background-color: rgb(61,157,246);"));

    // The label sits above the line, the line ends at the middle of the tool
    // button's left edge.
    auto* lineColumn = new QVBoxLayout;
    lineColumn->setSpacing(0);
    lineColumn->setContentsMargins(0, 0, 0, 0);
    lineColumn->addStretch();
    lineColumn->addWidget(m_lineTextLabel);
    lineColumn->addWidget(m_line);
    lineColumn->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(lineColumn, 1);
    layout->addWidget(m_toolButton, 0, Qt::AlignVCenter);

    connect(m_toolButton, &QToolButton::clicked, this, &ButtonWithLine::signal_toolBtnClicked);
}

ButtonWithLine::~ButtonWithLine() = default;

void ButtonWithLine::setStrComName(const QString& comName)
{
    m_comName = comName;
}

void ButtonWithLine::setDeviceModelData(DeviceModelData* device)
{
    if (!device) {
        m_device.reset();
        return;
    }
    if (device == m_device.get())
        return;
    m_device = std::make_unique<DeviceModelData>(*device);
}
