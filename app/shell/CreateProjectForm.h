#pragma once

#include "EdgelessDialog.h"
#include "ScreenCreateParam.h"

#include <QList>
#include <QString>

class CabinetData;
class CabinetSelectionFrame;
class CheckBoxEx;
class CreateScreenSizeFrame;
class LabelEx;
class LineEditEx;
class PushButtonEx;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class QTreeWidgetItem;
class SpinBoxEx;
class TreeViewEx;

// The new project dialog: name and folder, device model (offline designs),
// cabinet types, screen size, device load and wiring, in numbered steps. On
// OK it checks the name and folder and fills a ScreenCreateParam; it creates
// no file itself.
class CreateProjectForm : public TessmateSpace::EdgelessDialog
{
    Q_OBJECT

public:
    explicit CreateProjectForm(QWidget* parent = nullptr);
    ~CreateProjectForm() override;

    void resetProjectName();
    void setProjectPath(const QString& folder);
    void setAutoLineChecked(bool checked);
    bool isAutoLineChecked() const;
    void setOnlineMode(bool online);
    void updateCabinetSelection();
    void updateCabinetTree();
    ScreenCreateParam getScreenCreateParam() const;
    void retranslateUi();

    // The wiring direction of the first checked button, -1 for none.
    int lineDirection() const;
    bool isNormalMode() const;

public slots:
    void accept() override;
    void slot_BrowseClicked();
    void slot_ModelClicked();
    void slot_CabinetManager();
    void slot_setLineButtonCheckState();
    void slot_AutoLineStateChanged(int state);
    void slot_chengeCurrentValue(const QString& deviceName);
    void slot_getTestWidthWarning(int value);
    void slot_getTestHeightWarning(int value);
    void slot_selectCabinets(QList<CabinetData*> list);

signals:
    void signal_notifyScreenCreateParam(ScreenCreateParam param);

private:
    void buildNameSection(QLayout* content);
    void buildDeviceRow(QLayout* content);
    void buildNormalContent();
    void fillDeviceList();
    void applyMode();
    void retranslateModeTexts();
    void showWarning(SpinBoxEx* box, bool over);
    bool checkProjectName(const QString& name);
    bool checkProjectPath(const QString& folder);
    void collectCabinetTypes();
    void updateDeviceModelId();
    void addCabinetToTree(const QString& factory, const QString& cabinet, int width, int height,
                          CabinetData* data);
    void information(const QString& text);

    // The default name in the installed language.
    QString m_projectName;
    QString m_folder;
    int m_normalMode = 1;
    int m_deviceStep = 1;
    bool m_widthOverLimit = false;
    bool m_heightOverLimit = false;
    QString m_styleSheet;
    QList<CabinetData*> m_libraryEntries;
    QList<CabinetData*> m_libraryChoice;
    int m_defaultWidth = 1920;
    int m_defaultHeight = 1080;
    int m_minWidth = 800;
    int m_minHeight = 600;
    int m_maxWidth = 3840;
    int m_maxHeight = 3840;
    ScreenCreateParam m_param;

    QLabel* m_nameTitle = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLabel* m_folderLabel = nullptr;
    LineEditEx* m_nameEdit = nullptr;
    LineEditEx* m_folderEdit = nullptr;
    QPushButton* m_browseButton = nullptr;
    QWidget* m_deviceRow = nullptr;
    LabelEx* m_deviceLabel = nullptr;
    QComboBox* m_deviceList = nullptr;
    QLabel* m_cabinetTitle = nullptr;
    PushButtonEx* m_libraryButton = nullptr;
    TreeViewEx* m_tree = nullptr;
    QWidget* m_normalContent = nullptr;
    CabinetSelectionFrame* m_selectionFrame = nullptr;
    QLabel* m_sizeTitle = nullptr;
    CreateScreenSizeFrame* m_sizeFrame = nullptr;
    QLabel* m_loadTitle = nullptr;
    QLabel* m_widthLabel = nullptr;
    QLabel* m_heightLabel = nullptr;
    SpinBoxEx* m_widthBox = nullptr;
    SpinBoxEx* m_heightBox = nullptr;
    QLabel* m_wiringTitle = nullptr;
    CheckBoxEx* m_autoLine = nullptr;
    QFrame* m_wiringFrame = nullptr;
    QList<QToolButton*> m_lineButtons;
    PushButtonEx* m_modeButton = nullptr;
    PushButtonEx* m_okButton = nullptr;
    PushButtonEx* m_cancelButton = nullptr;
};
