#include "ScannerCardProtocolVersionInfo.h"

#include "LabelEx.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QVariant>

ScannerCardProtocolVersionInfo::ScannerCardProtocolVersionInfo(QWidget* parent)
    : QFrame(parent)
{
    m_name = new LabelEx(this);
    m_name->setFixedSize(50, 20);
    m_name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_versionCaption = new LabelEx(this);
    m_versionCaption->setFixedSize(50, 20);
    m_versionCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_version = new LabelEx(this);
    m_version->setFixedSize(RemarkWidth, 20);

    auto* first = new QHBoxLayout;
    first->setSpacing(0);
    first->setContentsMargins(0, 0, 0, 0);
    first->addWidget(m_name);
    first->addSpacing(20);
    first->addWidget(m_versionCaption);
    first->addSpacing(10);
    first->addWidget(m_version);
    first->addStretch();

    m_remarkCaption = new LabelEx(this);
    m_remarkCaption->setFixedWidth(50);
    m_remarkCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_remark = new QLabel(this);
    m_remark->setProperty("ProgramVersionValueLabel", true);
    m_remark->setFixedWidth(RemarkWidth);
    m_remark->setWordWrap(true);
    m_remark->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* second = new QHBoxLayout;
    second->setSpacing(0);
    second->setContentsMargins(0, 0, 0, 0);
    second->addSpacing(70);
    second->addWidget(m_remarkCaption, 0, Qt::AlignTop);
    second->addSpacing(10);
    second->addWidget(m_remark);
    second->addStretch();

    auto* lines = new QVBoxLayout(this);
    lines->setSpacing(10);
    lines->setContentsMargins(40, 0, 0, 0);
    lines->addLayout(first);
    lines->addLayout(second);
    lines->addStretch();

    retranslateUI();
}

void ScannerCardProtocolVersionInfo::setProgramName(const QString& name)
{
    m_name->setText(name);
}

void ScannerCardProtocolVersionInfo::setVersion(const QString& version)
{
    m_version->setText(version);
}

void ScannerCardProtocolVersionInfo::setRemark(const QString& remark)
{
    m_remark->setText(remark);
}

QString ScannerCardProtocolVersionInfo::programName() const
{
    return m_name->text();
}

QString ScannerCardProtocolVersionInfo::version() const
{
    return m_version->text();
}

QString ScannerCardProtocolVersionInfo::remark() const
{
    return m_remark->text();
}

void ScannerCardProtocolVersionInfo::retranslateUI()
{
    m_versionCaption->setText(tr("版本"));
    m_remarkCaption->setText(tr("备注"));
}
