/*
 * Builds a block of port items in one go: addPortItem() creates them, numbers them from 1 row by
 * row, puts them in the grid and fixes the frame's size. A press on one of them comes in at one
 * slot and goes out as this frame's own signal, so a host connects once per frame. The items are
 * children of the frame; m_items merely lists them.
 */
#include "OfflinePortItemContentFrame.h"

#include "OfflinePortItemFrame.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QSpacerItem>

namespace Ui {

class OfflinePortItemContentFrame
{
public:
    QGridLayout* gridLayout = nullptr;

    void setupUi(QFrame* root)
    {
        root->setObjectName(QStringLiteral("OfflinePortItemContentFrame"));
        root->resize(169, 105);
        root->setStyleSheet(QString());
        root->setFrameShape(QFrame::StyledPanel);
        root->setFrameShadow(QFrame::Raised);

        gridLayout = new QGridLayout(root);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setHorizontalSpacing(10);
        gridLayout->setVerticalSpacing(12);
        gridLayout->setContentsMargins(14, 18, 0, 0);

        retranslateUi(root);
    }

    void retranslateUi(QFrame* root)
    {
        root->setWindowTitle(QCoreApplication::translate("OfflinePortItemContentFrame", "Frame"));
    }
};

} // namespace Ui

namespace {
constexpr int kPortsPerRow = 4;
}

OfflinePortItemContentFrame::OfflinePortItemContentFrame(QWidget* parent)
    : QFrame(parent)
    , ui(new Ui::OfflinePortItemContentFrame)
{
    ui->setupUi(this);
}

// Defined here because the Ui class is complete in this file and just declared in the header. The
// layout it points to belongs to the frame and goes with it.
OfflinePortItemContentFrame::~OfflinePortItemContentFrame()
{
    delete ui;
}

// Expects an empty grid: each call starts again at row 0 and number 1. Zero or less adds nothing,
// so first is set by the time its size is read.
void OfflinePortItemContentFrame::addPortItem(int count, ItemType type)
{
    if (count <= 0)
        return;
    // 10 ports give 3 rows with 2 in the last; 8 give 2 rows with 4 in the last.
    const int rows = count / kPortsPerRow + (count % kPortsPerRow ? 1 : 0);
    const int lastRowCount = count % kPortsPerRow ? count % kPortsPerRow : kPortsPerRow;

    OfflinePortItemFrame* first = nullptr;
    for (int r = 0; r < rows; ++r) {
        const int columns = r == rows - 1 ? lastRowCount : kPortsPerRow;
        for (int c = 0; c < columns; ++c) {
            auto* item = new OfflinePortItemFrame(this);
            connect(item, &OfflinePortItemFrame::signal_portItemPressed,
                    this, &OfflinePortItemContentFrame::slot_portItemPressed);
            item->setLineItemType(kPortsPerRow * r + c + 1, type);
            ui->gridLayout->addWidget(item, r, c);
            m_items.append(item);
            if (!first)
                first = item;
        }
    }
    ui->gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum),
                            0, lastRowCount);
    ui->gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding),
                            rows, 0);

    // Always four items wide, so devices with fewer ports line up.
    const QSize itemSize = first->size();
    // Items start at 46 by 32, so 10 ports make a width of 4 * (46 + 10 + 5) = 244 and a height of
    // 3 * (32 + 12) + 12 = 144.
    const int width = kPortsPerRow * (itemSize.width() + ui->gridLayout->horizontalSpacing() + 5);
    const int height = rows * (itemSize.height() + ui->gridLayout->verticalSpacing()) + 12;
    setFixedSize(width, height);
}

QList<OfflinePortItemFrame*> OfflinePortItemContentFrame::lsOfflinePortItems() const
{
    return m_items;
}

// Replaces the list alone; items in the grid and their connections stay.
void OfflinePortItemContentFrame::setLsOfflinePortItems(const QList<OfflinePortItemFrame*>& items)
{
    m_items = items;
}

void OfflinePortItemContentFrame::slot_portItemPressed(OfflinePortItemFrame* item)
{
    emit signal_portItemPressed(item);
}
