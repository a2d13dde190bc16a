/*
 * Builds a frameless dialog by hand, fills it with a caller's texts and icon, and ends it with a
 * number that tells which button was used. The Ui class creates the widget tree with empty frames
 * where buttons belong, and createControls puts the real buttons into those frames.
 * setBoxInformation then sets the texts, widens buttons and box to fit them and centers the box
 * again. Button sizes have to be set before that call, because it measures captions against the
 * current widths. With no system frame, dragging and the shadow are handled in the mouse and paint
 * events.
 */
#include "CustomMessageBox.h"

#include "DefineCommonData.h"
#include "PushButtonEx.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtMath>

namespace Ui {

// Holds plain pointers to the widgets and layouts of the dialog. Qt's parent tree owns the
// objects, so destroying this class frees none of them. The nested layouts are created without a
// parent and get one when they are added to an outer layout.
class CustomMessageBox
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QGridLayout* gridLayout = nullptr;
    QWidget* widgetTitleBar = nullptr;
    QGridLayout* gridLayout_7 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* labelTitle = nullptr;
    QToolButton* toolButton = nullptr;
    QLabel* label_upLine = nullptr;
    QFrame* frame = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QWidget* widgetCentral = nullptr;
    QGridLayout* gridLayout_8 = nullptr;
    QFormLayout* formLayout = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QLabel* labelIcon = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QLabel* labelTips = nullptr;
    QLabel* label_down = nullptr;
    QWidget* widgetBottom = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QFrame* frame_apply = nullptr;
    QFrame* frame_ok = nullptr;
    QFrame* frame_cancel = nullptr;

    static QLabel* separator(QWidget* parent, const char* name)
    {
        auto* line = new QLabel(parent);
        line->setObjectName(QString::fromLatin1(name));
        line->setMinimumSize(0, 2);
        // 16777215 is Qt's upper limit for a widget's size, so the width is free while the height
        // is held at 2.
        line->setMaximumSize(16777215, 2);
        line->setStyleSheet(QStringLiteral("background-color: rgb(8,7,12);"));
        return line;
    }

    // Makes an empty holder for a button. The button is a plain child placed in no layout, so the
    // frame's fixed size is what reserves its place in the grid; whoever resizes one has to resize
    // the other.
    static QFrame* buttonFrame(QWidget* parent, const char* name)
    {
        auto* f = new QFrame(parent);
        f->setObjectName(QString::fromLatin1(name));
        f->setFixedSize(64, 30);
        f->setFrameShape(QFrame::NoFrame);
        f->setFrameShadow(QFrame::Raised);
        f->setStyleSheet(QString());
        return f;
    }

    void setupUi(QDialog* root)
    {
        root->setObjectName(QStringLiteral("CustomMessageBox"));
        root->resize(400, 203);
        root->setMinimumSize(0, 0);
        root->setStyleSheet(QStringLiteral("#CustomMessageBox{background-color: rgb(56,58,63);\n"
                                           "border: 1px solid rgb(8,7,12);}"));

        verticalLayout = new QVBoxLayout(root);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(6);
        // paintEvent fills the body from 10 pixels inside the window edge, so margins of 12 and
        // more keep the widgets off the shadow.
        verticalLayout->setContentsMargins(12, 12, 12, 20);

        gridLayout = new QGridLayout();
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSpacing(6);
        gridLayout->setContentsMargins(4, 0, 4, 0); // -1 of a nested layout is 0

        // Row 0: centred title, close button at the right.
        widgetTitleBar = new QWidget(root);
        widgetTitleBar->setObjectName(QStringLiteral("widgetTitleBar"));
        widgetTitleBar->setStyleSheet(QString());
        gridLayout_7 = new QGridLayout(widgetTitleBar);
        gridLayout_7->setObjectName(QStringLiteral("gridLayout_7"));
        gridLayout_7->setSpacing(6);
        gridLayout_7->setContentsMargins(5, 0, 0, 0);
        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        horizontalLayout_2->setSpacing(6);
        // This spacer and its twin after the title stretch equally and keep the title in the
        // middle of the space left of the close button.
        horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        labelTitle = new QLabel(widgetTitleBar);
        labelTitle->setObjectName(QStringLiteral("labelTitle"));
        horizontalLayout_2->addWidget(labelTitle);
        horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        toolButton = new QToolButton(widgetTitleBar);
        toolButton->setObjectName(QStringLiteral("toolButton"));
        toolButton->setFixedSize(30, 20);
        horizontalLayout_2->addWidget(toolButton);
        gridLayout_7->addLayout(horizontalLayout_2, 0, 0, 1, 1);
        gridLayout->addWidget(widgetTitleBar, 0, 0, 1, 1);

        label_upLine = separator(root, "label_upLine");
        gridLayout->addWidget(label_upLine, 1, 0, 1, 1);

        // Row 2: icon and text.
        frame = new QFrame(root);
        frame->setObjectName(QStringLiteral("frame"));
        frame->setFrameShape(QFrame::NoFrame);
        gridLayout_3 = new QGridLayout(frame);
        gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
        gridLayout_3->setSpacing(6);
        gridLayout_3->setContentsMargins(11, 11, 11, 11);
        widgetCentral = new QWidget(frame);
        widgetCentral->setObjectName(QStringLiteral("widgetCentral"));
        gridLayout_8 = new QGridLayout(widgetCentral);
        gridLayout_8->setObjectName(QStringLiteral("gridLayout_8"));
        gridLayout_8->setSpacing(6);
        gridLayout_8->setContentsMargins(0, 9, 0, 0);
        formLayout = new QFormLayout();
        formLayout->setObjectName(QStringLiteral("formLayout"));
        formLayout->setSpacing(6);
        formLayout->setHorizontalSpacing(6);
        formLayout->setContentsMargins(30, 0, 0, 0);
        verticalLayout_3 = new QVBoxLayout();
        verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
        verticalLayout_3->setSpacing(6);
        labelIcon = new QLabel(widgetCentral);
        labelIcon->setObjectName(QStringLiteral("labelIcon"));
        labelIcon->setFixedSize(48, 48);
        labelIcon->setScaledContents(false);
        labelIcon->setWordWrap(false);
        verticalLayout_3->addWidget(labelIcon);
        // Takes up spare height below the icon, so the icon stays at the top when the box grows.
        // The text column ends with the same kind of spacer.
        verticalLayout_3->addItem(new QSpacerItem(20, 18, QSizePolicy::Minimum, QSizePolicy::Expanding));
        formLayout->setLayout(0, QFormLayout::LabelRole, verticalLayout_3);
        verticalLayout_2 = new QVBoxLayout();
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setSpacing(6);
        verticalLayout_2->setContentsMargins(0, 15, 0, 0);
        labelTips = new QLabel(widgetCentral);
        labelTips->setObjectName(QStringLiteral("labelTips"));
        labelTips->setStyleSheet(QString());
        labelTips->setScaledContents(false);
        verticalLayout_2->addWidget(labelTips);
        verticalLayout_2->addItem(new QSpacerItem(20, 18, QSizePolicy::Minimum, QSizePolicy::Expanding));
        formLayout->setLayout(0, QFormLayout::FieldRole, verticalLayout_2);
        gridLayout_8->addLayout(formLayout, 0, 0, 1, 1);
        gridLayout_3->addWidget(widgetCentral, 1, 0, 1, 1);
        gridLayout->addWidget(frame, 2, 0, 1, 1);

        label_down = separator(root, "label_down");
        gridLayout->addWidget(label_down, 3, 0, 1, 1);

        // Row 4: Apply, OK, Cancel pushed to the right.
        widgetBottom = new QWidget(root);
        widgetBottom->setObjectName(QStringLiteral("widgetBottom"));
        widgetBottom->setMinimumSize(0, 32);
        widgetBottom->setMaximumSize(16777215, 32);
        gridLayout_4 = new QGridLayout(widgetBottom);
        gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
        gridLayout_4->setSpacing(6);
        gridLayout_4->setHorizontalSpacing(20);
        gridLayout_4->setVerticalSpacing(0);
        gridLayout_4->setContentsMargins(0, 0, 12, 10);
        // The one expanding item in the row: it absorbs the free width and pushes the button
        // frames to the right.
        gridLayout_4->addItem(new QSpacerItem(113, 19, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0, 1, 1);
        frame_apply = buttonFrame(widgetBottom, "frame_apply");
        gridLayout_4->addWidget(frame_apply, 0, 1, 1, 1);
        frame_ok = buttonFrame(widgetBottom, "frame_ok");
        gridLayout_4->addWidget(frame_ok, 0, 2, 1, 1);
        frame_cancel = buttonFrame(widgetBottom, "frame_cancel");
        gridLayout_4->addWidget(frame_cancel, 0, 3, 1, 1);
        gridLayout->addWidget(widgetBottom, 4, 0, 1, 1);

        verticalLayout->addLayout(gridLayout);

        // Comes last because it writes into labels and buttons that must already exist.
        retranslateUi(root);
    }

    void retranslateUi(QDialog* root)
    {
        root->setWindowTitle(QCoreApplication::translate("CustomMessageBox", "MyMessageBox"));
        labelTitle->setText(QCoreApplication::translate("CustomMessageBox", "Title"));
        toolButton->setText(QString());
    }
};

} // namespace Ui

namespace {

// OK carries its own complete sheet, so its look does not depend on an application sheet giving it
// one.
QString okButtonSheet()
{
    return "QPushButton{background:rgb(48,50,56);color:rgb(230,230,230);font:" + DefineCommonData::getNormalFont()
        + ";border:1px solid rgb(230,112,7);border-radius:14px;}"
          "QPushButton:hover{background:rgb(48,50,56);color:rgb(255,255,255);border-color:rgb(233,127,32);}"
          "QPushButton:pressed{background:rgb(31,31,31);color:rgb(255,255,255);border-color:rgb(226,100,12);}";
}

// The close button's pictures belong to the host program's title bar; a host
// without them shows a plain button.
const char kCloseButtonSheet[] =
    "QToolButton{border-image:url(\":/Resource/Image/titleBar/btn_close_normal@2x.png\");}"
    "QToolButton:hover{border-image:url(\":/Resource/Image/titleBar/btn_close_hover@2x.png\");}"
    "QToolButton:pressed{border-image:url(\":/Resource/Image/titleBar/btn_close_pressed@2x.png\");}";

} // namespace

CustomMessageBox::CustomMessageBox(QWidget* parent)
    : QDialog(parent)
    , form(new Ui::CustomMessageBox)
{
    form->setupUi(this);
    setWindowIcon(QIcon(QCoreApplication::applicationDirPath() + QStringLiteral("/Resource/image/logo.png")));
    // Needs the frames from setupUi, since it makes the buttons as their children and copies their
    // sizes.
    createControls();
    // The parent is passed in directly because the parentWidget member is set just after this.
    // That member hides QWidget::parentWidget() inside the class.
    moveWindow(parent);
    parentWidget = parent;

    form->formLayout->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->formLayout->setFormAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Replaces the sheet setupUi gave the dialog; the visible body is filled by paintEvent.
    // Without a selector the rule also reaches the child widgets, while the OK and close buttons
    // override parts of it with their own sheets.
    setStyleSheet("color:rgb(230,230,230);font:" + DefineCommonData::getNormalFont() + ';');

    form->toolButton->setStyleSheet(QString::fromLatin1(kCloseButtonSheet));
    connect(form->toolButton, &QToolButton::clicked, this, &CustomMessageBox::slot_closeBtnClicked);
    // Connected but hidden by default; setCloseBtnIsVisible(true) brings it up.
    form->toolButton->hide();
}

CustomMessageBox::~CustomMessageBox()
{
    // Frees the pointer holder alone. The widgets go afterwards, when the base class destructor
    // deletes the dialog's children.
    delete form;
}

void CustomMessageBox::createControls()
{
    // The box deletes itself when it is closed, so it must be created with new and not kept on the
    // stack.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Leaves unpainted pixels see-through, which the soft shadow around the body needs.
    setAttribute(Qt::WA_TranslucentBackground);

    QFont titleFont = form->labelTitle->font();
    titleFont.setWeight(75);
    form->labelTitle->setFont(titleFont);

    form->labelTips->setWordWrap(false);
    form->labelTips->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Apply and Cancel take their look from the host's application sheet.
    applyButton = new PushButtonEx(form->frame_apply);
    applyButton->setObjectName(QStringLiteral("ActivedPushButton"));
    applyButton->setFixedSize(form->frame_apply->size());
    connect(applyButton, &QPushButton::clicked, this, &CustomMessageBox::on_handleApplyClicked);

    okButton = new PushButtonEx(form->frame_ok);
    okButton->setStyleSheet(okButtonSheet());
    okButton->setFixedSize(form->frame_ok->size());
    connect(okButton, &QPushButton::clicked, this, &CustomMessageBox::on_handleOkClicked);

    cancelButton = new PushButtonEx(form->frame_cancel);
    cancelButton->setObjectName(QStringLiteral("ActivedPushButton"));
    cancelButton->setFixedSize(form->frame_cancel->size());
    connect(cancelButton, &QPushButton::clicked, this, &CustomMessageBox::on_handleCancelClicked);
}

// Fills the box and fits its size to the content. Call it once per box, before showing it: the
// growth is added to the current size, so a second call could add to it again.
void CustomMessageBox::setBoxInformation(QString title, QString text, QPixmap icon, bool noCloseOnApply,
                                         bool hideOk, bool hideCancel, bool hideApply,
                                         QString applyText, QString okText, QString cancelText)
{
    form->labelTitle->setText(QStringLiteral("  ") + title + QStringLiteral("  "));
    // The window list and the task bar name the box by its own title.
    setWindowTitle(title);

    form->labelTips->setText(text);
    const QFontMetrics metrics(form->labelTips->font());
    const int textWidth = metrics.horizontalAdvance(text);
    const int lineHeight = metrics.height();
    // The part of the text that goes past the label's present width, with the label's left offset
    // subtracted as well. Zero or less means the box keeps its size.
    const int extra = textWidth - form->labelTips->width() - form->labelTips->x();

    form->labelIcon->setPixmap(icon);

    okButton->setText(okText);
    form->frame_ok->setVisible(!hideOk);
    cancelButton->setText(cancelText);
    form->frame_cancel->setVisible(!hideCancel);
    applyButton->setText(applyText);
    form->frame_apply->setVisible(!hideApply);
    // A caption longer than its button widens the button, and the box with it.
    for (const auto& pair : {qMakePair(form->frame_ok, okButton), qMakePair(form->frame_cancel, cancelButton),
                             qMakePair(form->frame_apply, applyButton)}) {
        // Applies the style sheet's font to the button now; otherwise the caption could be
        // measured in a font it is not shown in.
        pair.second->ensurePolished();
        // Adds 16 pixels to the text's width as room around it. A 70 pixel caption needs 86, so a
        // frame of 64 grows to 86; a 40 pixel caption needs 56 and the frame stays at 64.
        const int need = pair.second->fontMetrics().horizontalAdvance(pair.second->text()) + 16;
        // Widths are only ever raised here, so a size set beforehand acts as a minimum. Frame and
        // button change together because no layout ties them.
        if (need > pair.first->width()) {
            pair.first->setFixedWidth(need);
            pair.second->setFixedWidth(need);
            // Shown again at the new width before the box is first shown.
            pair.second->setText(pair.second->text());
        }
    }

    this->noCloseOnApply = noCloseOnApply;

    // With extra at 650 the box gets 280 pixels wider and 650 / 300 = 2 line heights taller, the
    // division dropping the rest. With extra at 120 it gets just 120 pixels wider, and exactly 300
    // still takes that second branch.
    if (extra > 300)
        resize(width() + 280, height() + (extra / 300) * lineHeight);
    else if (extra >= 1)
        resize(width() + extra, height());
    // resize keeps the top left corner in place, so the box has to be centered anew for its
    // changed size.
    moveWindow(parentWidget);
}

void CustomMessageBox::setCloseBtnIsVisible(bool visible)
{
    form->toolButton->setVisible(visible);
}

// Sets the frame first and copies its size to the button. Use it before setBoxInformation, which
// may widen the button for its caption; a later call would undo that.
void CustomMessageBox::setAppltBtnSize(int w, int h)
{
    form->frame_apply->setFixedSize(w, h);
    applyButton->setFixedSize(form->frame_apply->size());
}

void CustomMessageBox::setOkBtnSize(int w, int h)
{
    form->frame_ok->setFixedSize(w, h);
    okButton->setFixedSize(form->frame_ok->size());
}

void CustomMessageBox::setCancleBtnSize(int w, int h)
{
    form->frame_cancel->setFixedSize(w, h);
    cancelButton->setFixedSize(form->frame_cancel->size());
}

// Centred on the window it was opened from, at the size it is shown with.
void CustomMessageBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    moveWindow(parentWidget);
}

void CustomMessageBox::moveWindow(QWidget* parent)
{
    if (parent) {
        // Over the parent's window: a widget inside it has coordinates of
        // its own parent, which would put the box anywhere on the screen.
        const QWidget* owner = parent->window();
        // The frame geometry is in screen coordinates and includes the window's title bar. For a
        // window at (100, 100) of 1000 by 800 and a box of 400 by 203, the box goes to (400, 398).
        const QRect area = owner->frameGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
        return;
    }
    // Without a parent the box is centered on the primary screen; with no screen at all it stays
    // where it is.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    move((area.width() - width()) / 2, (area.height() - height()) / 2);
}

void CustomMessageBox::on_handleOkClicked()
{
    done(1);
}

void CustomMessageBox::on_handleCancelClicked()
{
    done(0);
}

void CustomMessageBox::on_handleApplyClicked()
{
    done(2);
    if (!noCloseOnApply)
        close();
}

void CustomMessageBox::slot_closeBtnClicked()
{
    done(255);
    close();
}

void CustomMessageBox::keyPressEvent(QKeyEvent* event)
{
    // accept() ends the dialog with QDialog::Accepted, which is 1, the same code as OK. Escape is
    // left to the base class, whose reject() gives 0.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        accept();
    QDialog::keyPressEvent(event);
}

// Starts moving the box by hand, as a frameless window has no title bar from the system. Presses
// that child widgets such as labels ignore arrive here too, so the title can be dragged.
void CustomMessageBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dragging = true;
    // Keeps the distance from the window's corner to the cursor. A press at (500, 300) on a box at
    // (400, 250) stores (100, 50); moving the cursor to (520, 310) then puts the box at (420,
    // 260), so it does not jump to the cursor.
    dragOffset = event->screenPos().toPoint() - pos();
}

void CustomMessageBox::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging)
        move(event->screenPos().toPoint() - dragOffset);
}

void CustomMessageBox::mouseReleaseEvent(QMouseEvent*)
{
    dragging = false;
}

void CustomMessageBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);

    QPainterPath body;
    body.setFillRule(Qt::WindingFill);
    // Leaves a border 10 pixels wide on each side for the shadow rings.
    body.addRect(10, 10, width() - 20, height() - 20);
    painter.fillPath(body, QBrush(QColor(56, 58, 63)));

    // Ten rings of falling alpha outside the body make the shadow.
    QColor shade(0, 0, 0);
    // The first ring lies on the body's edge with an inset of 10, and the last one has an inset of
    // 1.
    for (int i = 0; i < 10; ++i) {
        const int n = 10 - i;
        QPainterPath ring;
        ring.setFillRule(Qt::WindingFill);
        ring.addRect(n, n, width() - 2 * n, height() - 2 * n);
        // Alpha falls quickly at first and then slowly: 150 for i = 0, 100 for i = 1, 50 for i = 4
        // and 0 for i = 9. More rings would make it negative, so the count and the factor 50
        // belong together.
        shade.setAlpha(static_cast<int>(150 - qSqrt(i) * 50));
        painter.setPen(shade);
        painter.drawPath(ring);
    }
}
