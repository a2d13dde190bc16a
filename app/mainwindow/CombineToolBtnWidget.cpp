/*
 * Stacks a picture button above a caption, each centred in its own row by stretches, and passes
 * the button's clicks on as a signal of the whole frame. The constructor settles the colours and
 * the corner radius, which the setters for pictures and text later turn into style sheets. A sheet
 * is a snapshot: a colour changed afterwards would show only once the matching setter runs again.
 * Until those setters are called, the button has no pictures and the caption no colour of its own.
 */
#include "CombineToolBtnWidget.h"

#include "LabelEx.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

CombineToolBtnWidget::CombineToolBtnWidget(QWidget* parent)
    : QFrame(parent)
{
    m_pToolBtn = new QToolButton(this);
    m_pLabel = new LabelEx(this);
    m_pLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addStretch();
    buttonRow->addWidget(m_pToolBtn, 0, Qt::AlignHCenter);
    buttonRow->addStretch();
    auto* labelRow = new QHBoxLayout;
    labelRow->setContentsMargins(0, 0, 0, 0);
    labelRow->addStretch();
    labelRow->addWidget(m_pLabel, 0, Qt::AlignHCenter);
    labelRow->addStretch();
    auto* column = new QVBoxLayout(this);
    column->setSpacing(6);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(buttonRow);
    column->addLayout(labelRow);

    connect(m_pToolBtn, &QToolButton::clicked, this, &CombineToolBtnWidget::slot_toolBtnClicked);

    m_textColor = QColor(230, 230, 230);
    m_normalBackground = QColor(86, 86, 86);
    m_hoverBackground = QColor(69, 69, 69);
    m_pressedBackground = QColor(38, 38, 38);
    m_disabledBackground = QColor(86, 86, 86);
    m_radius = 3;
}

CombineToolBtnWidget::~CombineToolBtnWidget() = default;

QString CombineToolBtnWidget::buildStyleSheet(const QString& normal, const QString& hover, const QString& pressed,
                                              const QString& disabled, const QColor& normalBackground,
                                              const QColor& hoverBackground, const QColor& pressedBackground,
                                              const QColor& disabledBackground, int radius)
{
    // The order of the rules matters: a held button is hovered as well, and of two rules that both
    // match, the later one wins, so the pressed rule must follow the hover rule. The radius stands
    // only in the first rule and carries over to the other states. With the constructor's colours
    // the grey levels 86, 69 and 38 come out as #565656, #454545 and #262626.
    return QStringLiteral("QToolButton{background:") + normalBackground.name() + QStringLiteral(";border-radius:")
           + QString::number(radius) + QStringLiteral(";border-image:url(") + normal
           + QStringLiteral(");}QToolButton:hover{background:") + hoverBackground.name()
           + QStringLiteral(";border-image:url(") + hover
           + QStringLiteral(");border:0px solid rgb(96,96,96);}QToolButton:Pressed{background:")
           + pressedBackground.name() + QStringLiteral(";border-image:url(") + pressed
           + QStringLiteral(");border:0px solid rgb(64,64,64);}QToolButton:disabled{background:")
           + disabledBackground.name() + QStringLiteral(";border-image:url(") + disabled + QStringLiteral(");}");
}

void CombineToolBtnWidget::setBtnStyleSheet(const QString& normal, const QString& hover, const QString& pressed,
                                            const QString& disabled)
{
    if (!m_pToolBtn)
        return;
    m_pToolBtn->setStyleSheet(buildStyleSheet(normal, hover, pressed, disabled, m_normalBackground,
                                              m_hoverBackground, m_pressedBackground, m_disabledBackground,
                                              m_radius));
}

void CombineToolBtnWidget::setToolBtnFixedSize(int width, int height)
{
    if (m_pToolBtn)
        m_pToolBtn->setFixedSize(width, height);
}

void CombineToolBtnWidget::setLabelFixedSize(int width, int height)
{
    if (m_pLabel)
        m_pLabel->setFixedSize(width, height);
}

void CombineToolBtnWidget::setToolBtnEnabled(bool enabled)
{
    // Only the button changes state; the caption is its sibling and stays enabled.
    m_pToolBtn->setEnabled(enabled);
}

void CombineToolBtnWidget::setToolBtnVisible(bool visible)
{
    m_pToolBtn->setVisible(visible);
}

void CombineToolBtnWidget::setLabelText(const QString& text)
{
    if (!m_pLabel)
        return;
    m_pLabel->setText(text);
    // Replaces whatever sheet the label had, so a style set from outside through label() lasts
    // only until the next text. The grey level 230 gives "color:#e6e6e6;".
    m_pLabel->setStyleSheet(QStringLiteral("color:") + m_textColor.name() + QLatin1Char(';'));
}

void CombineToolBtnWidget::slot_toolBtnClicked()
{
    // Being a public slot, it can also be called directly and then emits the signal even while the
    // button is disabled.
    emit signal_toolBtnClicked();
}
