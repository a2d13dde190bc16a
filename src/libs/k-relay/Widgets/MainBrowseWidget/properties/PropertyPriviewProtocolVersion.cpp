#include "PropertyPriviewProtocolVersion.h"

#include <QGridLayout>
#include <QLabel>

PropertyPriviewProtocolVersion::PropertyPriviewProtocolVersion(QWidget* parent) : QFrame(parent)
{
    setFixedHeight(EntryHeight);
    m_pTitle = new QLabel(this);
    m_pVersionCaption = new QLabel(this);
    m_pVersion = new QLabel(this);
    m_pRemarkCaption = new QLabel(this);
    m_pRemark = new QLabel(this);
    for (QLabel* l : {m_pVersionCaption, m_pRemarkCaption}) {
        l->setFixedWidth(100);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 5, 0, 5);
    grid->setHorizontalSpacing(20);
    grid->addWidget(m_pTitle, 0, 0, 1, 2);
    grid->addWidget(m_pVersionCaption, 1, 0);
    grid->addWidget(m_pVersion, 1, 1);
    grid->addWidget(m_pRemarkCaption, 2, 0);
    grid->addWidget(m_pRemark, 2, 1);
    grid->setColumnStretch(1, 1);
    updateLanguage();
}

void PropertyPriviewProtocolVersion::setEntry(const QString& title, const QString& version, const QString& remark)
{
    m_pTitle->setText(title);
    m_pVersion->setText(version);
    QString shown = remark;
    m_pRemark->setText(shown.replace(QLatin1Char('_'), QLatin1Char(' ')));
}

QString PropertyPriviewProtocolVersion::remarkText() const
{
    return m_pRemark->text();
}

void PropertyPriviewProtocolVersion::updateLanguage()
{
    m_pVersionCaption->setText(tr("版本"));
    m_pRemarkCaption->setText(tr("备注"));
}
