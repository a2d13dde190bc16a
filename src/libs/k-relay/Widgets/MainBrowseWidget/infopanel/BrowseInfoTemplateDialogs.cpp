/*
 * Implements a frameless dialog for picking a numbered preset slot, and its save and delete
 * variants. The base class builds title, body and button bands, handles dragging and closing, and
 * fills the list; each variant supplies its texts and says what confirming does.
 * setTemplateCount() has to be called before the dialog is shown, because the list starts empty.
 * Confirming emits the zero-based list index and then accepts, while cancelling only closes.
 */
#include "BrowseInfoTemplateDialogs.h"

#include "KRelayPanelSupport.h"
#include "LabelEx.h"
#include "PushButtonEx.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace krelay {

namespace {
// Has no selector, so it applies to the band it is set on and also to the widgets inside it.
const char kBandSheet[] = "color:rgb(230,230,230);font:SimSun Arial;";
} // namespace

// Sets no captions: they need entryWord(), which is pure virtual and can't be called for a
// subclass while the base is still being built. The subclass constructors call updateLanguage()
// for this reason.
BrowseInfoTemplateDialogBase::BrowseInfoTemplateDialogBase(QWidget* parent)
    : QDialog(parent)
{
    m_strGlobalStyle = KRelayPanelSupport::globalStyle();
    // Fixed before the bands are made, because their heights are computed from height(). With 245
    // the title band gets 245 / 8 = 30 in integer division.
    setFixedSize(395, 245);
    // Without a window frame there is no system title bar, hence the title band with its own close
    // button and the mouse handlers that move the window.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The global rules address the push buttons by their object names.
    setStyleSheet(m_strGlobalStyle
                  + QStringLiteral("QDialog{background:rgb(56,58,63);color:rgb(230,230,230);border:1px solid "
                                   "rgb(8,7,12);font:SimSun Arial;}"));

    m_pTitleFrame = new QFrame(this);
    m_pTitleFrame->setFrameShape(QFrame::NoFrame);
    m_pTitleFrame->setFixedHeight(height() / 8);
    m_pTitleFrame->setStyleSheet(QString::fromLatin1(kBandSheet));
    m_pTitleLabel = new QLabel(m_pTitleFrame);
    m_pCloseBtn = new QToolButton(m_pTitleFrame);
    m_pCloseBtn->setFixedSize(30, 20);
    m_pCloseBtn->setStyleSheet(
        QStringLiteral("QToolButton{border-image:url(%1);background:transparent;}QToolButton:hover{border-image:url(%2);}"
                       "QToolButton:pressed{border-image:url(%3);}")
            .arg(QStringLiteral(":/resource/image/menu/btn_close_normal.png"),
                 QStringLiteral(":/resource/image/menu/btn_close_hover.png"),
                 QStringLiteral(":/resource/image/menu/btn_close_pressed.png")));
    auto* titleLayout = new QHBoxLayout(m_pTitleFrame);
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    // The stretches on both sides centre the title in the room left of the close button.
    titleLayout->addStretch();
    titleLayout->addWidget(m_pTitleLabel);
    titleLayout->addStretch();
    titleLayout->addWidget(m_pCloseBtn);

    // Each call makes a new two-pixel line owned by the dialog.
    auto separator = [this] {
        auto* line = new QLabel(this);
        line->setFixedHeight(2);
        line->setStyleSheet(QStringLiteral("background:rgb(8,7,12);"));
        return line;
    };
    m_pTopLine = separator();

    m_pBodyFrame = new QFrame(this);
    m_pBodyFrame->setFrameShape(QFrame::NoFrame);
    m_pBodyFrame->setFixedHeight(6 * height() / 8);
    m_pBodyFrame->setStyleSheet(QString::fromLatin1(kBandSheet));
    m_pPromptLabel = new QLabel(m_pBodyFrame);
    m_pTemplateLabel = new LabelEx(m_pBodyFrame);
    m_pTemplateList = new QComboBox(m_pBodyFrame);
    m_pTemplateList->setFixedSize(180, 30);
    // An explicit list view lets style sheet rules for items take effect in the popup. It is set
    // before the scroll bar is fetched below, since replacing the view would replace that scroll
    // bar as well.
    m_pTemplateList->setView(new QListView(m_pTemplateList));
    m_pTemplateList->setStyleSheet(m_strGlobalStyle);
    QScrollBar* popupBar = m_pTemplateList->view()->verticalScrollBar();
    popupBar->setObjectName(QStringLiteral("ComBoboxScrollBar"));
    // Of the global rules only those naming it reach it.
    popupBar->setStyleSheet(KRelayPanelSupport::globalRulesNaming(popupBar->objectName()));
    auto* listRow = new QHBoxLayout;
    listRow->setSpacing(20);
    listRow->setContentsMargins(0, 0, 0, 0);
    listRow->addWidget(m_pTemplateLabel);
    listRow->addWidget(m_pTemplateList);
    listRow->addStretch();
    auto* bodyLayout = new QVBoxLayout(m_pBodyFrame);
    bodyLayout->setSpacing(30);
    // Narrow margins: the dialog's fixed width leaves the caption beside the
    // list its room in a longer language.
    bodyLayout->setContentsMargins(30, 30, 30, 0);
    bodyLayout->addWidget(m_pPromptLabel);
    bodyLayout->addLayout(listRow);
    bodyLayout->addStretch();

    m_pBottomLine = separator();

    m_pButtonFrame = new QFrame(this);
    m_pButtonFrame->setFrameShape(QFrame::NoFrame);
    m_pButtonFrame->setFixedHeight(height() / 4);
    m_pButtonFrame->setStyleSheet(QString::fromLatin1(kBandSheet));
    m_pConfirmBtn = new PushButtonEx(m_pButtonFrame);
    m_pConfirmBtn->setObjectName(QStringLiteral("ActivedPushButton"));
    // At least the design's width, more for a longer caption.
    m_pConfirmBtn->setMinimumWidth(70);
    m_pConfirmBtn->setFixedHeight(30);
    m_pCancelBtn = new PushButtonEx(m_pButtonFrame);
    m_pCancelBtn->setObjectName(QStringLiteral("NoActivedPushButton"));
    // At least the design's width, more for a longer caption.
    m_pCancelBtn->setMinimumWidth(70);
    m_pCancelBtn->setFixedHeight(30);
    auto* buttonLayout = new QHBoxLayout(m_pButtonFrame);
    buttonLayout->setSpacing(20);
    buttonLayout->setContentsMargins(0, 0, 15, 0);
    buttonLayout->addStretch();
    buttonLayout->addWidget(m_pConfirmBtn);
    buttonLayout->addWidget(m_pCancelBtn);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(m_pTitleFrame);
    layout->addWidget(m_pTopLine);
    layout->addWidget(m_pBodyFrame);
    layout->addWidget(m_pBottomLine);
    layout->addWidget(m_pButtonFrame);

    // Both ways out end the dialog as rejected and emit no template signal. The confirm button is
    // connected in the subclasses, as each has its own signal.
    connect(m_pCancelBtn, &QPushButton::clicked, this, &QDialog::close);
    connect(m_pCloseBtn, &QToolButton::clicked, this, &QDialog::close);
}

void BrowseInfoTemplateDialogBase::setTemplateCount(int n)
{
    // Refills from scratch, so repeated calls don't pile up entries. A count of 3 gives numbers 1
    // to 3 at indexes 0 to 2; after a count of 0 the list is empty and its current index is -1.
    m_pTemplateList->clear();
    const QString word = entryWord();
    for (int k = 1; k <= n; ++k)
        m_pTemplateList->addItem(word + QLatin1Char(' ') + QString::number(k));
}

void BrowseInfoTemplateDialogBase::retranslateEntries()
{
    const QString word = entryWord();
    for (int i = 0; i < m_pTemplateList->count(); ++i) {
        // An entry is "word number", so the number is the second part: "模板 3" splits into "模板" and
        // "3". This requires a word without a space of its own. Changing the text in place keeps
        // the current selection.
        const QStringList parts = m_pTemplateList->itemText(i).split(QLatin1Char(' '));
        if (parts.size() >= 2)
            m_pTemplateList->setItemText(i, word + QLatin1Char(' ') + parts.at(1));
    }
}

void BrowseInfoTemplateDialogBase::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_bDragging = true;
        // Remembers where inside the window it was gripped. With the window at (100,100) and a
        // press at (150,110) the offset is (50,10); moving the pointer to (170,130) then places
        // the window at (120,120).
        m_dragOffset = event->globalPos() - pos();
        event->accept();
        return;
    }
    QDialog::mousePressEvent(event);
}

void BrowseInfoTemplateDialogBase::mouseMoveEvent(QMouseEvent* event)
{
    // The button test keeps the window from following the pointer if a release never arrived here.
    if (m_bDragging && event->buttons() != Qt::NoButton) {
        move(event->globalPos() - m_dragOffset);
        event->accept();
        return;
    }
    QDialog::mouseMoveEvent(event);
}

void BrowseInfoTemplateDialogBase::mouseReleaseEvent(QMouseEvent* event)
{
    // The release of any button ends the drag, not just that of the left one.
    m_bDragging = false;
    QDialog::mouseReleaseEvent(event);
}

// ---- save ------------------------------------------------------------------------------

BrowseInfoTemplateSaveDialog::BrowseInfoTemplateSaveDialog(QWidget* parent)
    : BrowseInfoTemplateDialogBase(parent)
{
    // The list is still empty here, so only the fixed captions are set; setTemplateCount() adds
    // the entries later.
    updateLanguage();
    connect(m_pConfirmBtn, &QPushButton::clicked, this, &BrowseInfoTemplateSaveDialog::slot_confirmClicked);
}

QString BrowseInfoTemplateSaveDialog::entryWord() const
{
    return tr("模板");
}

void BrowseInfoTemplateSaveDialog::updateLanguage()
{
    retranslateEntries();
    m_pTitleLabel->setText(tr("保存"));
    m_pPromptLabel->setText(tr("保存到模板"));
    m_pTemplateLabel->setText(tr("模板"));
    m_pConfirmBtn->setText(tr("确定"));
    m_pCancelBtn->setText(tr("取消"));
}

void BrowseInfoTemplateSaveDialog::slot_confirmClicked()
{
    // The signal goes out before accept(), so a directly connected receiver runs, and may ask its
    // own question, while this dialog is still open. The entry numbered 3 is sent as 2, and an
    // empty list as -1, which the receiver must reject.
    emit signals_saveTemplate(m_pTemplateList->currentIndex());
    accept();
}

// ---- delete ----------------------------------------------------------------------------

BrowseInfoTemplateDeleteDialog::BrowseInfoTemplateDeleteDialog(QWidget* parent)
    : BrowseInfoTemplateDialogBase(parent)
{
    updateLanguage();
    connect(m_pConfirmBtn, &QPushButton::clicked, this, &BrowseInfoTemplateDeleteDialog::slot_deleteTemplate);
}

QString BrowseInfoTemplateDeleteDialog::entryWord() const
{
    return tr("模板");
}

void BrowseInfoTemplateDeleteDialog::updateLanguage()
{
    retranslateEntries();
    m_pTitleLabel->setText(tr("删除"));
    m_pPromptLabel->setText(tr("选择要删除的模板数据"));
    m_pTemplateLabel->setText(tr("模板"));
    m_pConfirmBtn->setText(tr("删除"));
    m_pCancelBtn->setText(tr("取消"));
}

void BrowseInfoTemplateDeleteDialog::slot_deleteTemplate()
{
    // Same order and numbering as when saving: the zero-based index first, then the close. The
    // dialog deletes nothing itself; the connected receiver does the work.
    emit signals_deleteTemplate(m_pTemplateList->currentIndex());
    accept();
}

} // namespace krelay
