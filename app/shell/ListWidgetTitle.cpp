/*
 * Forms the title bar above a foldable list: a caption and small image buttons whose clicks leave
 * as signals. Refresh and settings clicks are passed on directly, while the fold button first
 * flips the stored state and sends the new value. The bar does not fold anything itself; the
 * receiver hides or shows its list and then reports back through setUnfolded(), which updates the
 * picture.
 */
#include "ListWidgetTitle.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

namespace {

// The three pictures differ only in their ending: the stem btn_fold gives btn_fold_normal.png,
// btn_fold_hover.png and btn_fold_pressed.png.
QString buttonStyle(const QString& stem)
{
    const QString folder = QStringLiteral(":/Resource/Images/globalResource/listwidget/");
    return QStringLiteral("QToolButton{background-color:rgb(225, 225, 225); border:none;}"
                          "QToolButton{border-image:url(%1%2_normal.png);}"
                          "QToolButton:hover{border-image:url(%1%2_hover.png);}"
                          "QToolButton:pressed{border-image:url(%1%2_pressed.png);}")
        .arg(folder, stem);
}

QToolButton* smallButton(QWidget* parent, const QString& stem)
{
    auto* button = new QToolButton(parent);
    button->setFixedSize(13, 13);
    button->setStyleSheet(buttonStyle(stem));
    return button;
}

} // namespace

ListWidgetTitle::ListWidgetTitle(const QString& title, QWidget* parent)
    : QWidget(parent)
{
    m_title = new QLabel(title, this);
    m_title->setContentsMargins(6, 6, 0, 6);
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_title->setStyleSheet(QStringLiteral("font: 11pt \"微软雅黑\";"));
    m_settings = smallButton(this, QStringLiteral("btn_settings_guide"));
    m_settings->hide();
    m_refresh = smallButton(this, QStringLiteral("btn_refresh_guide"));
    m_fold = smallButton(this, QStringLiteral("btn_unfold"));
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(0, 0, 10, 0);
    layout->addWidget(m_title);
    layout->addStretch(20);
    layout->addWidget(m_refresh);
    layout->addWidget(m_fold);
    QPalette look = palette();
    look.setColor(QPalette::Window, QColor(225, 225, 225));
    setPalette(look);
    // A plain child widget does not fill its background by default, so without this the palette
    // colour set above would not show.
    setAutoFillBackground(true);
    // EquipListWidget folds to this same height, so the two numbers have to change together.
    setFixedHeight(32);
    connect(m_fold, &QToolButton::clicked, this, &ListWidgetTitle::slot_HideClicked);
    connect(m_refresh, &QToolButton::clicked, this, &ListWidgetTitle::signal_Refresh);
    connect(m_settings, &QToolButton::clicked, this, &ListWidgetTitle::signal_Setting);
}

ListWidgetTitle::~ListWidgetTitle() = default;

void ListWidgetTitle::setTitleText(const QString& title)
{
    m_title->setText(title);
}

QString ListWidgetTitle::titleText() const
{
    return m_title->text();
}

// Emits nothing, so a receiver of signal_HideShow can call it in reply without starting a loop.
void ListWidgetTitle::setUnfolded(bool unfolded)
{
    m_unfolded = unfolded;
    m_fold->setIcon(QIcon());
    m_fold->setStyleSheet(buttonStyle(unfolded ? QStringLiteral("btn_unfold") : QStringLiteral("btn_fold")));
}

bool ListWidgetTitle::isUnfolded() const
{
    return m_unfolded;
}

// Passing true also brings back a refresh button hidden by hideRefreshButton(), which therefore
// has to be called afterwards.
void ListWidgetTitle::setButtonsVisible(bool visible)
{
    m_settings->setVisible(visible);
    m_refresh->setVisible(visible);
    m_fold->setVisible(visible);
}

void ListWidgetTitle::hideRefreshButton()
{
    m_refresh->hide();
}

QToolButton* ListWidgetTitle::foldButton() const
{
    return m_fold;
}

QToolButton* ListWidgetTitle::refreshButton() const
{
    return m_refresh;
}

QToolButton* ListWidgetTitle::settingsButton() const
{
    return m_settings;
}

void ListWidgetTitle::slot_HideClicked()
{
    // Only the state flips here. If it was true, false is sent, EquipListWidget hides its list and
    // its call to setUnfolded(false) switches the picture to btn_fold.
    m_unfolded = !m_unfolded;
    emit signal_HideShow(m_unfolded);
}
