/*
 * Fills two linked combo boxes from the cabinet library and turns the chosen type caption back
 * into a size. Library entries are grouped by manufacturer; picking a manufacturer refills the
 * type box, and the first type is then chosen at once. The size travels inside the caption text:
 * typeText writes it and slot_UpdateType parses it, so the two must keep the same format.
 * updateCabinetList has to run before there is anything to choose, as the constructor leaves both
 * boxes empty.
 */
#include "CabinetSelectionFrame.h"

#include "CabinetData.h"
#include "CabinetLibraryManager.h"
#include "ComboBoxEx.h"
#include "LabelEx.h"
#include "StyleHelper.h"

#include <QComboBox>
#include <QGridLayout>
#include <QListView>
#include <QListWidget>
#include <QScrollBar>

CabinetSelectionFrame::CabinetSelectionFrame(QWidget* parent)
    : QFrame(parent)
{
    m_styleSheet = StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css"));

    m_manufacturerLabel = new LabelEx(this);
    m_manufacturerLabel->setMinimumWidth(100);
    m_manufacturerLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_typeLabel = new LabelEx(this);
    m_typeLabel->setMinimumWidth(100);
    m_typeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_manufacturerBox = new QComboBox(this);
    // Wide enough for a type name with its size, as the list shows it.
    m_manufacturerBox->setFixedSize(220, 28);
    auto* manufacturerView = new QListView(m_manufacturerBox);
    m_manufacturerBox->setView(manufacturerView);
    // Style sheet ID selectors match on the object name, so the scroll bar gets its name before
    // the sheet is applied to the box.
    manufacturerView->verticalScrollBar()->setObjectName(QStringLiteral("ScrollBarWithImage"));
    m_manufacturerBox->setStyleSheet(m_styleSheet);

    m_typeBox = new ComboBoxEx(this, QStringLiteral(":/Resource/Image/combBox/combBox_normal.png"),
                               QStringLiteral(":/Resource/Image/combBox/combBox_down.png"));
    m_typeBox->setFixedSize(220, 28);
    m_typeBox->setListViewWidth(220);
    m_typeBox->setIsDrawText(true);

    // One column of captions, as wide as the longer needs (at least the
    // design's 100 pixels), so that the boxes stay aligned.
    auto* layout = new QGridLayout(this);
    layout->setHorizontalSpacing(14);
    layout->setVerticalSpacing(20);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_manufacturerLabel, 0, 0);
    layout->addWidget(m_manufacturerBox, 0, 1);
    layout->addWidget(m_typeLabel, 1, 0);
    layout->addWidget(m_typeBox, 1, 1);
    // The empty third column takes the spare width, which keeps captions and boxes together at the
    // left.
    layout->setColumnStretch(2, 1);

    connect(m_manufacturerBox, &QComboBox::currentTextChanged, this,
            &CabinetSelectionFrame::slot_manufacturerNameCurrentIndexChanged);
    connect(m_typeBox, &QComboBox::currentTextChanged, this, &CabinetSelectionFrame::slot_UpdateType);
    // The type entries are pictures with captions: the box's own item text
    // stays empty, so a choice is announced with the caption instead.
    connect(m_typeBox, &ComboBoxEx::signal_clickedItem, this,
            [this](int) { slot_UpdateType(m_typeBox->getText()); });
    retranslateUi();
}

CabinetSelectionFrame::~CabinetSelectionFrame() = default;

// An entry named A with Width 640 and height 480 gives "A(640,480)". Property names are
// case-sensitive, hence the capital W beside the small h; a missing size property reads as 0,
// which slot_UpdateType rejects.
QString CabinetSelectionFrame::typeText(const CabinetData* data)
{
    return QStringLiteral("%1(%2,%3)")
        .arg(data->property("Cabinet").toString())
        .arg(data->property("Width").toInt())
        .arg(data->property("height").toInt());
}

void CabinetSelectionFrame::updateCabinetList()
{
    m_cabinetList.clear();
    {
        // Unblocked, clearing would run fillTypes through the text signal while the map still
        // holds the previous entries.
        const QSignalBlocker blocker(m_manufacturerBox);
        m_manufacturerBox->clear();
    }
    m_typeBox->clear();
    m_manufacturerMap.clear();

    m_cabinetList = CabinetLibraryManager::getInstance()->getCabinetList();
    for (CabinetData* data : qAsConst(m_cabinetList)) {
        // operator[] creates an empty list for a manufacturer met for the first time. Types keep
        // library order, while the map's keys come out sorted.
        m_manufacturerMap[data->property("Factory").toString()].append(data);
    }
    {
        const QSignalBlocker blocker(m_manufacturerBox);
        m_manufacturerBox->addItems(m_manufacturerMap.keys());
        if (m_manufacturerBox->count() > 0) {
            m_manufacturerBox->setCurrentIndex(0);
        }
    }
    // The signals were blocked above, so the types are filled here, once, for the manufacturer now
    // shown.
    fillTypes(m_manufacturerBox->currentText());
}

// An unknown or empty manufacturer yields an empty list: the type box stays empty and the last
// accepted size remains in force.
void CabinetSelectionFrame::fillTypes(const QString& manufacturer)
{
    m_typeBox->clear();
    const QList<CabinetData*> entries = m_manufacturerMap.value(manufacturer);
    for (const CabinetData* data : entries) {
        m_typeBox->addImageItem(QString(), typeText(data));
    }
    if (m_typeBox->count() > 0) {
        m_typeBox->setCurrentIndex(0);
        // The items carry no text of their own, so selecting index 0 does not deliver the caption;
        // the size is announced by hand.
        slot_UpdateType(m_typeBox->getText());
    }
}

QString CabinetSelectionFrame::getManufacturer() const
{
    return m_manufacturerBox->currentText();
}

QString CabinetSelectionFrame::getCabinetType() const
{
    return m_typeBox->count() > 0 ? m_typeBox->getText() : QString();
}

int CabinetSelectionFrame::getCabinetWidth() const
{
    return m_width;
}

int CabinetSelectionFrame::getCabinetHeight() const
{
    return m_height;
}

QList<CabinetData*> CabinetSelectionFrame::getManufacturerCabinets() const
{
    return m_manufacturerMap.value(m_manufacturerBox->currentText());
}

void CabinetSelectionFrame::retranslateUi()
{
    if (m_manufacturerLabel) {
        m_manufacturerLabel->setText(tr("厂商"));
    }
    if (m_typeLabel) {
        m_typeLabel->setText(tr("类型"));
    }
}

void CabinetSelectionFrame::slot_manufacturerNameCurrentIndexChanged(const QString& manufacturer)
{
    fillTypes(manufacturer);
}

// Accepts "A(640,480)" by cutting from the bracket, dropping both brackets and splitting at the
// comma into 640 and 480. The empty text sent by the type box's own signal ends at the first
// check.
void CabinetSelectionFrame::slot_UpdateType(const QString& type)
{
    const int open = type.indexOf(QLatin1Char('('));
    if (type.isEmpty() || open < 0) {
        return;
    }
    QString size = type.mid(open);
    size.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    const QStringList parts = size.split(QLatin1Char(','));
    // value() gives an empty string for a missing part, which converts to 0 and is refused below.
    const int width = parts.value(0).toInt();
    const int height = parts.value(1).toInt();
    // A size that does not parse would divide the screen-size limits by zero.
    if (width <= 0 || height <= 0) {
        return;
    }
    m_width = width;
    m_height = height;
    emit signal_selectCabinetSizeChanged(QSize(m_width, m_height));
}
