#pragma once

#include <QDialog>

class QLabel;

// The splash window shown while the start window initialises: the picture
// of the program folder with the version, the owner's notice and "loading...".
class LoadingDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LoadingDialog(QWidget* parent = nullptr);
    ~LoadingDialog() override;

    void setVersionText(const QString& text);
    void hideVersionAndNotice();
    // The notice and "loading..." in the language installed now.
    void retranslateUi();

    // The owner's notice line, in the installed language.
    static QString noticeText();

    QLabel* versionLabel() const;
    QLabel* informationLabel() const;
    QLabel* loadingLabel() const;

private:
    QLabel* m_labelVer = nullptr;
    QLabel* m_labelInformation = nullptr;
    QLabel* m_labelLoading = nullptr;
};
