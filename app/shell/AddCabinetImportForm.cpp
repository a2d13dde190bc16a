#include "AddCabinetImportForm.h"

#include "CabinetData.h"
#include "CustomMegBox.h"
#include "LabelEx.h"
#include "LineEditEx.h"
#include "ModalSeam.h"
#include "ProgramFolder.h"
#include "PushButtonEx.h"
#include "StyleHelper.h"

#include <QComboBox>
#include <QFileInfo>
#include <QIcon>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>

namespace {

const char kOthers[] = "Others";

bool isGoodName(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^[a-zA-Z0-9_\\x{4e00}-\\x{9fa5}' ']+$"));
    return pattern.match(text).hasMatch();
}

} // namespace

AddCabinetImportForm::AddCabinetImportForm(QWidget* parent)
    : TessmateSpace::EdgelessDialog(parent)
{
    if (objectName().isEmpty() || objectName() == QStringLiteral("EdgelessDialog")) {
        setObjectName(QStringLiteral("AddCabinetImportForm"));
    }
    setWindowTitle(tr("导入"));
    setWindowIcon(QIcon(ProgramFolder::filePath(QStringLiteral("/Resource/image/Tessmate.ico"))));
    setAttribute(Qt::WA_ShowModal);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    // The widgets sit at fixed places; the base's own buttons are not used.
    setOKButtonVisible(false);
    setCancelButtonVisible(false);
    setFixedSize(350, 212);

    m_manufacturerLabel = new LabelEx(this);
    m_manufacturerLabel->setGeometry(20, 28, 100, 20);
    m_manufacturerBox = new QComboBox(this);
    m_manufacturerBox->setGeometry(104, 20, 172, 30);
    m_manufacturerBox->setEditable(true);
    m_manufacturerBox->setView(new QListView(m_manufacturerBox));
    m_manufacturerBox->addItem(QString::fromLatin1(kOthers));
    m_manufacturerBox->setCurrentIndex(0);
    m_nameLabel = new LabelEx(this);
    m_nameLabel->setGeometry(20, 72, 100, 20);
    m_nameEdit = new LineEditEx(this);
    m_nameEdit->setGeometry(104, 60, 172, 30);
    m_nameEdit->setObjectName(QStringLiteral("LineEditWithUnderLine"));
    m_fileLabel = new LabelEx(this);
    m_fileLabel->setGeometry(20, 116, 100, 20);
    m_fileEdit = new LineEditEx(this);
    m_fileEdit->setGeometry(104, 111, 172, 30);
    m_fileEdit->setObjectName(QStringLiteral("LineEditWithUnderLine"));
    m_fileEdit->setFocusPolicy(Qt::NoFocus);
    m_browseButton = new QPushButton(this);
    m_browseButton->setGeometry(286, 111, 30, 30);
    m_browseButton->setObjectName(QStringLiteral("ViewPushBtnInDialog"));
    m_separator = new LabelEx(this);
    m_separator->setGeometry(0, 158, width(), 2);
    m_separator->setStyleSheet(QStringLiteral("background-color:rgb(8,7,12);"));
    m_okButton = new PushButtonEx(this);
    m_okButton->setGeometry(162, 170, 70, 30);
    m_okButton->setObjectName(QStringLiteral("ActivedPushButton"));
    m_cancelButton = new PushButtonEx(this);
    m_cancelButton->setGeometry(258, 170, 70, 30);
    m_cancelButton->setObjectName(QStringLiteral("NoActivedPushButton"));
    for (LabelEx* label : {m_manufacturerLabel, m_nameLabel, m_fileLabel}) {
        label->setProperty("NormalLabel", true);
    }

    connect(m_browseButton, &QPushButton::clicked, this, &AddCabinetImportForm::on_browsePath);
    connect(m_okButton, &QPushButton::clicked, this, &AddCabinetImportForm::on_accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &AddCabinetImportForm::reject);
    retranslateUi();

    m_styleSheet = StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css"));
    setStyleSheet(m_styleSheet);
}

AddCabinetImportForm::~AddCabinetImportForm() = default;

void AddCabinetImportForm::setCabinetList(const QList<CabinetData*>& list)
{
    m_cabinetList = list;
    while (m_manufacturerBox->count() > 1) {
        m_manufacturerBox->removeItem(1);
    }
    for (const CabinetData* data : qAsConst(m_cabinetList)) {
        const QString factory = data->property("Factory").toString();
        if (m_manufacturerBox->findText(factory, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
            m_manufacturerBox->addItem(factory);
        }
    }
}

void AddCabinetImportForm::retranslateUi()
{
    m_manufacturerLabel->setText(tr("制造商"));
    m_nameLabel->setText(tr("箱体名称"));
    m_fileLabel->setText(tr("箱体文件"));
    m_okButton->setText(tr("确定"));
    m_cancelButton->setText(tr("取消"));
}

QComboBox* AddCabinetImportForm::manufacturerBox() const
{
    return m_manufacturerBox;
}

LineEditEx* AddCabinetImportForm::cabinetNameEdit() const
{
    return m_nameEdit;
}

LineEditEx* AddCabinetImportForm::fileEdit() const
{
    return m_fileEdit;
}

void AddCabinetImportForm::on_browsePath()
{
    const QString file = ModalSeam::getOpenFileName(this, tr("箱体配置文件"), QString(),
                                                    tr("箱体文件") + QStringLiteral(" (*.rcfg)"));
    if (!file.isEmpty()) {
        m_fileEdit->setText(file);
    }
}

void AddCabinetImportForm::information(const QString& text)
{
    CustomMegBox::informationMessageBox(this, tr("提示"), text, tr("确定"));
}

void AddCabinetImportForm::on_accept()
{
    const QString manufacturer = m_manufacturerBox->currentText().trimmed();
    if (manufacturer.isEmpty()) {
        m_manufacturerBox->removeItem(m_manufacturerBox->currentIndex());
        information(tr("请选择制造商!"));
        return;
    }
    if (!isGoodName(manufacturer)) {
        m_manufacturerBox->removeItem(m_manufacturerBox->currentIndex());
        information(tr("制造商名称只能为数字、字母、下划线、空格!"));
        return;
    }
    const QString cabinet = m_nameEdit->text().trimmed();
    if (cabinet.isEmpty()) {
        information(tr("箱体名称不能为空!"));
        return;
    }
    if (!isGoodName(cabinet)) {
        information(tr("箱体名称只能为数字、字母、下划线、空格!"));
        return;
    }
    const QString file = m_fileEdit->text();
    if (file.isEmpty()) {
        information(tr("箱体文件不能为空!"));
        return;
    }
    if (!QFileInfo(file).isFile()) {
        information(tr("箱体文件不存在!"));
        return;
    }
    // The checked texts go on, so that blanks at either end never reach the
    // library's entries or the names of its type files.
    emit notifyCabinetData(manufacturer, cabinet, file);
}
