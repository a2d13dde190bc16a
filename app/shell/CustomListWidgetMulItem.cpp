/*
 * Builds one row of a start window list from the texts it is given and turns the user's clicks
 * into signals that carry the row itself. The constructor does nearly all the work: the number of
 * texts picks one of two column layouts, and the labels are kept in column order so that the
 * owning list can measure and resize them later. Mouse presses and releases end here, while a
 * double click or a click on the optional button goes out as a signal.
 */
#include "CustomListWidgetMulItem.h"

#include "LabelEx.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>

CustomListWidgetMulItem::CustomListWidgetMulItem(const QStringList& texts, QWidget* parent, bool withSettingsButton)
    : QWidget(parent)
    , m_withSettingsButton(withSettingsButton)
{
    // With no texts the name stays null and the row gets no labels.
    if (!texts.isEmpty()) {
        m_name = texts.first();
    }
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Three or more texts select the port, model and count layout; one or two select the layout
    // with the wider first column. A fourth text would get a label with none of the width or
    // alignment rules below.
    const bool wide = texts.size() >= 3;
    for (int i = 0; i < texts.size(); ++i) {
        auto* label = new LabelEx(this);
        label->setStyleSheet(QStringLiteral("font: 10pt \"微软雅黑\";color:rgb(0,0,0);"));
        if (wide) {
            if (i == 0) {
                // 192, not 206: the start window's list rows are too narrow
                // for 206 beside the other columns, and the port name ran
                // under the model column.
                label->setFixedWidth(192);
                label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            } else if (i == 1) {
                // The model's name takes the row's room the port and count
                // leave, on two lines where one is too short.
                label->setMinimumWidth(110);
                label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
                label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                label->setWordWrap(true);
            } else if (i == 2) {
                label->setFixedWidth(40);
                label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
        } else {
            label->setContentsMargins(6, 0, 6, 0);
            if (i == 0) {
                label->setFixedWidth(256);
                label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            } else {
                label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
        }
        label->setText(texts.at(i));
        m_labels.append(label);
        layout->addWidget(label);
    }
    if (withSettingsButton) {
        const QString folder = QStringLiteral(":/Resource/Images/globalResource/enterBtn/");
        m_settingsButton = new QPushButton(this);
        // arg() binds to the second literal only, where it replaces each of the three %1; the
        // first literal has no placeholder.
        m_settingsButton->setStyleSheet(
            QStringLiteral("QPushButton{max-width:16px;max-height:16px;margin-left:5px;margin-right:5px;}")
            + QStringLiteral("QPushButton{border-image:url(%1btn_settings_guide_normal.png);}"
                             "QPushButton:hover{border-image:url(%1btn_settings_guide_hover.png);}"
                             "QPushButton:pressed{border-image:url(%1btn_settings_guide_pressed.png);}")
                  .arg(folder));
        connect(m_settingsButton, &QPushButton::clicked, this, &CustomListWidgetMulItem::slot_dealEnterButtonClick);
        layout->addWidget(m_settingsButton);
    }
}

CustomListWidgetMulItem::~CustomListWidgetMulItem() = default;

// The labels are children of the row, so the returned pointers are valid only as long as the row
// exists.
QList<LabelEx*> CustomListWidgetMulItem::getLabelList() const
{
    return m_labels;
}

QString CustomListWidgetMulItem::getName() const
{
    return m_name;
}

bool CustomListWidgetMulItem::isItemChecked() const
{
    return false;
}

void CustomListWidgetMulItem::setItemChecked(bool checked)
{
    Q_UNUSED(checked)
}

void CustomListWidgetMulItem::updateItemState()
{
}

// Null when the row was built without the settings button.
QPushButton* CustomListWidgetMulItem::settingsButton() const
{
    return m_settingsButton;
}

void CustomListWidgetMulItem::slot_dealEnterButtonClick()
{
    emit signal_enterButtonClick(this);
}

// An ignored press would travel on to the parent widget, where a list would take it as a click on
// its item; accepting it stops that.
void CustomListWidgetMulItem::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void CustomListWidgetMulItem::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void CustomListWidgetMulItem::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit signal_itemDoubleClicked(this);
    event->accept();
}
