#pragma once

#include "k-relay_export.h"

#include "KRelayTagApply.h"
#include "ST_AdapterSetting.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>

namespace krelay {

class DeviceSendCardAssociateBase;
class DeviceSendCardParas;

// What every property panel shares: the global style text (read once per
// process, set on each panel rather than on its children), the online flag,
// the adapter's current aggregate for offline edits and the one road by which
// a panel asks for an operation.
namespace KRelayPanelSupport {

// The content of ":/resource/style/global_style.css"; empty when unreadable.
KRELAY_EXPORT const QString& globalStyle();
// The rules of sheet all of whose selectors name objectName ("#name"),
// comments dropped: all a sheet gives a widget of that name that has no
// children. As its own sheet, the same rules win as with the whole sheet,
// parsed and matched at a fraction of the cost.
KRELAY_EXPORT QString rulesNaming(const QString& sheet, const QString& objectName);
// rulesNaming() of the global sheet, kept per name.
KRELAY_EXPORT const QString& globalRulesNaming(const QString& objectName);
KRELAY_EXPORT bool isOnline();
// The aggregate of a device-change handle; null for no device.
KRELAY_EXPORT DeviceSendCardParas* parasOf(DeviceSendCardAssociateBase* handle);
// The aggregate offline edits go to (the adapter's current device), or null.
KRELAY_EXPORT DeviceSendCardParas* currentParas();

// Writes a record's property under the record's write lock, for the fields
// that have no locking setter of their own.
KRELAY_EXPORT void writeLocked(QObject* record, const char* property, const QVariant& value);

// Asks the adapter to apply an operation for a device. The setting names the
// device and, for operations that carry records, the record pointers the
// caller filled in. Returns whether it was queued.
KRELAY_EXPORT bool requestOperation(DeviceSendCardParas* device, enum_TagApply tag,
                                    const std::function<void(ST_AdapterSetting&)>& fill = {});

// Tests: every request goes to the given sink in place of the adapter (an
// empty sink restores the adapter).
using OperationSink = std::function<bool(const ST_AdapterSetting&)>;
KRELAY_EXPORT void setOperationSink(const OperationSink& sink);
// The tool dialogs' settings take the same road: true when a sink is set, its
// answer in *queued.
KRELAY_EXPORT bool toOperationSink(const ST_AdapterSetting& setting, bool* queued);

} // namespace KRelayPanelSupport

// A row of choices side by side while its widget has room for their whole
// captions, one under another otherwise (a longer language in a pane of
// fixed width). Owned by the row's widget.
// A list box at least the design's width, wider for its longest entry: the
// box's frame and arrow take what the design's width gives beyond its text.
inline void fitListWidth(QComboBox* box, int design, int textRoom)
{
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = qMax(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    box->setMinimumWidth(qMax(design, widest + (design - textRoom) + 4));
}

class ChoiceRowFit : public QObject
{
public:
    ChoiceRowFit(QWidget* frame, QBoxLayout* row)
        : QObject(frame)
        , m_frame(frame)
        , m_row(row)
    {
        frame->installEventFilter(this);
    }

    void fit()
    {
        const QMargins margins = m_row->contentsMargins();
        int need = margins.left() + margins.right();
        int shown = 0;
        for (int i = 0; i < m_row->count(); ++i) {
            QWidget* widget = m_row->itemAt(i)->widget();
            if (!widget || widget->isHidden())
                continue;
            need += qMax(widget->minimumWidth(), widget->sizeHint().width());
            ++shown;
        }
        need += qMax(0, shown - 1) * qMax(0, m_row->spacing());
        const QBoxLayout::Direction direction
            = need > m_frame->width() ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
        if (m_frame->width() <= 0 || m_row->direction() == direction)
            return;
        m_row->setDirection(direction);
        // One under another, each keeps its own width: a choice stretched
        // over the row would take clicks beside its caption and not toggle.
        for (int i = 0; i < m_row->count(); ++i) {
            if (QWidget* widget = m_row->itemAt(i)->widget())
                m_row->setAlignment(widget, direction == QBoxLayout::TopToBottom ? Qt::AlignLeft : Qt::Alignment());
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A caption of another language asks the frame's layout again.
        if (watched == m_frame
            && (event->type() == QEvent::Resize || event->type() == QEvent::Show
                || event->type() == QEvent::LayoutRequest))
            fit();
        return false;
    }

private:
    QWidget* m_frame;
    QBoxLayout* m_row;
};

} // namespace krelay
