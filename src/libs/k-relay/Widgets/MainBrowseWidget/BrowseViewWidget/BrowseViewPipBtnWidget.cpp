/*
 * Builds a row of picture buttons and keeps them in step with a BrowseViewPipWidget. One button
 * number indexes kButtons, the constructor's handler table and m_buttons alike, so a button added
 * or moved in one must be added or moved in the others. The constructor creates and connects the
 * buttons; after that on_updateToolBar() sets their state from the view it is given, and
 * retranslateUi() renews their tool tips. The view itself is not kept.
 */
#include "BrowseViewPipBtnWidget.h"

#include "BrowseViewPipWidget.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace krelay {

namespace {
// In all three templates %1 to %4 are the normal, pressed, disabled and hover pictures. They
// differ in the background: A sets it in every state, B only in the base rule, C nowhere.
const char* const kTemplateA =
    "QPushButton{background-color:rgb(48,50,56);border-image:url(%1);}QPushButton:pressed{background-color:rgb(48,50,"
    "56);border-image:url(%2);}QPushButton:disabled{background-color:rgb(48,50,56);border-image:url(%3);}QPushButton:"
    "hover{background-color:rgb(48,50,56);border-image:url(%4);}";
const char* const kTemplateB =
    "QPushButton{background-color:rgb(48,50,56);border-image:url(%1);}QPushButton:pressed{border-image:url(%2);}"
    "QPushButton:disabled{border-image:url(%3);}QPushButton:hover{border-image:url(%4);}";
const char* const kTemplateC = "QPushButton{border-image:url(%1);}QPushButton:pressed{border-image:url(%2);}"
                               "QPushButton:disabled{border-image:url(%3);}QPushButton:hover{border-image:url(%4);}";

struct ButtonSpec
{
    // Stem of the picture files: "Undo" leads to Undo_normal.png, Undo_pressed.png,
    // Undo_disable.png and Undo_hover.png.
    const char* picture;
    // Source text, not yet translated; tr() looks it up each time the tool tip is set.
    const char* tooltip;
    const char* style;
};

// QT_TRANSLATE_NOOP only marks the text for the translation tools. Its context must stay the full
// class name, since tr() searches under that name.
const ButtonSpec kButtons[BrowseViewPipBtnWidget::ButtonCount] = {
    {"Undo", QT_TRANSLATE_NOOP("krelay::BrowseViewPipBtnWidget", "撤销"), kTemplateA},
    {"Redo", QT_TRANSLATE_NOOP("krelay::BrowseViewPipBtnWidget", "恢复"), kTemplateA},
    {"ZoomIn", QT_TRANSLATE_NOOP("krelay::BrowseViewPipBtnWidget", "放大"), kTemplateA},
    {"ZoomOut", QT_TRANSLATE_NOOP("krelay::BrowseViewPipBtnWidget", "缩小"), kTemplateA},
    {"ExchangViewData", QT_TRANSLATE_NOOP("krelay::BrowseViewPipBtnWidget", "主副交换"), kTemplateB},
    {"HorizontalLay", QT_TRANSLATE_NOOP("krelay::BrowseViewPipBtnWidget", "水平分布"), kTemplateC},
    {"VerticalLay", QT_TRANSLATE_NOOP("krelay::BrowseViewPipBtnWidget", "垂直分布"), kTemplateC},
    {"CenterLay", QT_TRANSLATE_NOOP("krelay::BrowseViewPipBtnWidget", "居中"), kTemplateC},
    {"LeftTopLay", QT_TRANSLATE_NOOP("krelay::BrowseViewPipBtnWidget", "左上分布"), kTemplateC},
    {"LeftBottomLay", QT_TRANSLATE_NOOP("krelay::BrowseViewPipBtnWidget", "左下分布"), kTemplateC},
    {"RightTopLay", QT_TRANSLATE_NOOP("krelay::BrowseViewPipBtnWidget", "右上分布"), kTemplateC},
    {"RightBottomLay", QT_TRANSLATE_NOOP("krelay::BrowseViewPipBtnWidget", "右下分布"), kTemplateC},
};
} // namespace

BrowseViewPipBtnWidget::BrowseViewPipBtnWidget(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("BrowseViewPipBtnWidget"));
    setStyleSheet(QStringLiteral(
        "#BrowseViewPipBtnWidget{background-color:rgb(48,50,56);font:SimSun Arial;}QToolTip{background-color:rgb(54,"
        "56,63);color:rgb(226,226,226);font:SimSun Arial;border:1px solid rgb(30,30,34);}"));
    m_pLayout = new QHBoxLayout;
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    // Same order as kButtons: the fifth entry, "ExchangViewData", belongs to
    // ExChangeViewDataClick, for example. The compiler would not notice two entries swapped.
    void (BrowseViewPipBtnWidget::*const handlers[ButtonCount])() = {
        &BrowseViewPipBtnWidget::UndoClick, &BrowseViewPipBtnWidget::RedoClick,
        &BrowseViewPipBtnWidget::ZoomInClick, &BrowseViewPipBtnWidget::ZoomOutClick,
        &BrowseViewPipBtnWidget::ExChangeViewDataClick, &BrowseViewPipBtnWidget::HorizontalLayClick,
        &BrowseViewPipBtnWidget::VerticalLayClick, &BrowseViewPipBtnWidget::CenterLayClick,
        &BrowseViewPipBtnWidget::LeftTopClick, &BrowseViewPipBtnWidget::LeftBottomClick,
        &BrowseViewPipBtnWidget::RightTopClick, &BrowseViewPipBtnWidget::RightBottomClick};
    for (int i = 0; i < ButtonCount; ++i) {
        auto* b = new QPushButton(this);
        b->setFixedSize(ButtonSize, ButtonSize);
        const QString base = QStringLiteral(":/resource/image/view/") + QLatin1String(kButtons[i].picture);
        // The four-argument arg() fills all places in one pass, so the paths are not searched for
        // further place marks.
        b->setStyleSheet(QString::fromLatin1(kButtons[i].style)
                             .arg(base + QStringLiteral("_normal.png"), base + QStringLiteral("_pressed.png"),
                                  base + QStringLiteral("_disable.png"), base + QStringLiteral("_hover.png")));
        b->setToolTip(tr(kButtons[i].tooltip));
        connect(b, &QPushButton::clicked, this, handlers[i]);
        // Nothing can be undone or redone before a view has reported so through
        // on_updateToolBar().
        if (i == Undo || i == Redo)
            b->setEnabled(false);
        m_buttons[i] = b;
    }
    for (QPushButton* b : m_buttons) {
        // The layout's own spacing is 0, so this puts 5 pixels before every button, the first
        // included; the stretch at the end keeps the row to the left.
        m_pLayout->addSpacing(5);
        m_pLayout->addWidget(b);
    }
    m_pLayout->addStretch();
    setLayout(m_pLayout);
}

void BrowseViewPipBtnWidget::retranslateUi()
{
    // Call this after the translators have changed; the source texts in kButtons serve as the keys
    // again.
    for (int i = 0; i < ButtonCount; ++i)
        m_buttons[i]->setToolTip(tr(kButtons[i].tooltip));
}

void BrowseViewPipBtnWidget::on_updateToolBar(BrowseViewPipWidget* view)
{
    // Without a view the buttons keep their last state.
    if (!view)
        return;
    // This loop and the next reach all layout buttons only while their numbers run without a gap
    // from HorizontalLay to RightBottomLay.
    for (int i = HorizontalLay; i <= RightBottomLay; ++i)
        m_buttons[i]->setVisible(view->isLayoutSupported());
    m_buttons[Exchange]->setVisible(view->isExchangeSupported());
    // Support decides whether these buttons are visible, isPipShown() whether they can be clicked:
    // a view that supports layouts but shows no pip has them visible and grey.
    for (int i = HorizontalLay; i <= RightBottomLay; ++i)
        m_buttons[i]->setEnabled(view->isPipShown());
    m_buttons[Exchange]->setEnabled(view->isPipShown());
    // These four follow the view's own answers, whether or not a pip is shown.
    m_buttons[Undo]->setEnabled(view->canUndo());
    m_buttons[Redo]->setEnabled(view->canRedo());
    m_buttons[ZoomOut]->setEnabled(view->canZoomOut());
    m_buttons[ZoomIn]->setEnabled(view->canZoomIn());
}

} // namespace krelay
