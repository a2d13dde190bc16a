#include "CreateScreenSizeFrame.h"

#include "LabelEx.h"
#include "SpinBoxEx.h"

#include <QGridLayout>
#include <QSpacerItem>

#include <algorithm>

namespace {

const int kMaxPixels = 30000;
const int kMaxCabinets = 2500;
const int kSizeSpacing = 15;

} // namespace

CreateScreenSizeFrame::CreateScreenSizeFrame(QWidget* parent)
    : QFrame(parent)
{
    m_columnsLabel = new LabelEx(this);
    // At least the design's width, more for a longer caption.
    m_columnsLabel->setMinimumWidth(120);
    m_columnsLabel->setFixedHeight(20);
    m_columnsLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_rowsLabel = new LabelEx(this);
    m_rowsLabel->setMinimumWidth(120);
    m_rowsLabel->setFixedHeight(20);
    m_rowsLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_columnsBox = new SpinBoxEx(this);
    m_rowsBox = new SpinBoxEx(this);
    for (SpinBoxEx* box : {m_columnsBox, m_rowsBox}) {
        box->setFixedSize(65, 22);
        box->setRange(1, 1000);
        box->setValue(5);
    }
    m_grid = new QGridLayout(this);
    m_grid->setHorizontalSpacing(kSizeSpacing);
    m_grid->setVerticalSpacing(10);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 4);
    setStacked(false);

    connect(m_columnsBox, QOverload<int>::of(&SpinBoxEx::valueChanged), this,
            &CreateScreenSizeFrame::slot_cabinetColChanged);
    connect(m_rowsBox, QOverload<int>::of(&SpinBoxEx::valueChanged), this,
            &CreateScreenSizeFrame::slot_cabinetRowChanged);
    retranslateUi();
}

CreateScreenSizeFrame::~CreateScreenSizeFrame() = default;

int CreateScreenSizeFrame::getColumnCount() const
{
    return m_columnsBox->value();
}

int CreateScreenSizeFrame::getRowCount() const
{
    return m_rowsBox->value();
}

SpinBoxEx* CreateScreenSizeFrame::getColumnsSpinBox() const
{
    return m_columnsBox;
}

SpinBoxEx* CreateScreenSizeFrame::getRowsSpinBox() const
{
    return m_rowsBox;
}

int CreateScreenSizeFrame::rowWidth() const
{
    int width = 3 * kSizeSpacing + m_columnsBox->width() + m_rowsBox->width();
    for (LabelEx* label : {m_columnsLabel, m_rowsLabel}) {
        label->ensurePolished();
        width += qMax(label->minimumWidth(), label->sizeHint().width());
    }
    return width;
}

void CreateScreenSizeFrame::setStacked(bool stacked)
{
    m_stacked = stacked;
    for (QWidget* widget : {static_cast<QWidget*>(m_columnsLabel), static_cast<QWidget*>(m_columnsBox),
                            static_cast<QWidget*>(m_rowsLabel), static_cast<QWidget*>(m_rowsBox)})
        m_grid->removeWidget(widget);
    m_grid->addWidget(m_columnsLabel, 0, 0);
    m_grid->addWidget(m_columnsBox, 0, 1);
    m_grid->addWidget(m_rowsLabel, stacked ? 1 : 0, stacked ? 0 : 2);
    m_grid->addWidget(m_rowsBox, stacked ? 1 : 0, stacked ? 1 : 3);
}

void CreateScreenSizeFrame::retranslateUi()
{
    m_columnsLabel->setText(tr("箱体列数"));
    m_rowsLabel->setText(tr("箱体行数"));
}

void CreateScreenSizeFrame::slot_setScreenSize(QSize size)
{
    // A cabinet without a size would divide the limits by zero.
    if (size.width() <= 0 || size.height() <= 0) {
        return;
    }
    m_cabinetWidth = size.width();
    m_cabinetHeight = size.height();
    const int maxColumns = kMaxPixels / m_cabinetWidth;
    const int maxRows = kMaxPixels / m_cabinetHeight;
    int columns = std::min(m_columnsBox->value(), maxColumns);
    int rows = std::min(m_rowsBox->value(), maxRows);
    if (columns * rows > kMaxCabinets) {
        if (columns > rows) {
            columns = std::min(kMaxCabinets / std::max(rows, 1), maxColumns);
        } else {
            rows = std::min(kMaxCabinets / std::max(columns, 1), maxRows);
        }
    }
    m_rowsBox->setValue(rows);
    m_columnsBox->setValue(columns);
}

void CreateScreenSizeFrame::slot_cabinetColChanged(int value)
{
    if (value * m_cabinetWidth > kMaxPixels && kMaxPixels / m_cabinetWidth > 0) {
        m_columnsBox->setValue(kMaxPixels / m_cabinetWidth);
    }
    if (m_columnsBox->value() * m_rowsBox->value() > kMaxCabinets) {
        m_columnsBox->setValue(kMaxCabinets / m_rowsBox->value());
    }
}

void CreateScreenSizeFrame::slot_cabinetRowChanged(int value)
{
    if (value * m_cabinetHeight > kMaxPixels && kMaxPixels / m_cabinetHeight > 0) {
        m_rowsBox->setValue(kMaxPixels / m_cabinetHeight);
    }
    if (m_columnsBox->value() * m_rowsBox->value() > kMaxCabinets) {
        m_rowsBox->setValue(kMaxCabinets / m_columnsBox->value());
    }
}
