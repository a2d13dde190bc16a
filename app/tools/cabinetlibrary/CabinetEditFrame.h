#pragma once

#include "EdgelessDialog.h"

#include <QString>

class CabinetData;
class CheckBoxEx;
class DoubleSpinBoxEx;
class LabelEx;
class LineEditEx;
class QFrame;
class QPushButton;
class SpinBoxEx;
class ToolButtonCombine;

// The editor of one cabinet type: maker, name, the type file (".rcfgx") that
// fixes the pixel size, and the physical values of the "more" section. It
// builds a new record at its accept; adding it to the library, or copying
// it back into the edited entry, is the library dialog's work. In add mode
// the chosen file is copied into the library folder under
// "<maker>_<name>_<w>x<h>.rcfgx".
class CabinetEditFrame : public TessmateSpace::EdgelessDialog
{
    Q_OBJECT

public:
    explicit CabinetEditFrame(QWidget* parent = nullptr);
    ~CabinetEditFrame() override;

    void setEditMode(bool edit);
    void setFactory(const QString& factory);
    // The entry stays the library's.
    void setEditCabinet(CabinetData* cabinet);
    QPushButton* getSaveButton() const;
    // After an accepted exec(): the record built by it; the caller takes it.
    CabinetData* getCabinetData() const;
    // The answer to signal_currentName, given inside its emission.
    void setNameRepeated(bool repeated);
    void updateLanguage();

    bool isExpanded() const { return m_expanded; }

public slots:
    void accept() override;
    void slotRCFGChecked(int state);
    void slotReadRCFGFile();
    void slot_MoreInfoOpen();

signals:
    // Trimmed maker and name; answered through setNameRepeated, so the
    // receiver must be a direct one.
    void signal_currentName(QString factory, QString cabinet);
    void signal_addRCFGFile(bool flag);

private:
    QSize fittedSize(const QSize& design) const;

    bool checkFactory(const QString& factory);
    bool checkName(const QString& name);
    bool checkPointSpace();
    bool copyIntoLibrary(const QString& source, const QString& target);
    void showMessage(const QString& text, const QString& button = QString());
    void buildForm();

    // A value of a file or an entry shown in a box of two decimals: the box
    // rounds it (3.90625 shows 3.91); the record takes the value itself
    // unless the user changed the box.
    struct ExactValue
    {
        float exact = 0;
        double shown = -1;
    };
    static void showExact(DoubleSpinBoxEx* box, float value, ExactValue* kept);
    static float valueOf(const DoubleSpinBoxEx* box, const ExactValue& kept);

    CabinetData* m_cabinet = nullptr;
    QString m_rememberedPath;
    bool m_editMode = false;
    bool m_expanded = false;
    bool m_nameRepeated = false;
    QString m_styleText;

    LabelEx* m_factoryLabel = nullptr;
    LabelEx* m_nameLabel = nullptr;
    LineEditEx* m_factoryEdit = nullptr;
    LineEditEx* m_nameEdit = nullptr;
    CheckBoxEx* m_fileBox = nullptr;
    LineEditEx* m_fileEdit = nullptr;
    QPushButton* m_browseButton = nullptr;
    LabelEx* m_widthLabel = nullptr;
    LabelEx* m_heightLabel = nullptr;
    SpinBoxEx* m_widthBox = nullptr;
    SpinBoxEx* m_heightBox = nullptr;
    ToolButtonCombine* m_moreButton = nullptr;
    QFrame* m_moreFrame = nullptr;
    DoubleSpinBoxEx* m_sizeWidthBox = nullptr;
    DoubleSpinBoxEx* m_sizeHeightBox = nullptr;
    DoubleSpinBoxEx* m_weightBox = nullptr;
    SpinBoxEx* m_powerBox = nullptr;
    DoubleSpinBoxEx* m_pitchBox = nullptr;
    SpinBoxEx* m_voltageBox = nullptr;
    ExactValue m_exactWidth;
    ExactValue m_exactHeight;
    ExactValue m_exactPitch;

    friend class CabinetEditFrameProbe;
};
