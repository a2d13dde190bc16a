/*
 * Builds a column of check boxes from a list of names and keeps the box on top in step with them.
 * A new list deletes the boxes and makes new ones. A click on a screen box collects the checked
 * names again, derives the top box's state from their number and emits the names; a click on the
 * top box sets the whole column at once. Clicks on screen boxes are ignored until selectScreen()
 * has run once, so a caller sets the list first and then selects a screen.
 */
#include "ScreenBoxSelecte.h"

#include <ElidedCaption.h>

#include "MonitorHubStyle.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace monitorhub {

namespace {
// Pixels of a box's width taken by its indicator and spacing.
constexpr int TextMargin = 28;
} // namespace

ScreenBoxSelecte::ScreenBoxSelecte(QWidget* parent)
    : QFrame(parent)
{
    m_grid = new QGridLayout(this);
    m_grid->setSpacing(18);
    m_grid->setContentsMargins(25, 25, 0, 0);
    rebuildBoxes();
    // Read once and kept, because setSelectAllState() applies it again at each change of state.
    m_styleSheet = MonitorHubStyle::readSheet();
}

ScreenBoxSelecte::~ScreenBoxSelecte() = default;

void ScreenBoxSelecte::setScreenList(const QList<QString>& names)
{
    m_screens = names;
    rebuildBoxes();
}

// Deletes at once, so pointers obtained earlier from screenBoxes() or selectAllBox() are dead
// afterwards. The widgets inside the nested column go first, since deleting a layout does not
// delete the widgets it arranges. The column itself is freed as a layout item, and for it and the
// spacer widget() is null, which delete accepts.
void ScreenBoxSelecte::clearBoxes()
{
    while (QLayoutItem* item = m_grid->takeAt(0)) {
        if (QLayout* layout = item->layout()) {
            while (QLayoutItem* inner = layout->takeAt(0)) {
                delete inner->widget();
                delete inner;
            }
        }
        delete item->widget();
        delete item;
    }
    m_boxes.clear();
    m_column = nullptr;
    m_selectAll = nullptr;
}

void ScreenBoxSelecte::rebuildBoxes()
{
    clearBoxes();
    m_selectAll = new QCheckBox(this);
    m_selectAll->setObjectName(QStringLiteral("selecteallscreen"));
    m_selectAll->setFixedWidth(m_selectAllWidth);
    // State 1's look from the start, like the screen boxes beside it.
    m_selectAll->setProperty("class", QStringLiteral("isMonitorContentCheckBox"));
    setElidedText(m_selectAll, tr("全选"));
    connect(m_selectAll, &QCheckBox::clicked, this, &ScreenBoxSelecte::selectedAll);
    m_grid->addWidget(m_selectAll, 0, 0, 1, 2);
    m_selectAllState = 1;

    m_column = new QVBoxLayout;
    m_column->setSpacing(18);
    m_column->setContentsMargins(15, 0, 0, 0);
    for (const QString& name : qAsConst(m_screens)) {
        auto* box = new QCheckBox(this);
        box->setFixedWidth(m_screenBoxWidth);
        box->setProperty("class", QStringLiteral("isMonitorContentCheckBox"));
        // The full name travels with the box, because the visible text may be shortened and cannot
        // serve as the key.
        box->setProperty("checkBoxData", name);
        setElidedText(box, name);
        connect(box, &QCheckBox::clicked, this, [this, box](bool checked) { screenItemSelected(checked, box); });
        m_column->addWidget(box);
        m_boxes << box;
    }
    m_grid->addLayout(m_column, 1, 0);
    // The expanding spacer in the last row takes the spare height and keeps the boxes together at
    // the top.
    m_grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0, 1, 3);
    update();
}

void ScreenBoxSelecte::setElidedText(QCheckBox* box, const QString& text)
{
    // The box takes its name's width when the design's is too small: two
    // screens whose names begin alike must not read the same.
    box->ensurePolished();
    const QFontMetrics metrics(box->font());
    // A width of 100 with a text of 90 pixels grows to 118 and leaves 90 for the text; a text of
    // 50 needs 78, so the box stays at 100. The width never shrinks here, even when a later text
    // is shorter.
    box->setFixedWidth(qMax(box->width(), metrics.horizontalAdvance(text) + TextMargin));
    const int room = box->width() - TextMargin;
    box->setToolTip(metrics.horizontalAdvance(text) > room ? text : QString());
    // Not elidedText alone: it cuts a name that fits when fallback fonts mix in.
    box->setText(elidedCaption(metrics, text, room));
}

void ScreenBoxSelecte::setSelectAllState(int state)
{
    if (!m_selectAll)
        return;
    switch (state) {
    case 0:
        m_selectAll->setChecked(true);
        m_selectAll->setProperty("class", QStringLiteral("isMonitorContentCheckBox"));
        break;
    case 1:
        m_selectAll->setChecked(false);
        m_selectAll->setProperty("class", QStringLiteral("isMonitorContentCheckBox"));
        break;
    case 2:
        // The half state is a checked box with another look. The next click on it therefore
        // arrives as unchecked, and selectedAll(false) clears the whole column.
        m_selectAll->setChecked(true);
        m_selectAll->setProperty("class", QStringLiteral("isHalfSelectCheckBox"));
        break;
    default:
        return;
    }
    m_selectAllState = state;
    // Setting a property does not restyle a widget by itself; applying the sheet again makes its
    // rules see the new class value.
    m_selectAll->setStyleSheet(m_styleSheet);
}

void ScreenBoxSelecte::selectedAll(bool checked)
{
    // setChecked() does not emit clicked, so this loop does not run screenItemSelected() for each
    // box and listeners get one signal.
    for (QCheckBox* box : qAsConst(m_boxes))
        box->setChecked(checked);
    m_selected.clear();
    if (checked)
        m_selected = m_screens;
    setSelectAllState(checked ? 0 : 1);
    emit signal_selectedAllScreen(checked);
}

void ScreenBoxSelecte::screenItemSelected(bool checked, QCheckBox* box)
{
    if (m_suppress || !box)
        return;
    // A click has already set the box; this is for the call from selectScreen().
    box->setChecked(checked);
    m_selected.clear();
    // Collected in column order, not in the order of the clicks. With three screens, two checked
    // boxes give state 2 and the third gives state 0.
    for (QCheckBox* b : qAsConst(m_boxes)) {
        if (b->isChecked())
            m_selected << b->property("checkBoxData").toString();
    }
    if (m_selected.isEmpty())
        setSelectAllState(1);
    else
        setSelectAllState(m_selected.size() == m_screens.size() ? 0 : 2);
    emit signal_selectedItem(m_selected);
}

void ScreenBoxSelecte::selectScreen(const QString& name)
{
    m_suppress = true;
    // Boxes checked before stay checked: the name is added to the selection. If two boxes carry
    // the name, both are checked and the signal is emitted twice.
    for (QCheckBox* box : qAsConst(m_boxes)) {
        if (box->property("checkBoxData").toString() == name) {
            m_suppress = false;
            screenItemSelected(true, box);
        }
    }
    // A name without a box must not leave the user's clicks ignored.
    m_suppress = false;
}

QString ScreenBoxSelecte::currentScreen() const
{
    for (auto it = m_boxes.crbegin(); it != m_boxes.crend(); ++it) {
        if ((*it)->isChecked())
            return (*it)->property("checkBoxData").toString();
    }
    return QString();
}

// Boxes made by a later setScreenList() start enabled, so this has to be called again after it.
void ScreenBoxSelecte::setBoxesDisabled(bool disabled)
{
    if (m_selectAll)
        m_selectAll->setDisabled(disabled);
    for (QCheckBox* box : qAsConst(m_boxes))
        box->setDisabled(disabled);
}

void ScreenBoxSelecte::updateLanguage()
{
    if (m_selectAll)
        setElidedText(m_selectAll, tr("全选"));
}

} // namespace monitorhub
