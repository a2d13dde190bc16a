/*
 * Gives hover feedback by rewriting item backgrounds: entering a cell restores the row kept in
 * m_lastRow and colours the new one, and leaving the table restores it too. An optional first
 * column holds check boxes as cell widgets, and one more box laid over the header passes its state
 * down to them. That box is not part of the header, so scrolling sideways and resizing have to
 * move it back above its column.
 */
#include "NewTableWidget.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QScrollBar>

NewTableWidget::NewTableWidget(QWidget* parent)
    : QTableWidget(parent)
{
    initTable();
    connect(this, &QTableWidget::cellEntered, this, &NewTableWidget::slot_cellEntered);
}

NewTableWidget::~NewTableWidget()
{
    // The box is also a child of the table. Deleting it here takes it off the child list, so the
    // base destructor does not delete it a second time.
    delete m_headerCheckBox;
}

void NewTableWidget::initTable()
{
    // cellEntered, and with it the hover colour, needs mouse tracking.
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);

    QHeaderView* header = horizontalHeader();
    header->resizeSections(QHeaderView::Stretch);
    header->setStretchLastSection(true);
    header->setHighlightSections(false);
    header->setEnabled(false);

    setFrameShape(QFrame::NoFrame);
    horizontalScrollBar()->setEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->setVisible(false);

    horizontalScrollBar()->setObjectName(QStringLiteral("TableWidgetScrollBar"));
    verticalScrollBar()->setObjectName(QStringLiteral("TableWidgetScrollBar"));
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &NewTableWidget::on_valueChange);
}

void NewTableWidget::setAddCheckBoxVisible(bool visible)
{
    const bool wasShown = m_headerCheckBox != nullptr;
    m_checkBoxColumnShown = visible;
    if (visible) {
        // Shown already: a second column and header box would only cover the first.
        if (!wasShown)
            createCheckBoxColumn();
        return;
    }
    // Only the widgets this table put there go; a host's own column-0 widgets stay.
    if (!wasShown)
        return;
    delete m_headerCheckBox;
    m_headerCheckBox = nullptr;
    for (int row = 0; row < rowCount(); ++row)
        removeCellWidget(row, 0);
}

// Rows present now get a box and rows added later get none from here, so fill the table first.
// Existing columns move one to the right.
void NewTableWidget::createCheckBoxColumn()
{
    insertColumn(0);
    // The style's minimum section size (font dependent) would widen the column.
    if (horizontalHeader()->minimumSectionSize() > 30)
        horizontalHeader()->setMinimumSectionSize(30);
    setColumnWidth(0, 30);

    m_headerCheckBox = new QCheckBox(this);
    m_headerCheckBox->setAttribute(Qt::WA_TranslucentBackground);
    m_headerCheckBox->setGeometry(0, 10, 26, 26);
    connect(m_headerCheckBox, &QCheckBox::stateChanged, this, &NewTableWidget::on_notifyStateChange);

    for (int row = 0; row < rowCount(); ++row) {
        auto* box = new QCheckBox();
        box->setAttribute(Qt::WA_TranslucentBackground);
        setCellWidget(row, 0, box);
    }
}

QColor NewTableWidget::getDefaultBgColor() const { return m_defaultBgColor; }
void NewTableWidget::setDefaultBgColor(const QColor& color) { m_defaultBgColor = color; }
QColor NewTableWidget::getHoverBgColor() const { return m_hoverBgColor; }
void NewTableWidget::setHoverBgColor(const QColor& color) { m_hoverBgColor = color; }

// Stops at the first column without an item, so a row is coloured up to its first gap. Row -1, the
// start value of m_lastRow, has no items and changes nothing.
void NewTableWidget::setRowColor(int row, QColor color)
{
    for (int column = 0; column < columnCount(); ++column) {
        QTableWidgetItem* cell = item(row, column);
        if (!cell)
            break;
        cell->setBackground(color);
    }
}

void NewTableWidget::slot_cellEntered(int row, int column)
{
    if (item(m_lastRow, 0))
        setRowColor(m_lastRow, m_defaultBgColor);

    QTableWidgetItem* cell = item(row, column);
    // Stored even when the row is not coloured below; restoring it later then just sets the
    // default background.
    m_lastRow = row;
    // A selected row keeps the selection colour; empty cells stand for "no row here".
    if (!cell || cell->isSelected() || cell->text().isEmpty())
        return;
    setRowColor(row, m_hoverBgColor);
}

// Copies the header box to the row boxes; a partly checked state has no single value to pass on.
// Rows whose column 0 holds no QCheckBox are passed over by the cast.
void NewTableWidget::on_notifyStateChange(int state)
{
    if (state == Qt::PartiallyChecked)
        return;
    const bool checked = state == Qt::Checked;
    for (int row = 0; row < rowCount(); ++row) {
        if (auto* box = qobject_cast<QCheckBox*>(cellWidget(row, 0)))
            box->setChecked(checked);
    }
}

void NewTableWidget::on_valueChange(int value)
{
    Q_UNUSED(value)
    placeHeaderCheckBox();
}

void NewTableWidget::leaveEvent(QEvent* event)
{
    setRowColor(m_lastRow, m_defaultBgColor);
    QTableWidget::leaveEvent(event);
}

void NewTableWidget::resizeEvent(QResizeEvent* event)
{
    // The base class goes first: it lays out the cell widgets whose position is read below.
    QTableWidget::resizeEvent(event);
    if (m_checkBoxColumnShown && rowCount() > 0)
        placeHeaderCheckBox();
}

// Takes x from the cell widget of row 0; without one the box stays where it is. A column scrolled
// 12 pixels to the left puts the box at x -12, while y and size are fixed.
void NewTableWidget::placeHeaderCheckBox()
{
    QWidget* first = cellWidget(0, 0);
    if (!m_headerCheckBox || !first)
        return;
    // The cell widget lives in the viewport; the header box is a child of the table.
    m_headerCheckBox->setGeometry(first->mapTo(this, QPoint(0, 0)).x(), 10, 26, 26);
}
