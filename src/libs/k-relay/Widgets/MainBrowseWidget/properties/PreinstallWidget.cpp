/*
 * Offers a resolution and a refresh rate in two combo boxes and turns the choice into values of an
 * EDID record. The lists are filled from outside with signals blocked. A pick by the user is
 * announced by a signal, and offline a picked resolution also goes straight into m_pRecord. The
 * rate is kept as a number in m_dRefreshRate until applyToParams writes it together with the
 * resolution.
 */
#include "PreinstallWidget.h"

#include "InputSourceEDIDParam.h"
#include "KRelayPanelSupport.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QSignalBlocker>

namespace krelay {

namespace {
// "W*H" as two numbers; false for any other text.
bool splitResolution(const QString& text, int* width, int* height)
{
    // "1920*1080" gives two parts, 1920 and 1080. Text without a star, or with two of them, fails
    // and leaves width and height as they were.
    const QStringList parts = text.split(QLatin1Char('*'));
    if (parts.size() != 2)
        return false;
    *width = parts.at(0).toInt();
    *height = parts.at(1).toInt();
    return true;
}
} // namespace

PreinstallWidget::PreinstallWidget(QWidget* parent) : QFrame(parent)
{
    m_pResolutionLabel = new QLabel(this);
    m_pRateLabel = new QLabel(this);
    m_pResolutionBox = new QComboBox(this);
    m_pRateBox = new QComboBox(this);
    for (QComboBox* box : {m_pResolutionBox, m_pRateBox}) {
        box->setView(new QListView(box));
        box->setFixedSize(180, 30);
    }
    for (QLabel* l : {m_pResolutionLabel, m_pRateLabel}) {
        // A caption takes its text's width, at least the design's.
        l->setMinimumWidth(90);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(15);
    grid->setVerticalSpacing(15);
    grid->addWidget(m_pResolutionLabel, 0, 0);
    grid->addWidget(m_pResolutionBox, 0, 1);
    grid->addWidget(m_pRateLabel, 1, 0);
    grid->addWidget(m_pRateBox, 1, 1);
    grid->setColumnStretch(2, 1);
    // activated comes only from a user's choice, so setting an index in code does not reach these
    // slots.
    connect(m_pResolutionBox, QOverload<int>::of(&QComboBox::activated), this, &PreinstallWidget::onResolutionChosen);
    connect(m_pRateBox, QOverload<int>::of(&QComboBox::activated), this, &PreinstallWidget::onRateChosen);
    updateLanguage();
}

void PreinstallWidget::updateLanguage()
{
    m_pResolutionLabel->setText(tr("分辨率"));
    m_pRateLabel->setText(tr("刷新率"));
}

void PreinstallWidget::setResolutionList(const QStringList& list, const QString& select)
{
    const QSignalBlocker blocker(m_pResolutionBox);
    m_pResolutionBox->clear();
    // 1366*768 is never offered, even if the caller lists it.
    for (const QString& r : list)
        if (r != QLatin1String("1366*768"))
            m_pResolutionBox->addItem(r);
    // An unknown selection is no error: the box stays on its first entry, which Qt selects when an
    // empty box is filled.
    const int index = m_pResolutionBox->findText(select);
    if (index >= 0)
        m_pResolutionBox->setCurrentIndex(index);
}

void PreinstallWidget::setRefreshRateList(const QStringList& rates)
{
    const QSignalBlocker blocker(m_pRateBox);
    // The text is remembered before clear() drops it, so the user's rate survives a new list that
    // still contains it, even at another index.
    const QString keep = m_pRateBox->currentText();
    m_pRateBox->clear();
    m_pRateBox->addItems(rates);
    const int index = m_pRateBox->findText(keep);
    if (index >= 0)
        m_pRateBox->setCurrentIndex(index);
}

void PreinstallWidget::setRefreshRate(const QString& text)
{
    const int index = m_pRateBox->findText(text);
    if (index >= 0) {
        const QSignalBlocker blocker(m_pRateBox);
        m_pRateBox->setCurrentIndex(index);
    }
    // The number is taken even if the list lacks the text. Text that is not a number gives 0,
    // which applyToParams treats as no rate.
    m_dRefreshRate = text.toDouble();
}

QString PreinstallWidget::currentResolution() const
{
    return m_pResolutionBox->currentText();
}

QStringList PreinstallWidget::resolutions() const
{
    QStringList out;
    for (int i = 0; i < m_pResolutionBox->count(); ++i)
        out << m_pResolutionBox->itemText(i);
    return out;
}

void PreinstallWidget::applyToParams(InputSourceEDIDParam* record) const
{
    int w = 0, h = 0;
    // With an empty box the text does not split, so the record is left alone, its rate included.
    if (!record || !splitResolution(currentResolution(), &w, &h))
        return;
    record->setValWidth(w);
    record->setValHeight(h);
    if (m_dRefreshRate > 0)
        record->setValRate(m_dRefreshRate);
}

void PreinstallWidget::onResolutionChosen(int index)
{
    const QString text = m_pResolutionBox->itemText(index);
    int w = 0, h = 0;
    // Online the record stays untouched and only the signal reports the choice.
    if (!KRelayPanelSupport::isOnline() && m_pRecord && splitResolution(text, &w, &h)) {
        m_pRecord->setValWidth(w);
        m_pRecord->setValHeight(h);
    }
    emit sigResolutionChanged(text);
}

void PreinstallWidget::onRateChosen(int index)
{
    const QString text = m_pRateBox->itemText(index);
    // Only stored here; the record gets the rate through applyToParams.
    m_dRefreshRate = text.toDouble();
    emit sigRefreshRateChanged(text);
}

} // namespace krelay
