#include "ControllorProtocolFrame.h"

#include "CheckBoxEx.h"
#include "SpinBoxEx.h"
#include "StyleHelper.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>

ControllorProtocolFrame::ControllorProtocolFrame(QWidget* parent)
    : QFrame(parent)
{
    m_styleSheet = StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css"));
    m_enableBox = new CheckBoxEx(this);
    m_enableBox->setGeometry(12, 16, 150, 21);
    m_enableBox->setText(tr("启用控制"));
    m_enableBox->setObjectName(QStringLiteral("SecDifferSpaceCheckBox"));
    m_enableBox->setStyleSheet(m_styleSheet);
    m_protocolCaption = new QLabel(this);
    m_protocolCaption->setGeometry(12, 60, 64, 20);
    m_protocolCaption->setText(tr("协议"));
    m_protocolCaption->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font: SimSun Arial;"));
    m_protocolBox = new QComboBox(this);
    m_protocolBox->setGeometry(76, 52, 107, 30);
    m_protocolBox->setView(new QListView(m_protocolBox));
    m_protocolBox->setStyleSheet(m_styleSheet);
    // In line with the protocol caption and beside the spin box: the box the
    // text was once given (24 wide, 60 high) holds none of its characters.
    m_startAddressCaption = new QLabel(this);
    m_startAddressCaption->setGeometry(12, 100, 64, 20);
    m_startAddressCaption->setText(tr("起始地址"));
    m_startAddressCaption->setStyleSheet(QStringLiteral("color:rgb(210,210,210);font: SimSun Arial;"));
    m_startAddressBox = new SpinBoxEx(this);
    m_startAddressBox->setGeometry(76, 100, 60, 20);
}

ControllorProtocolFrame::~ControllorProtocolFrame() = default;

void ControllorProtocolFrame::retranslateUI()
{
    m_enableBox->setText(tr("启用控制"));
    m_protocolCaption->setText(tr("协议"));
    m_startAddressCaption->setText(tr("起始地址"));
}
