/*
 * Builds a frameless tool window from a generated form, restyles it and turns each alignment
 * button's click into one signal that carries the alignment type. The dialog moves no cabinets
 * itself; whoever is connected to the signal does the work. Without a native title bar it handles
 * its own dragging through a press offset shared by the three mouse handlers, and it paints its
 * own background and border.
 */
#include "CabinetsAlignmentDialog.h"

#include "StyleHelper.h"
#include "Ui_CabinetsAlignmentDialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>

// The dialog's pictures (and the shell's close button) live in this static
// library, where nothing registers them on its own.
static void registerAlignmentResources()
{
    Q_INIT_RESOURCE(shell);
    Q_INIT_RESOURCE(editor_align);
}
// Runs the registration during static initialisation, before main. The function stands outside the
// unnamed namespace because Q_INIT_RESOURCE can't be used inside one.
Q_CONSTRUCTOR_FUNCTION(registerAlignmentResources)

namespace {

// Gives one button its four state pictures. The kind \"top\" with the state \"hover\" makes
// :/Resource/Image/toolbar/btn_top_hover.png. The name must equal the button's object name, or the
// # selectors match nothing.
QString buttonStyle(const QString& name, const QString& kind)
{
    const QString base = QStringLiteral(":/Resource/Image/toolbar/btn_%1_%2.png");
    return QStringLiteral("QPushButton#%1{background:rgb(56,58,63);border-image:url(%2);}"
                          "QPushButton#%1:hover{border-image:url(%3);}"
                          "QPushButton#%1:pressed{border-image:url(%4);}"
                          "QPushButton#%1:disabled{border-image:url(%5);}")
        .arg(name, base.arg(kind, QStringLiteral("normal")), base.arg(kind, QStringLiteral("hover")),
             base.arg(kind, QStringLiteral("pressed")), base.arg(kind, QStringLiteral("disabled")));
}

} // namespace

CabinetsAlignmentDialog::CabinetsAlignmentDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CabinetsAlignmentDialog"));

    // The shell's form of this dialog (it also connects the slots by form
    // name); the title row and the separator are a little wider here.
    Ui_CabinetsAlignmentDialog form;
    // The form object is a local, but the widgets it creates are children of the dialog, so the
    // pointers taken from it below stay valid after it is gone.
    form.setupUi(this);
    form.layoutWidget->setGeometry(10, 6, 300, 27);
    form.label->setGeometry(5, 30, 298, 2);
    // The buttons stand in their row from the start, not only once shown.
    form.gridLayout_2->activate();
    form.horizontalLayout->activate();
    m_title = form.lbTitle;
    m_close = form.toolButton_close;
    m_top = form.pushButton_top;
    m_verCenter = form.pushButton_vercenter;
    m_bottom = form.pushButton_bottom;
    m_left = form.pushButton_left;
    m_horCenter = form.pushButton_horcenter;
    m_right = form.pushButton_right;

    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(304, 100);

    // Renamed for the style sheet once the slots are connected by form name.
    m_close->setObjectName(QStringLiteral("CloseAlignToolBtn"));
    // Connections hold the objects and not their names, so renaming doesn't cut them. Renaming
    // before setupUi had connected the slots would leave the on_..._clicked slots without a
    // signal.
    m_top->setObjectName(QStringLiteral("TopAlignPushBtn"));
    m_bottom->setObjectName(QStringLiteral("BottomAlignPushBtn"));
    m_left->setObjectName(QStringLiteral("LeftAlignPushBtn"));
    m_right->setObjectName(QStringLiteral("RightAlignPushBtn"));
    m_verCenter->setObjectName(QStringLiteral("VercenterAlignPushBtn"));
    m_horCenter->setObjectName(QStringLiteral("HorcenterAlignPushBtn"));
    m_title->setObjectName(QStringLiteral("CabinetsAlignmentLabel"));

    // The shared sheet comes first, so that where selectors weigh the same the dialog's own rules,
    // appended after it, win.
    QString sheet = StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css"));
    sheet += QStringLiteral("QDialog#CabinetsAlignmentDialog{background:rgb(56,58,63);color:rgb(230,230,230);"
                            "font:SimSun Arial;}"
                            "QLabel#CabinetsAlignmentLabel{color:rgb(230,230,230);}"
                            "QToolButton#CloseAlignToolBtn{background-color:transparent;border:none;"
                            "image:url(:/Resource/Image/recentopenproject/btn_close_normal.png);}"
                            "QToolButton#CloseAlignToolBtn:hover{"
                            "image:url(:/Resource/Image/recentopenproject/btn_close_hover.png);}"
                            "QToolButton#CloseAlignToolBtn:disabled{"
                            "image:url(:/Resource/Image/recentopenproject/btn_close_pressed.png);}");
    // The second argument is part of a picture's file name. Resource paths are case sensitive, so
    // \"btm\", \"VerCenter\" and \"horCenter\" must keep this exact spelling.
    sheet += buttonStyle(QStringLiteral("TopAlignPushBtn"), QStringLiteral("top"));
    sheet += buttonStyle(QStringLiteral("BottomAlignPushBtn"), QStringLiteral("btm"));
    sheet += buttonStyle(QStringLiteral("LeftAlignPushBtn"), QStringLiteral("left"));
    sheet += buttonStyle(QStringLiteral("RightAlignPushBtn"), QStringLiteral("right"));
    sheet += buttonStyle(QStringLiteral("VercenterAlignPushBtn"), QStringLiteral("VerCenter"));
    sheet += buttonStyle(QStringLiteral("HorcenterAlignPushBtn"), QStringLiteral("horCenter"));
    setStyleSheet(sheet);
    retranslate();
}

CabinetsAlignmentDialog::~CabinetsAlignmentDialog() = default;

void CabinetsAlignmentDialog::setButtonsEnabled(bool enabled)
{
    for (QPushButton* button : {m_top, m_bottom, m_left, m_right, m_verCenter, m_horCenter})
        button->setEnabled(enabled);
}

// Sets every visible text anew, so it can be called again after a language change. It needs the
// widget pointers, which is why the constructor calls it last.
void CabinetsAlignmentDialog::retranslate()
{
    m_close->setToolTip(tr("关闭"));
    m_top->setToolTip(tr("顶端对齐"));
    m_bottom->setToolTip(tr("底端对齐"));
    m_left->setToolTip(tr("左对齐"));
    m_right->setToolTip(tr("右对齐"));
    m_verCenter->setToolTip(tr("垂直居中"));
    m_horCenter->setToolTip(tr("水平居中"));
    m_title->setText(tr("对齐方式"));
    // Reads the label back, so the label's text has to be set first.
    setWindowTitle(m_title->text());
}

void CabinetsAlignmentDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Keeps the distance from the window's corner to the cursor. A press at (500,300) on a window
    // at (450,280) stores (50,20); moving to (510,305) then puts the window at (460,285).
    m_dragOffset = event->globalPos() - frameGeometry().topLeft();
    event->accept();
}

void CabinetsAlignmentDialog::mouseMoveEvent(QMouseEvent* event)
{
    // A move event reports no single button, so the set of held buttons is tested here, unlike in
    // the press and release handlers.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // (-1,-1) means that no drag is under way. A press inside the window gives offsets of 0 or
    // more, so it can't be mistaken for this mark.
    if (m_dragOffset != QPoint(-1, -1))
        move(event->globalPos() - m_dragOffset);
    event->accept();
}

void CabinetsAlignmentDialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragOffset = QPoint(-1, -1);
    event->accept();
}

void CabinetsAlignmentDialog::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRect(1, 1, width() - 1, height() - 1);
    painter.fillPath(path, QColor(56, 58, 63));
    painter.setPen(QColor(0, 0, 0, 80));
    painter.drawRect(QRectF(1, 1, width() - 2, height() - 2));
}

void CabinetsAlignmentDialog::on_toolButton_close_clicked()
{
    // Set before reject, so that code reacting to the dialog's closing already finds
    // isClosedByUser true. Nothing here sets it back; that is left to setClosedByUser.
    m_closedByUser = true;
    reject();
}

// This slot and the five below are found by name: on_, the form's object name, then the signal.
// Renaming one breaks its connection at run time without a compile error.
void CabinetsAlignmentDialog::on_pushButton_top_clicked()
{
    emit signals_alignmentType(AlignmentTop);
}

void CabinetsAlignmentDialog::on_pushButton_vercenter_clicked()
{
    emit signals_alignmentType(AlignmentVerCenter);
}

void CabinetsAlignmentDialog::on_pushButton_bottom_clicked()
{
    emit signals_alignmentType(AlignmentBottom);
}

void CabinetsAlignmentDialog::on_pushButton_left_clicked()
{
    emit signals_alignmentType(AlignmentLeft);
}

void CabinetsAlignmentDialog::on_pushButton_horcenter_clicked()
{
    emit signals_alignmentType(AlignmentHorCenter);
}

void CabinetsAlignmentDialog::on_pushButton_right_clicked()
{
    emit signals_alignmentType(AlignmentRight);
}
