/*
 * Builds a dialog with four spin boxes and turns their values into one backup row. Choosing a card
 * passes through a slot to followCard, which fits the range of the matching port box to that card.
 * OK runs accept, which has checkBackUpParam put the boxes through HotBackupRowRules and emits the
 * row when it passes. The rows checked against are the dialog's own copy and an emitted row is not
 * added to it, so the receiver has to call setBackUpParamList before the next row can be compared
 * with it.
 */
#include "AddHotBackUpInfo.h"

#include "CustomMegBox.h"
#include "DeviceBaseInfo.h"
#include "HotBackupRowRules.h"
#include "LabelEx.h"
#include "SpinBoxEx.h"
#include "TitleBar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Copies the list of cards but not the cards: the pointers are borrowed and must stay valid as
// long as the dialog can read port counts from them.
AddHotBackUpInfo::AddHotBackUpInfo(const QList<DeviceBaseInfo*>& cards, const QList<BackUpParam>& rows,
                                   QWidget* parent)
    : TessmateSpace::EdgelessDialog(parent)
    , m_deviceList(cards)
    , m_backUpParamList(rows)
{
    setWindowTitle(tr("添加"));
    setObjectName(QStringLiteral("AddHotBackUpInfo"));
    setStyleSheet(QStringLiteral(
        "#AddHotBackUpInfo{background-color: rgb(69, 69, 69);color: rgb(210,210,210);font: SimSun Arial;}"));
    setFixedSize(435, 225);

    auto* frame = new QFrame(this);
    frame->setStyleSheet(QStringLiteral("background-color: rgb(69, 69, 69);color: rgb(210,210,210);font: SimSun Arial;"));
    const int cardCount = m_deviceList.size();
    // The label and box parameters are references to the member pointers, so each call fills two
    // fields. A negative max leaves the box its default upper limit. A max of 0, from an empty
    // card list, also pulls the minimum down to 0, because a spin box keeps its range valid.
    auto makeRow = [frame](LabelEx*& label, SpinBoxEx*& box, const QString& caption, int max) {
        label = new LabelEx(frame);
        // As wide as its caption before the text is set: the label cuts its
        // text to the width it has at that moment (English captions are wider).
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(caption) + 2);
        label->setText(caption);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box = new SpinBoxEx(frame);
        box->setFixedSize(60, 20);
        box->setMinimum(1);
        if (max >= 0)
            box->setMaximum(max);
        auto* row = new QHBoxLayout();
        row->setSpacing(18);
        row->addWidget(label);
        row->addWidget(box);
        return row;
    };
    QHBoxLayout* mCard = makeRow(m_MsenderIndexLabel, m_MsenderIndexSpinBox, tr("主发送卡序号"), cardCount);
    // Connected after makeRow has set the range: raising the minimum moves the value from 0 to 1,
    // and the slot would then use the master port box, which is still null here.
    connect(m_MsenderIndexSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &AddHotBackUpInfo::on_MsenderIndexSpinBoxValueChanged);
    QHBoxLayout* mPort = makeRow(m_MportIndexLabel, m_MportIndexSpinBox, tr("主网口序号"), -1);
    QHBoxLayout* sCard = makeRow(m_SsenderIndexLabel, m_SsenderIndexSpinBox, tr("备份发送卡序号"), cardCount);
    connect(m_SsenderIndexSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &AddHotBackUpInfo::on_SsenderIndexSpinBoxValueChanged);
    QHBoxLayout* sPort = makeRow(m_SportIndexLabel, m_SportIndexSpinBox, tr("备份网口序号"), -1);
    auto* column = new QVBoxLayout(frame);
    column->setSpacing(28);
    column->setContentsMargins(24, 30, 24, 30);
    auto* first = new QHBoxLayout();
    first->addLayout(mCard);
    first->addLayout(sCard);
    auto* second = new QHBoxLayout();
    second->addLayout(mPort);
    second->addLayout(sPort);
    column->addLayout(first);
    column->addLayout(second);

    if (TessmateSpace::TitleBar* bar = titleBar()) {
        bar->setTitleButtonToolTip(4, tr("关闭"));
        bar->setTitleButtonIcon(4, QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
        bar->setTitleButtonVisible(0, false);
    }
    okButton()->setText(tr("添加"));
    okButton()->setFixedSize(70, 30);
    okButton()->setProperty("class", QStringLiteral("Active"));
    cancelButton()->setText(tr("关闭"));
    cancelButton()->setFixedSize(70, 30);
    cancelButton()->setProperty("class", QStringLiteral("NoActive"));

    auto line = [this]() {
        auto* l = new QLabel(this);
        l->setFixedHeight(2);
        l->setStyleSheet(QStringLiteral("background-color:rgb(8,7,12);"));
        return l;
    };
    auto* content = new QVBoxLayout();
    content->setSpacing(8);
    content->setContentsMargins(4, 0, 4, 0);
    content->addWidget(line());
    content->addWidget(frame);
    content->addWidget(line());
    content->addStretch();
    setLayout(content);

    // A single card leaves the card boxes at 1 with nothing to change to, so their slots never run
    // and the port ranges are set here. A card reporting 0 ports still gets the range 1 to 1.
    if (m_deviceList.size() == 1) {
        const int ports = m_deviceList.first()->getPortCount();
        m_MportIndexSpinBox->setRange(1, qMax(1, ports));
        m_SportIndexSpinBox->setRange(1, qMax(1, ports));
    }
    // Proposes card 1 port 1 backed up by card 1 port 2 instead of a port backing up itself. With
    // a one-port card the range holds the value at 1.
    m_SportIndexSpinBox->setValue(2);
}

AddHotBackUpInfo::~AddHotBackUpInfo() = default;

// The value is the 1-based card number, so 2 reads the entry at index 1. Lowering the maximum also
// pulls down the port shown: 9 becomes 4 on a 4-port card. A card reporting 0 ports leaves the
// range of the card before it.
void AddHotBackUpInfo::followCard(int value, SpinBoxEx* portBox)
{
    if (value < 1 || value > m_deviceList.size())
        return;
    const int ports = m_deviceList.at(value - 1)->getPortCount();
    if (ports != 0) {
        portBox->setMaximum(ports);
        portBox->setMinimum(1);
    }
}

void AddHotBackUpInfo::on_MsenderIndexSpinBoxValueChanged(int value)
{
    followCard(value, m_MportIndexSpinBox);
}

void AddHotBackUpInfo::on_SsenderIndexSpinBoxValueChanged(int value)
{
    followCard(value, m_SportIndexSpinBox);
}

// Fills out only when the row passes; otherwise the rule's message is shown and out is left as it
// was.
bool AddHotBackUpInfo::checkBackUpParam(BackUpParam& out)
{
    BackUpParam row;
    row.MsenderIndex = QString::number(m_MsenderIndexSpinBox->value());
    row.MportIndex = QString::number(m_MportIndexSpinBox->value());
    row.SsenderIndex = QString::number(m_SsenderIndexSpinBox->value());
    row.SportIndex = QString::number(m_SportIndexSpinBox->value());
    const HotBackupRowRules::Result r =
        HotBackupRowRules::checkRow(m_backUpParamList, row, -1, m_deviceList, m_loadedPortList, m_commPortName);
    if (!r.ok) {
        CustomMegBox::informationMessageBox(this, tr("提示"), r.message, tr("确定"));
        return false;
    }
    out = row;
    return true;
}

void AddHotBackUpInfo::accept()
{
    BackUpParam row;
    // The base accept() is not called, so a good row does not close the dialog, and a refused one
    // leaves the boxes as they were for correction.
    if (checkBackUpParam(row))
        emit signals_addHotbackUpData(row);
}
