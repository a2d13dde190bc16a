/*
 * Shows a port as a number label beside a tool button whose look is a style sheet naming an image
 * for kind, number and state. The calls that change kind or state go through applyLook(), which
 * builds that sheet. A press is passed on by signal and changes no picture here; the pressed
 * picture comes with setItemPressed(). The enabled state lives in the tool button, and the press
 * and release calls ask it, so a disabled port keeps its disabled picture.
 */
#include "OfflinePortItemFrame.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace Ui {

class OfflinePortItemFrame
{
public:
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label_portIndex = nullptr;
    QToolButton* toolButton = nullptr;

    void setupUi(QFrame* root)
    {
        root->setObjectName(QStringLiteral("OfflinePortItemFrame"));
        root->resize(46, 32);
        // The label takes 14 to 21 pixels and the button 30, together 44 to 51, so the frame's
        // range of 46 to 53 holds both.
        root->setMinimumSize(46, 30);
        root->setMaximumSize(53, 32);
        root->setStyleSheet(QString());
        root->setFrameShape(QFrame::StyledPanel);
        root->setFrameShadow(QFrame::Raised);

        horizontalLayout = new QHBoxLayout(root);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);

        label_portIndex = new QLabel(root);
        label_portIndex->setObjectName(QStringLiteral("label_portIndex"));
        label_portIndex->setMinimumSize(14, 20);
        label_portIndex->setMaximumSize(21, 20);
        label_portIndex->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
        label_portIndex->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        horizontalLayout->addWidget(label_portIndex);

        toolButton = new QToolButton(root);
        toolButton->setObjectName(QStringLiteral("toolButton"));
        toolButton->setFixedSize(30, 30);
        horizontalLayout->addWidget(toolButton);

        retranslateUi(root);
    }

    void retranslateUi(QFrame* root)
    {
        root->setWindowTitle(QCoreApplication::translate("OfflinePortItemFrame", "Frame"));
        // Stands until setLineItemType() or setPortIndex() puts a number there.
        label_portIndex->setText(QCoreApplication::translate("OfflinePortItemFrame", "16"));
        toolButton->setText(QString());
    }
};

} // namespace Ui

OfflinePortItemFrame::OfflinePortItemFrame(QWidget* parent)
    : QFrame(parent)
    , ui(new Ui::OfflinePortItemFrame)
{
    ui->setupUi(this);
    connect(ui->toolButton, &QToolButton::pressed, this, &OfflinePortItemFrame::on_itemPressed);
}

OfflinePortItemFrame::~OfflinePortItemFrame()
{
    delete ui;
}

// Joins folder, kind, state and number into the image path: CoaxialItem, number 3, pressed ends in
// btn_coaxial_pressed_3.png. The normal look names a second image for the hover state.
void OfflinePortItemFrame::applyLook(Look look)
{
    QString prefix;
    switch (m_itemType) {
    case PortItem:
        prefix = QStringLiteral("btn_Port_");
        break;
    case CoaxialItem:
        prefix = QStringLiteral("btn_coaxial_");
        break;
    default:
        return; // an unknown kind keeps whatever picture it had
    }
    const QString base = QStringLiteral(":/Resource/Images/globalResource/drawer/") + prefix;
    const QString n = QString::number(m_portNumber);
    QString sheet;
    switch (look) {
    case Look::Normal:
        sheet = QStringLiteral("QToolButton{border-image: url(%1normal_%2.png);}"
                               "QToolButton:hover{border-image: url(%1hover_%2.png);}")
                    .arg(base, n);
        break;
    case Look::Pressed:
        sheet = QStringLiteral("QToolButton{border-image: url(%1pressed_%2.png);}").arg(base, n);
        break;
    case Look::Disabled:
        sheet = QStringLiteral("QToolButton{border-image: url(%1disabled_%2.png);}").arg(base, n);
        break;
    }
    // Pressing a port releases every port of the drawer: most keep their look.
    if (ui->toolButton->styleSheet() != sheet)
        ui->toolButton->setStyleSheet(sheet);
}

void OfflinePortItemFrame::setLineItemType(int number, ItemType type)
{
    // Number and kind are stored before applyLook(), which builds the image name from them.
    m_portNumber = number;
    m_itemType = type;
    ui->label_portIndex->setText(QString::number(number));
    applyLook(ui->toolButton->isEnabled() ? Look::Normal : Look::Disabled);
}

// Takes an index from 0 and shows it from 1, so 3 appears as 4. The label alone changes;
// portIndex() and the picture keep the number from setLineItemType().
void OfflinePortItemFrame::setPortIndex(int index)
{
    ui->label_portIndex->setText(QString::number(index + 1));
}

int OfflinePortItemFrame::portIndex() const
{
    return m_portNumber;
}

void OfflinePortItemFrame::setItemPressed()
{
    applyLook(ui->toolButton->isEnabled() ? Look::Pressed : Look::Disabled);
}

void OfflinePortItemFrame::setItemReleased()
{
    applyLook(ui->toolButton->isEnabled() ? Look::Normal : Look::Disabled);
}

void OfflinePortItemFrame::setItemDisabled(bool disabled)
{
    // The look follows the argument, as the button still has its old state here. Enabling gives
    // the normal look even to a port that was pressed before.
    applyLook(disabled ? Look::Disabled : Look::Normal);
    ui->toolButton->setEnabled(!disabled);
}

bool OfflinePortItemFrame::getItemIsEnabled()
{
    return ui->toolButton->isEnabled();
}

void OfflinePortItemFrame::on_itemPressed()
{
    emit signal_portItemPressed(this);
}
