#pragma once

#include <QFrame>
#include <QList>
#include <QString>

class QCheckBox;
class QGridLayout;
class QVBoxLayout;

namespace monitorhub {

// The column of screen check boxes of the configuration page, with a
// "select all" box on top. It knows only names and reports every change of
// the selection; the page decides what a selection means.
class ScreenBoxSelecte : public QFrame
{
    Q_OBJECT
public:
    explicit ScreenBoxSelecte(QWidget* parent = nullptr);
    ~ScreenBoxSelecte() override;

    void setScreenList(const QList<QString>& names);
    QList<QString> screenList() const { return m_screens; }
    void selectScreen(const QString& name);
    // The name of the lowest checked screen box, empty when none is checked.
    QString currentScreen() const;
    QList<QString> selectedScreens() const { return m_selected; }
    void setBoxesDisabled(bool disabled);
    void updateLanguage();

    // 0 all, 1 none, 2 some screens checked.
    int selectAllState() const { return m_selectAllState; }
    QCheckBox* selectAllBox() const { return m_selectAll; }
    QList<QCheckBox*> screenBoxes() const { return m_boxes; }

signals:
    void signal_selectedAllScreen(bool checked);
    void signal_selectedItem(QList<QString> names);

public slots:
    void selectedAll(bool checked);
    void screenItemSelected(bool checked, QCheckBox* box);

private:
    void clearBoxes();
    void rebuildBoxes();
    void setSelectAllState(int state);
    static void setElidedText(QCheckBox* box, const QString& text);

    QGridLayout* m_grid = nullptr;
    QVBoxLayout* m_column = nullptr;
    QList<QString> m_screens;
    QList<QString> m_selected;
    QList<QCheckBox*> m_boxes;
    QCheckBox* m_selectAll = nullptr;
    bool m_suppress = true;
    int m_selectAllState = 1;
    const int m_selectAllWidth = 120;
    const int m_screenBoxWidth = 100;
    QString m_styleSheet;
};

} // namespace monitorhub
