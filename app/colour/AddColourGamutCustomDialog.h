#pragma once

#include "EdgelessDialog.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;

// Names a new custom colour gamut: at most 7 characters, not blank, and
// none of the names the screen already has (exact, case-sensitive).
class AddColourGamutCustomDialog : public TessmateSpace::EdgelessDialog
{
    Q_OBJECT

public:
    explicit AddColourGamutCustomDialog(QWidget* parent = nullptr);
    ~AddColourGamutCustomDialog() override;

    QString name() const;
    void setName(const QString& name);
    void setExistingNames(const QStringList& names) { m_existingNames = names; }
    void updateLanguage();
    QLineEdit* nameEdit() const { return m_nameEdit; }
    QPushButton* okButton() const { return m_okButton; }

public slots:
    void accept() override;

private:
    void initUI();

    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QLabel* m_label = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QStringList m_existingNames;
};
