/*
 * Builds a fixed-size splash window in its constructor: three child labels at hard-coded positions
 * over a picture from the program folder. The labels have to exist before retranslateUi() runs,
 * since it writes into two of them, while the version label stays blank until setVersionText() is
 * called. The accessors hand out these same labels, which the dialog owns as their parent.
 */
#include "LoadingDialog.h"

#include "ProgramFolder.h"

#include <QIcon>
#include <QLabel>

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& colour)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setStyleSheet(QStringLiteral("color:%1;font:9pt \"Arial\";background:transparent;border-image:none;").arg(colour));
    return label;
}

} // namespace

LoadingDialog::LoadingDialog(QWidget* parent)
    : QDialog(parent)
{
    // The style sheet set further down selects the dialog by its object name, so a name must be in
    // place before that sheet is built.
    if (objectName().isEmpty()) {
        setObjectName(QStringLiteral("LoadingDialog"));
    }
    setFixedSize(662, 374);
    m_labelVer = makeLabel(this, "label_ver", QRect(44, 312, 221, 16), QStringLiteral("rgb(255, 255, 255)"));
    m_labelInformation
        = makeLabel(this, "label_information", QRect(44, 334, 451, 16), QStringLiteral("rgba(255, 255, 255, 80%)"));
    m_labelLoading = makeLabel(this, "label_loading", QRect(508, 334, 111, 20), QStringLiteral("rgba(255, 255, 255, 60%)"));
    retranslateUi();
    m_labelLoading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    const QString picture = ProgramFolder::filePath(QStringLiteral("/Resource/image/Loading.png"));
    // The labels keep their own sheets, so the picture fills only the dialog.
    setStyleSheet(QStringLiteral("QDialog#%1{border-image:url(%2);border:0px;}").arg(objectName(), picture));
    setWindowIcon(QIcon(ProgramFolder::filePath(QStringLiteral("/Resource/image/Tessmate.ico"))));
    // Replaces the flags QDialog chose instead of adding to them. Qt hides a widget whose flags
    // change, so showing the dialog comes after construction.
    setWindowFlags(Qt::SplashScreen);
}

LoadingDialog::~LoadingDialog() = default;

QString LoadingDialog::noticeText()
{
    return tr("版权所有 © Tessmate。保留所有权利。");
}

void LoadingDialog::retranslateUi()
{
    m_labelInformation->setText(noticeText());
    m_labelLoading->setText(tr("loading..."));
}

void LoadingDialog::setVersionText(const QString& text)
{
    m_labelVer->setText(text);
}

void LoadingDialog::hideVersionAndNotice()
{
    // The loading label stays visible.
    m_labelInformation->hide();
    m_labelVer->hide();
}

QLabel* LoadingDialog::versionLabel() const
{
    return m_labelVer;
}

QLabel* LoadingDialog::informationLabel() const
{
    return m_labelInformation;
}

QLabel* LoadingDialog::loadingLabel() const
{
    return m_labelLoading;
}
