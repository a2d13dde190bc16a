/*
 * Builds one program entry in two rows, name and version above, remark below, and fills it from
 * strings that a caller passes in. setEntry runs the three single setters in turn; the getters
 * read back what the labels show, so no separate copy of the values exists to keep in step. The
 * captions alone depend on the language and are written by retranslateUi.
 */
#include "PropertyPriviewProtocolVersion.h"

#include "LabelEx.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace krelay {

PropertyPriviewProtocolVersion::PropertyPriviewProtocolVersion(QWidget* parent) : QFrame(parent)
{
    m_pName = new LabelEx(this);
    m_pName->setFixedWidth(80);
    m_pVersionCaption = new LabelEx(this);
    m_pVersionCaption->setFixedWidth(60);
    m_pRemarkCaption = new LabelEx(this);
    m_pRemarkCaption->setFixedWidth(60);
    for (LabelEx* l : {m_pName, m_pVersionCaption, m_pRemarkCaption})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pVersion = new QLabel(this);
    m_pRemark = new QLabel(this);
    // Names, versions and remarks come from the device.
    for (QLabel* l : {static_cast<QLabel*>(m_pName), m_pVersion, m_pRemark})
        l->setTextFormat(Qt::PlainText);

    auto* first = new QHBoxLayout;
    first->setSpacing(0);
    first->setContentsMargins(0, 0, 0, 0);
    first->addWidget(m_pName);
    first->addSpacing(10);
    first->addWidget(m_pVersionCaption);
    first->addSpacing(10);
    first->addWidget(m_pVersion);
    first->addStretch();
    auto* second = new QHBoxLayout;
    second->setSpacing(0);
    // 90 is the name's width of 80 plus the gap of 10, so the remark caption starts right under
    // the version caption. Change the three together.
    second->setContentsMargins(90, 0, 0, 0);
    second->addWidget(m_pRemarkCaption, 0, Qt::AlignTop);
    second->addSpacing(10);
    second->addWidget(m_pRemark);
    second->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(first);
    layout->addLayout(second);
    layout->addStretch();
    retranslateUi();
}

PropertyPriviewProtocolVersion::~PropertyPriviewProtocolVersion() = default;

void PropertyPriviewProtocolVersion::setProgramName(const QString& name)
{
    m_pName->setText(name);
}

void PropertyPriviewProtocolVersion::setVersion(const QString& version)
{
    // Untranslated, "2.1" shows as "V2.1"; an empty version still shows the "V".
    m_pVersion->setText(tr("V%1").arg(version));
}

void PropertyPriviewProtocolVersion::setRemark(const QString& remark)
{
    m_pRemark->setText(remark);
    // Fixed width plus word wrap lets a long remark grow downwards instead of widening the entry.
    m_pRemark->setFixedWidth(RemarkWidth);
    m_pRemark->setWordWrap(true);
    m_pRemark->setAlignment(Qt::AlignTop | Qt::AlignLeft);
}

void PropertyPriviewProtocolVersion::setEntry(const QString& name, const QString& version, const QString& remark)
{
    setProgramName(name);
    setVersion(version);
    // QString::replace edits in place, hence the copy: "a_b" is shown as "a b". A direct call of
    // setRemark keeps its underscores.
    QString shown = remark;
    setRemark(shown.replace(QLatin1Char('_'), QLatin1Char(' ')));
}

QString PropertyPriviewProtocolVersion::programNameText() const { return m_pName->text(); }
// Returns the text on screen, prefix included: "V2.1", not "2.1".
QString PropertyPriviewProtocolVersion::versionText() const { return m_pVersion->text(); }
QString PropertyPriviewProtocolVersion::remarkText() const { return m_pRemark->text(); }

void PropertyPriviewProtocolVersion::retranslateUi()
{
    m_pVersionCaption->setText(tr("版本"));
    m_pRemarkCaption->setText(tr("备注"));
}

} // namespace krelay
