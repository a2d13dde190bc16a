/*
 * Pairs a source name that cannot be typed into with a drop-down for the source that backs it up.
 * setComboBoxItems fills the list and connects the relay, so choices are reported from the first
 * call on.
 */
#include "InputSourceOnceWidget.h"

#include "KRelayPanelSupport.h"

#include "LineEditEx.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QListView>
#include <QScrollBar>
#include <QSignalBlocker>

namespace krelay {

InputSourceOnceWidget::InputSourceOnceWidget(QWidget* parent) : QWidget(parent)
{
    const QString& style = KRelayPanelSupport::globalStyle();
    m_pLineEdit = new LineEditEx(this);
    m_pLineEdit->setFixedSize(245, 40);
    // Without focus the field takes no keyboard input, while setLineEditText can still change it.
    m_pLineEdit->setFocusPolicy(Qt::NoFocus);
    m_pLineEdit->setStyleSheet(style);
    m_pComboBox = new QComboBox(this);
    m_pComboBox->setEditable(false);
    m_pComboBox->setFixedSize(245, 40);
    m_pComboBox->setView(new QListView(m_pComboBox));
    m_pComboBox->setStyleSheet(style);
    if (QScrollBar* bar = m_pComboBox->view()->verticalScrollBar()) {
        bar->setObjectName(QStringLiteral("ComBoboxScrollBar"));
        // Of the global rules only those naming it reach it.
        bar->setStyleSheet(KRelayPanelSupport::globalRulesNaming(bar->objectName()));
    }
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pLineEdit);
    layout->addWidget(m_pComboBox);
    layout->addStretch();
    setStyleSheet(QStringLiteral("font:SimSun Arial;"));
}

InputSourceOnceWidget::~InputSourceOnceWidget() = default;

void InputSourceOnceWidget::setComboBoxItems(const QStringList& items)
{
    {
        // The inner scope ends the blocking before the connection below is made. After a refill
        // the first item is current without any report.
        const QSignalBlocker blocker(m_pComboBox);
        m_pComboBox->clear();
        m_pComboBox->addItems(items);
    }
    // A repeated call would otherwise add a second connection and report each choice twice. Qt can
    // detect the duplicate because the target is a member function and not a lambda.
    connect(m_pComboBox, &QComboBox::currentTextChanged, this, &InputSourceOnceWidget::slot_currentTextChanged,
            Qt::UniqueConnection);
}

void InputSourceOnceWidget::setLineEditText(const QString& text)
{
    m_pLineEdit->setText(text);
}

QString InputSourceOnceWidget::getLineEditText() const
{
    return m_pLineEdit->text();
}

// The match is exact and respects case. Unlike a refill, a selection made here is not blocked, so
// a changed text is relayed like the operator's own choice.
void InputSourceOnceWidget::setComboBoxText(const QString& text)
{
    const QString wanted = text.isEmpty() ? QStringLiteral(" ") : text;
    const int index = m_pComboBox->findText(wanted, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        m_pComboBox->setCurrentIndex(index);
}

QString InputSourceOnceWidget::getComboBoxText() const
{
    return m_pComboBox->currentText();
}

void InputSourceOnceWidget::slot_currentTextChanged(QString text)
{
    emit siganls_currentTextChanged(text);
}

} // namespace krelay
