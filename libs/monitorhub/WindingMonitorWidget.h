#pragma once

#include <QFrame>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QScrollArea>
#include <QString>

class CabinetBaseItem;
class StatusModelController;

namespace monitorhub {

// The ribbon cable check of a cabinet: one row per cable group with a green
// mark for every line that passed and an orange one for every line that
// failed. The rows are rebuilt from the monitor card's records on every
// refresh; there is nothing to blink.
class WindingMonitorWidget : public QFrame
{
    Q_OBJECT

public:
    WindingMonitorWidget(StatusModelController* controller, QWidget* parent);
    ~WindingMonitorWidget() override;

    void updateMonitorData(QString screenName, CabinetBaseItem* item);
    void updateLanguage();
    void releaseParts();

    QFrame* content() const { return m_content; }
    QLabel* titleLabel() const { return m_titleLabel; }
    // The rows now shown, top to bottom.
    QList<QFrame*> rows() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initUI();
    void initItems();
    void clearItems();
    void fillItemNames();
    QLabel* addMark(QLayout* layout, QWidget* row, const QString& name, bool ok);

    StatusModelController* m_controller = nullptr;
    QPointer<QFrame> m_titleBar;
    QPointer<QFrame> m_content;
    QPointer<QLabel> m_titleLabel;
    int m_itemCount = 8;
    QMap<int, QString> m_itemNames;
    int m_rowMinWidth = 0;
    QPointer<QScrollArea> m_scrollArea;
    int m_colourSetCount = 6;
    QString m_style;
};

} // namespace monitorhub
