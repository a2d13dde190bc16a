/*
 * Lays out a fixed-size, frameless dialog by hand, fills its combo box with the accepted language
 * names and reports the confirmed entry by its index. Callers fill the list first, then preselect
 * a language, because the preselection searches the entries already there. Confirming goes through
 * accept(), which sends the index and closes; the cancel and close buttons both end in reject().
 * As the window has no title bar to drag, the three mouse handlers move it, sharing m_dragOffset.
 * Captions are set in retranslateUi(), which also resizes the buttons to fit them.
 */
#include "LanguageSelectedDialog.h"

#include "ComboBoxEx.h"
#include "PushButtonEx.h"
#include "StyleHelper.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

namespace {

// No press inside the dialog can give this offset: in the 341 by 172 frameless window offsets run
// from (0, 0) to (340, 171).
const QPoint kNoDrag(-1, -1);

QFrame* frame(QWidget* parent, const char* name, const QRect& geometry, QFrame::Shape shape)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(geometry);
    f->setFrameShape(shape);
    f->setFrameShadow(QFrame::Raised);
    return f;
}

} // namespace

LanguageSelectedDialog::LanguageSelectedDialog(QWidget* parent)
    : QDialog(parent)
{
    // The dialog's style sheet below selects by this name, so the background image is lost if the
    // two differ.
    setObjectName(QStringLiteral("LanguageSelectedDialog"));
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label_language"));
    // Wide enough for the longer translations of "语言"; still left of the list.
    m_label->setGeometry(44, 58, 74, 16);
    m_label->setStyleSheet(QStringLiteral("font: SimSun Arial;"));
    m_comboFrame = frame(this, "frame_languageselected", QRect(120, 50, 150, 30), QFrame::StyledPanel);
    m_okFrame = frame(this, "frame_ok", QRect(160, 120, 70, 30), QFrame::NoFrame);
    m_cancelFrame = frame(this, "frame_cancel", QRect(250, 120, 70, 30), QFrame::NoFrame);
    m_toolButton = new QToolButton(this);
    m_toolButton->setObjectName(QStringLiteral("toolButton"));
    m_toolButton->setGeometry(305, 5, 30, 20);
    m_toolButton->setIconSize(QSize(30, 20));
    connect(m_toolButton, &QToolButton::clicked, this, &LanguageSelectedDialog::on_toolButton_clicked);

    setFixedSize(341, 172);
    // Makes the dialog modal even when it is opened with show().
    setAttribute(Qt::WA_ShowModal);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("QDialog#LanguageSelectedDialog{border-color: rgb(255, 255, 255);"
                                 "border-image: url(:/Resource/Image/recentopenproject/language_bg.png);}"));
    m_styleSheet = StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css"));
    m_toolButton->setStyleSheet(QStringLiteral(
        "QToolButton{border-image: url(:/Resource/Image/recentopenproject/btn_close_normal.png);}"
        "QToolButton:hover{border-image: url(:/Resource/Image/recentopenproject/btn_close_hover.png);}"
        "QToolButton:pressed{border-image: url(:/Resource/Image/recentopenproject/btn_close_pressed.png);}"));

    m_combo = new ComboBoxEx(m_comboFrame, QStringLiteral(":/Resource/Image/combBox/combBox_normal.png"),
                             QStringLiteral(":/Resource/Image/combBox/combBox_down.png"), QString());
    m_combo->setGeometry(0, 0, m_comboFrame->width(), m_comboFrame->height());
    m_combo->setIsDrawText(true);
    const QColor light(245, 245, 245);
    m_combo->setBgCurrentItemColor(light);
    m_combo->setBgHoverItemColor(light);
    m_combo->setBgPressedItemColor(light);
    m_combo->setBgListViewItemColor(light);
    m_combo->setBorderHoverColor(QColor(128, 128, 128));
    m_combo->setBorderPressedColor(QColor(128, 128, 128));
    m_combo->setBorderHoverWidth(1);
    m_combo->setBorderPressedWidth(1);
    m_combo->setNormalFontColor(Qt::black);
    m_combo->setHoverFontColor(Qt::black);
    m_combo->setPressedFontColor(Qt::black);
    m_combo->setFontColor(Qt::black);
    connect(m_combo, &QComboBox::currentTextChanged, this, &LanguageSelectedDialog::on_currentLangTextChanged);

    m_ok = new PushButtonEx(m_okFrame);
    m_ok->setObjectName(QStringLiteral("LangDialogActivedPushBtn"));
    m_ok->setGeometry(0, 0, m_okFrame->width(), m_okFrame->height());
    m_ok->setStyleSheet(m_styleSheet);
    m_cancel = new PushButtonEx(m_cancelFrame);
    m_cancel->setObjectName(QStringLiteral("LangDialogNoActivedPushBtn"));
    m_cancel->setGeometry(0, 0, m_cancelFrame->width(), m_cancelFrame->height());
    m_cancel->setStyleSheet(m_styleSheet);
    connect(m_ok, &QPushButton::clicked, this, &LanguageSelectedDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &LanguageSelectedDialog::reject);
    // Comes last because it writes to the widgets created above and measures the button captions
    // in their final style.
    retranslateUi();
}

LanguageSelectedDialog::~LanguageSelectedDialog() = default;

QStringList LanguageSelectedDialog::knownLanguages()
{
    return {QStringLiteral("中文(zh-cn)"), QStringLiteral("English(en)"), QStringLiteral("français(fr)"),
            QStringLiteral("Deutsch(de)"), QStringLiteral("español(es)"), QStringLiteral("русский(ru)")};
}

void LanguageSelectedDialog::setLanguageList(const QStringList& list)
{
    // Kept as given, while the combo box takes only names found in knownLanguages(), so
    // languageList() can hold more than the user is offered.
    m_languageList = list;
    m_combo->clear();
    const QStringList known = knownLanguages();
    for (const QString& text : list) {
        if (known.contains(text)) {
            m_combo->addImageItem(QString(), text);
        }
    }
    if (m_combo->count() > 0) {
        m_combo->setCurrentIndex(0);
    }
}

QStringList LanguageSelectedDialog::languageList() const
{
    return m_languageList;
}

// Call setLanguageList() first: refilling the combo box selects its first entry again. The stored
// text does not follow the user's choice, which currentLanguageText() reads from the combo box
// instead.
void LanguageSelectedDialog::setCurrentLanguage(const QString& text)
{
    m_currentLanguage = text;
    if (!text.isNull()) {
        selectLanguage(text);
    }
}

QString LanguageSelectedDialog::currentLanguage() const
{
    return m_currentLanguage;
}

// A text that is not offered leaves the selection alone; among equal entries the last one is
// selected.
void LanguageSelectedDialog::selectLanguage(const QString& text)
{
    for (int i = 0; i < m_combo->count(); ++i) {
        if (m_combo->getItemText(i) == text) {
            m_combo->setCurrentIndex(i);
        }
    }
}

QString LanguageSelectedDialog::currentLanguageText() const
{
    return m_combo->getText();
}

void LanguageSelectedDialog::retranslateUi()
{
    m_ok->setText(tr("确定"));
    m_cancel->setText(tr("取消"));
    // Has to follow the two captions above, whose widths it measures.
    placeButtons();
    m_label->setText(tr("语言"));
    setWindowTitle(m_label->text());
    m_toolButton->setText(QString());
}

// The design's 70-pixel buttons, right-aligned under the list, widen leftwards
// for a longer caption.
void LanguageSelectedDialog::placeButtons()
{
    const auto fit = [](PushButtonEx* button) {
        button->ensurePolished();
        return qMax(70, button->fontMetrics().horizontalAdvance(button->text()) + 12);
    };
    // Positions are worked out from the right edge. If the cancel caption is 90 pixels wide and
    // the OK caption 40, cancel becomes 90 + 12 = 102 wide and starts at 218, while OK keeps 70
    // and starts at 218 - 20 - 70 = 128. With both at 70 the results are 250 and 160, as in the
    // constructor.
    const int right = 320;
    const int cancelWidth = fit(m_cancel);
    const int okWidth = fit(m_ok);
    m_cancelFrame->setGeometry(right - cancelWidth, 120, cancelWidth, 30);
    m_okFrame->setGeometry(right - cancelWidth - 20 - okWidth, 120, okWidth, 30);
    // The buttons sit at (0, 0) inside their frames, so only their size has to follow.
    m_cancel->resize(m_cancelFrame->size());
    m_ok->resize(m_okFrame->size());
}

ComboBoxEx* LanguageSelectedDialog::comboBox() const
{
    return m_combo;
}

PushButtonEx* LanguageSelectedDialog::okButton() const
{
    return m_ok;
}

PushButtonEx* LanguageSelectedDialog::cancelButton() const
{
    return m_cancel;
}

// The index counts the combo box's entries and need not match a position in knownLanguages() or
// languageList(). It is sent before the dialog closes, so a directly connected receiver has it by
// the time exec() returns. Without a matching entry, as with an empty combo box, nothing is sent
// and the dialog stays open.
void LanguageSelectedDialog::accept()
{
    const QString current = m_combo->getText();
    for (int i = 0; i < m_combo->count(); ++i) {
        if (m_combo->getItemText(i) == current) {
            emit signals_notifyCurrentLanguageIndex(i);
            QDialog::accept();
            return;
        }
    }
}

void LanguageSelectedDialog::on_toolButton_clicked()
{
    reject();
}

void LanguageSelectedDialog::on_currentLangTextChanged(const QString& text)
{
    Q_UNUSED(text)
}

void LanguageSelectedDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // The pointer's distance from the window's corner, held constant during the drag. A press
        // at (500, 300) on a dialog at (400, 250) stores (100, 50); moving to (520, 310) then puts
        // the dialog at (420, 260).
        m_dragOffset = event->globalPos() - frameGeometry().topLeft();
        event->accept();
    }
}

void LanguageSelectedDialog::mouseMoveEvent(QMouseEvent* event)
{
    // Move events report no single button() of their own, so the set of held buttons is tested.
    if (event->buttons() & Qt::LeftButton) {
        event->accept();
        if (m_dragOffset != kNoDrag) {
            move(event->globalPos() - m_dragOffset);
        }
    }
}

void LanguageSelectedDialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // From here on mouseMoveEvent() leaves the window in place until the next left press
        // stores a new offset.
        m_dragOffset = kNoDrag;
        event->accept();
    }
}
