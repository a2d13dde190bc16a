#include "RibbonTools.h"

#include "ComboBoxEx.h"
#include "EdgelessDialog.h"
#include "KvToolButton.h"
#include "LabelEx.h"
#include "TitleBar.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// The ribbon's pictures, and the shell's style sheet and title bar pictures
// that its dialogs use, are compiled into this static library, where nothing
// registers them on its own; every tab and dialog of the ribbon reaches this file.
static void registerRibbonResources()
{
    Q_INIT_RESOURCE(shell);
    Q_INIT_RESOURCE(mainwindow);
}
Q_CONSTRUCTOR_FUNCTION(registerRibbonResources)

namespace {

const char ListButtonStyle[] =
    "QPushButton{background:rgb(48,50,56);border:1px solid rgb(48,50,56);border-radius:5px;}"
    "QPushButton:hover{background:rgb(48,50,56);border:1px solid rgb(153,153,153);}"
    "QPushButton:pressed{background:rgb(26,26,26);border:1px solid rgb(153,153,153);}";

QHBoxLayout* centredRow(QWidget* widget)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(widget);
    row->addStretch();
    return row;
}

} // namespace

QString RibbonTools::normalImage(const QString& folder, const QString& name)
{
    return QStringLiteral(":/Resource/Image/%1/btn_%2_normalDouble.png").arg(folder, name);
}

QString RibbonTools::disabledImage(const QString& folder, const QString& name)
{
    return QStringLiteral(":/Resource/Image/%1/btn_%2_disableDouble.png").arg(folder, name);
}

KvToolButton* RibbonTools::toolButton(QWidget* parent, const QString& caption, const QString& folder,
                                      const QString& name, Start start)
{
    return toolButtonWithImages(parent, caption, normalImage(folder, name), disabledImage(folder, name), start);
}

KvToolButton* RibbonTools::toolButtonWithImages(QWidget* parent, const QString& caption, const QString& normal,
                                                const QString& disabled, Start start)
{
    auto* button = new KvToolButton(parent, TopToBottom);
    button->setStrDownText(caption);
    if (start == Start::Disabled)
        button->setEnabled(false);
    button->setUpLabelImg(normal, disabled);
    return button;
}

RibbonTools::ListButton RibbonTools::listButton(QWidget* parent, const QString& caption, const char* listProperty)
{
    ListButton parts;
    parts.button = new QPushButton(parent);
    parts.button->setFixedSize(66, 70);
    // A ribbon button of the design's size, as the tool buttons beside it: a
    // longer caption is cut and whole in the tool tip.
    parts.button->setProperty("elidesByDesign", true);
    parts.button->setStyleSheet(QLatin1String(ListButtonStyle));

    parts.list = new ComboBoxEx(parts.button, QStringLiteral(":/Resource/Image/projectTab/btn_ArrowDown_normalDouble.png"),
                                QStringLiteral(":/Resource/Image/projectTab/btn_ArrowUp_normalDouble.png"), QString());
    parts.list->setFocusPolicy(Qt::NoFocus);
    parts.list->setListViewWidth(150);
    parts.list->setProperty(listProperty, true);
    parts.list->setFixedSize(64, 42);

    parts.caption = new LabelEx(parts.button);
    parts.caption->setFixedWidth(64);
    parts.caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    parts.caption->setText(caption);
    parts.caption->setStyleSheet(QStringLiteral("QLabel{background:transparent;color: rgb(230,230,230);font:SimSun Arial;}"));

    auto* column = new QVBoxLayout(parts.button);
    column->setSpacing(6);
    column->setContentsMargins(0, 3, 0, 7);
    column->addLayout(centredRow(parts.list));
    column->addLayout(centredRow(parts.caption));
    return parts;
}

void RibbonTools::setUpDialogFrame(TessmateSpace::EdgelessDialog* dialog, const QString& styleText,
                                   const QString& closeTip, const QString& okText, const QString& cancelText)
{
    TessmateSpace::TitleBar* bar = dialog->titleBar();
    QToolButton* close = bar->titleButton(TessmateSpace::TitleBar::CloseButton);
    close->setToolTip(closeTip);
    close->setStyleSheet(styleText);
    bar->setTitleButtonIcon(TessmateSpace::TitleBar::CloseButton,
                            QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
    bar->setTitleButtonVisible(TessmateSpace::TitleBar::LogoButton, false);

    dialog->buttonLayout()->setSpacing(20);
    dialog->buttonLayout()->setContentsMargins(20, 10, 20, 15);
    dialog->okButton()->setText(okText);
    dialog->okButton()->setFixedSize(70, 30);
    dialog->okButton()->setProperty("class", QStringLiteral("Active"));
    dialog->cancelButton()->setText(cancelText);
    dialog->cancelButton()->setFixedSize(70, 30);
    dialog->cancelButton()->setProperty("class", QStringLiteral("NoActive"));
}
