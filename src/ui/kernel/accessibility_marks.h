#pragma once

// What the kit's accessibility marks on its widgets, read by the interfaces made for them.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace ui::accessibility_marks {

inline constexpr char kDecoration[] = "a11yDecoration";
inline constexpr char kStaticText[] = "a11yStaticText";
inline constexpr char kExpander[] = "a11yExpander";
inline constexpr char kDialog[] = "a11yDialog";
inline constexpr char kRadioGroup[] = "a11yRadioGroup";
inline constexpr char kChoice[] = "a11yChoice";

// The labels a control is captioned by beyond a label beside it (a table's column and row
// headers), kept by the control.
class CaptionLabels : public QObject
{
public:
    explicit CaptionLabels(QWidget *control)
        : QObject(control)
    {
        setObjectName(QString::fromLatin1(kCaptionLabels));
    }

    static CaptionLabels *of(const QWidget *control)
    {
        return control->findChild<CaptionLabels *>(QString::fromLatin1(kCaptionLabels), Qt::FindDirectChildrenOnly);
    }

    QList<QPointer<QWidget>> labels;

    static constexpr char kCaptionLabels[] = "a11yCaptionLabels";
};

} // namespace ui::accessibility_marks
