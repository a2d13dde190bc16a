#pragma once

#include "k-relay_export.h"

#include <QWidget>

class LineEditEx;
class QComboBox;

namespace krelay {

// One row of the input backup dialog: a source's name, which the operator
// cannot edit, and the source that backs it up. Choices reach the dialog
// through siganls_currentTextChanged once the items are set.
class KRELAY_EXPORT InputSourceOnceWidget : public QWidget
{
    Q_OBJECT

public:
    explicit InputSourceOnceWidget(QWidget* parent = nullptr);
    ~InputSourceOnceWidget() override;

    // Replaces the items (the refill itself is not reported) and relays
    // every later change of the choice, once however often it is called.
    void setComboBoxItems(const QStringList& items);
    void setLineEditText(const QString& text);
    QString getLineEditText() const;
    // An empty text picks the item " " when there is one; a text not in the
    // list leaves the choice.
    void setComboBoxText(const QString& text);
    QString getComboBoxText() const;

    LineEditEx* lineEdit() const { return m_pLineEdit; }
    QComboBox* comboBox() const { return m_pComboBox; }

signals:
    void siganls_currentTextChanged(QString text);

public slots:
    void slot_currentTextChanged(QString text);

private:
    LineEditEx* m_pLineEdit = nullptr;
    QComboBox* m_pComboBox = nullptr;
};

} // namespace krelay
