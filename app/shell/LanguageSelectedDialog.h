#pragma once

#include <QDialog>
#include <QPoint>
#include <QStringList>

class ComboBoxEx;
class PushButtonEx;
class QFrame;
class QLabel;
class QToolButton;

// The small frameless dialog in which the user picks the interface language
// among the six that the program knows. It only reports the choice.
class LanguageSelectedDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LanguageSelectedDialog(QWidget* parent = nullptr);
    ~LanguageSelectedDialog() override;

    // The six display names the dialog accepts, in the shared table's order.
    static QStringList knownLanguages();

    void setLanguageList(const QStringList& list);
    QStringList languageList() const;
    void setCurrentLanguage(const QString& text);
    QString currentLanguage() const;
    void selectLanguage(const QString& text);
    QString currentLanguageText() const;
    void retranslateUi();

    ComboBoxEx* comboBox() const;
    PushButtonEx* okButton() const;
    PushButtonEx* cancelButton() const;

public slots:
    void accept() override;
    void on_toolButton_clicked();
    void on_currentLangTextChanged(const QString& text);

signals:
    void signals_notifyCurrentLanguageIndex(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void placeButtons();
    QLabel* m_label = nullptr;
    QFrame* m_comboFrame = nullptr;
    QFrame* m_okFrame = nullptr;
    QFrame* m_cancelFrame = nullptr;
    QToolButton* m_toolButton = nullptr;
    ComboBoxEx* m_combo = nullptr;
    PushButtonEx* m_ok = nullptr;
    PushButtonEx* m_cancel = nullptr;
    QPoint m_dragOffset{0, 0};
    QStringList m_languageList;
    QString m_currentLanguage;
    QString m_styleSheet;
};
