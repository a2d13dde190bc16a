/*
 * Shows a program's name, version and remark in a grid whose captions can be translated. The
 * constructor builds the grid and fills in the captions; the setters write straight into the
 * labels and the getters read them back, so the labels are the sole store of the three texts.
 */
#include "ScannerCardProtocolVersionInfo.h"

#include "LabelEx.h"

#include <QGridLayout>
#include <QLabel>
#include <QVariant>

ScannerCardProtocolVersionInfo::ScannerCardProtocolVersionInfo(QWidget* parent)
    : QFrame(parent)
{
    m_name = new LabelEx(this);
    m_name->setFixedSize(50, 20);
    m_name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The captions take their texts' width, at least the design's, in one
    // column: the version and the remark start alike in every language.
    m_versionCaption = new LabelEx(this);
    m_versionCaption->setMinimumWidth(50);
    m_versionCaption->setFixedHeight(20);
    m_versionCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_version = new LabelEx(this);
    m_version->setFixedSize(RemarkWidth, 20);

    m_remarkCaption = new LabelEx(this);
    m_remarkCaption->setMinimumWidth(50);
    m_remarkCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_remark = new QLabel(this);
    // A dynamic property, which a style sheet can use to select this label.
    m_remark->setProperty("ProgramVersionValueLabel", true);
    m_remark->setFixedWidth(RemarkWidth);
    // With the width fixed, a long remark wraps and grows downwards.
    m_remark->setWordWrap(true);
    m_remark->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* lines = new QGridLayout(this);
    lines->setHorizontalSpacing(0);
    lines->setVerticalSpacing(10);
    lines->setContentsMargins(40, 0, 0, 0);
    lines->addWidget(m_name, 0, 0);
    // Columns 1 and 3 are empty gaps. With captions at their minimum the columns need 40 + 50 + 20
    // + 50 + 10 + 110 = 280 pixels.
    lines->setColumnMinimumWidth(1, 20);
    lines->addWidget(m_versionCaption, 0, 2);
    lines->setColumnMinimumWidth(3, 10);
    lines->addWidget(m_version, 0, 4);
    // Keeps the caption level with the first line of a wrapped remark.
    lines->addWidget(m_remarkCaption, 1, 2, Qt::AlignTop);
    lines->addWidget(m_remark, 1, 4);
    // The empty column 5 and row 2 take all surplus space, which holds the texts at the top left.
    lines->setColumnStretch(5, 1);
    lines->setRowStretch(2, 1);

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

// Touches the captions alone; the name, version and remark stay as they were set.
void ScannerCardProtocolVersionInfo::retranslateUI()
{
    m_versionCaption->setText(tr("版本"));
    m_remarkCaption->setText(tr("备注"));
}
