#include "SpliteCabinetFrame.h"

#include "PushButtonEx.h"
#include "SpinBoxEx.h"
#include "StyleHelper.h"
#include "TitleBar.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QToolButton>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int DialogWidth = 400;
constexpr int DialogHeight = 200;
constexpr int SpinWidth = 60;
const char* const LabelStyle = "color:rgb(230,230,230);font: SimSun Arial;";
} // namespace

SpliteCabinetFrame::SpliteCabinetFrame(QWidget* parent)
    : TessmateSpace::EdgelessDialog(parent)
{
    const QString globalStyle = StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css"));
    titleBar()->setTitleButtonToolTip(4, tr("关闭"));
    if (QWidget* close = titleBar()->titleButton(4))
        close->setStyleSheet(globalStyle);
    titleBar()->setTitleButtonIcon(4, QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
    titleBar()->setTitleButtonVisible(0, false);
    setOKButtonVisible(false);
    setCancelButtonVisible(false);
    initSpinWidget();
    initButtonWidget();
    initMainLayout();
    setObjectName(QStringLiteral("SpliteCabinetFrame"));
    setWindowTitle(tr("区域拆分"));
    setStyleSheet(QStringLiteral(
        "#SpliteCabinetFrame{background:rgb(56,58,63);color:rgb(230,230,230);font: SimSun Arial;}"));
    setFixedSize(DialogWidth, DialogHeight);
    okButton->setFocusPolicy(Qt::NoFocus);
    cancelButton->setFocusPolicy(Qt::NoFocus);
    colSpinBox->setFocus();
    rowSpinBox->setFocus();
    setTabOrder(rowSpinBox, colSpinBox);
    setTabOrder(colSpinBox, rowSpinBox);
}

SpliteCabinetFrame::~SpliteCabinetFrame() = default;

void SpliteCabinetFrame::initSpinWidget()
{
    contentWidget = new QWidget(this);
    // The boxes' figures light on the dark ground the boxes take too.
    contentWidget->setStyleSheet(QStringLiteral("QWidget{background:rgb(56,58,63);}"
                                                "QAbstractSpinBox{color:rgb(230,230,230);"
                                                "selection-background-color:rgb(42,111,166);selection-color:white;}"));
    const auto makeRow = [this](QLabel*& label, SpinBoxEx*& spin, const QString& text) {
        label = new QLabel(text, contentWidget);
        label->setFixedHeight(20);
        label->setStyleSheet(QLatin1String(LabelStyle));
        spin = new SpinBoxEx(contentWidget);
        spin->setFixedSize(SpinWidth, 22);
        spin->setRange(1, 16);
        spin->setValue(2);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(30, 6, 30, 6);
        row->addWidget(label);
        row->addWidget(spin);
        return row;
    };
    auto* column = new QVBoxLayout(contentWidget);
    column->addLayout(makeRow(rowLabel, rowSpinBox, tr("行")));
    column->addLayout(makeRow(colLabel, colSpinBox, tr("列")));
}

void SpliteCabinetFrame::initButtonWidget()
{
    QHBoxLayout* row = buttonLayout();
    row->setSpacing(20);
    row->setContentsMargins(20, 10, 20, 15);
    while (row->count() > 0)
        delete row->takeAt(0);
    okButton = new PushButtonEx(this);
    okButton->setObjectName(QStringLiteral("ActivedPushButton"));
    okButton->setText(tr("确定"));
    okButton->setFixedSize(80, 30);
    cancelButton = new PushButtonEx(this);
    cancelButton->setObjectName(QStringLiteral("NoActivedPushButton"));
    cancelButton->setText(tr("取消"));
    cancelButton->setFixedSize(80, 30);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    row->addStretch(5);
    row->addWidget(okButton);
    row->addWidget(cancelButton);
    if (QWidget* bar = row->parentWidget())
        bar->setStyleSheet(QStringLiteral("QWidget{background:rgb(56,58,63);}"));
}

void SpliteCabinetFrame::initMainLayout()
{
    const auto line = [this] {
        auto* label = new QLabel(this);
        label->setFixedHeight(2);
        label->setStyleSheet(QStringLiteral("background-color:rgb(8,7,12);"));
        return label;
    };
    auto* layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(line());
    layout->addWidget(contentWidget);
    layout->addWidget(line());
    setLayout(layout);
}

int SpliteCabinetFrame::getRowCount() const
{
    return rowSpinBox->value();
}

int SpliteCabinetFrame::getColCount() const
{
    return colSpinBox->value();
}

void SpliteCabinetFrame::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        accept();
    TessmateSpace::EdgelessDialog::keyPressEvent(event);
}
