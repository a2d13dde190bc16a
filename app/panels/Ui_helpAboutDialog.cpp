/*
 * Builds the layout of an about box on a dialog the caller supplies. One container widget covers
 * the dialog and stacks four sections: the close button row, the row with logo, name and version,
 * an empty content column and the notice row. The sections are filled first and joined to the main
 * layout at the end, where their shares of the height are set. Two file-local helpers supply the
 * font and the size policy for text labels.
 */
#include "Ui_helpAboutDialog.h"

#include "LoadingDialog.h"

#include <QDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Weight 50 is the normal weight on Qt 5's scale of 0 to 99. The size is in points, so the pixel
// height follows the screen's resolution.
QFont yahei(int points)
{
    QFont font;
    font.setFamily(QStringLiteral("微软雅黑"));
    font.setPointSize(points);
    font.setWeight(50);
    return font;
}

// Takes the height-for-width flag from the policy the label has now, so it must run before
// setSizePolicy replaces that policy.
QSizePolicy fixedKeepingHeightForWidth(QLabel* label)
{
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    policy.setHeightForWidth(label->sizePolicy().hasHeightForWidth());
    return policy;
}

} // namespace

void Ui_helpAboutDialog::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("helpAboutDialog"));
    dialog->resize(510, 380);
    dialog->setStyleSheet(QStringLiteral("background-color: rgb(56,58,63);"));

    layoutWidget = new QWidget(dialog);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    // The container is placed by geometry and the dialog itself gets no layout here, so the
    // container keeps this size when the dialog is resized.
    layoutWidget->setGeometry(0, 0, 511, 381);
    mainLayout = new QVBoxLayout(layoutWidget);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);

    // The section layouts start without a parent; mainLayout takes them over in the addLayout
    // calls at the end. Their widgets already belong to layoutWidget.
    topHBoxLayout = new QHBoxLayout;
    topHBoxLayout->setObjectName(QStringLiteral("topHBoxLayout"));
    topHBoxLayout->setSpacing(0);
    // A margin of -1 leaves that side at the style's default.
    topHBoxLayout->setContentsMargins(-1, 5, 15, -1);
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    topHBoxLayout->addItem(horizontalSpacer);
    closeBtn = new QToolButton(layoutWidget);
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    closeBtn->setMinimumSize(30, 20);
    closeBtn->setMaximumSize(30, 20);
    // The dialog's style sheet also reaches its children, so the button overrides the background
    // for itself.
    closeBtn->setStyleSheet(QStringLiteral("background-color:transparent;"));
    topHBoxLayout->addWidget(closeBtn);

    topLogoHBoxLayout = new QHBoxLayout;
    topLogoHBoxLayout->setObjectName(QStringLiteral("topLogoHBoxLayout"));
    topLogoHBoxLayout->setSpacing(20);
    topLogoHBoxLayout->setContentsMargins(26, 0, 26, 26);
    logoLabel = new QLabel(layoutWidget);
    logoLabel->setObjectName(QStringLiteral("logoLabel"));
    logoLabel->setMinimumSize(52, 40);
    logoLabel->setMaximumSize(52, 40);
    topLogoHBoxLayout->addWidget(logoLabel);
    topRightVBoxLayout = new QVBoxLayout;
    topRightVBoxLayout->setObjectName(QStringLiteral("topRightVBoxLayout"));
    topRightVBoxLayout->setSpacing(0);
    nameLabel = new QLabel(layoutWidget);
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    nameLabel->setSizePolicy(fixedKeepingHeightForWidth(nameLabel));
    nameLabel->setMinimumSize(0, 30);
    nameLabel->setMaximumSize(16777215, 30);
    QFont nameFont = yahei(20);
    nameFont.setKerning(false);
    nameLabel->setFont(nameFont);
    nameLabel->setStyleSheet(QStringLiteral("color: rgb(146, 146, 146);"));
    nameLabel->setText(QStringLiteral("Tessmate"));
    topRightVBoxLayout->addWidget(nameLabel, 2);
    versionLabel = new QLabel(layoutWidget);
    versionLabel->setObjectName(QStringLiteral("versionLabel"));
    versionLabel->setSizePolicy(fixedKeepingHeightForWidth(versionLabel));
    versionLabel->setMinimumSize(0, 15);
    versionLabel->setMaximumSize(16777215, 15);
    versionLabel->setFont(yahei(10));
    versionLabel->setStyleSheet(QStringLiteral("color: rgb(146, 146, 146);"));
    versionLabel->setText(QStringLiteral("3.0版"));
    topRightVBoxLayout->addWidget(versionLabel, 1);
    topLogoHBoxLayout->addLayout(topRightVBoxLayout);
    horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    topLogoHBoxLayout->addItem(horizontalSpacer_2);

    // Stays empty here; content added later goes into this column, which has the largest share of
    // the height.
    contentVBoxLayout = new QVBoxLayout;
    contentVBoxLayout->setObjectName(QStringLiteral("contentVBoxLayout"));
    contentVBoxLayout->setSpacing(5);
    contentVBoxLayout->setContentsMargins(26, -1, 26, -1);

    bottomHBoxLayout = new QHBoxLayout;
    bottomHBoxLayout->setObjectName(QStringLiteral("bottomHBoxLayout"));
    bottomHBoxLayout->setSpacing(0);
    bottomHBoxLayout->setContentsMargins(26, 10, 26, 26);
    CopyrightLabel = new QLabel(layoutWidget);
    CopyrightLabel->setObjectName(QStringLiteral("CopyrightLabel"));
    CopyrightLabel->setMinimumSize(0, 20);
    CopyrightLabel->setMaximumSize(16777215, 20);
    CopyrightLabel->setFont(yahei(10));
    CopyrightLabel->setStyleSheet(QStringLiteral("color: rgb(146, 146, 146);"));
    CopyrightLabel->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    CopyrightLabel->setText(LoadingDialog::noticeText());
    bottomHBoxLayout->addWidget(CopyrightLabel);

    // The stretch factors add up to 13, so the content column gets about 8/13 of the height as far
    // as the fixed label heights in the other rows allow.
    mainLayout->addLayout(topHBoxLayout, 1);
    mainLayout->addLayout(topLogoHBoxLayout, 2);
    mainLayout->addLayout(contentVBoxLayout, 8);
    mainLayout->addLayout(bottomHBoxLayout, 2);

    // Matches slots to children by object name, so it has to come after the widgets are named.
    QMetaObject::connectSlotsByName(dialog);
}
