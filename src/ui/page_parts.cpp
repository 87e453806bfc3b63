#include "ui/page_parts.h"

#include "ui/theme/theme.h"
#include "ui/style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>

namespace ui {

QLabel *plainLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QLabel *textLabel(TextRole role)
{
    QLabel *label = plainLabel();
    setTextRole(label, role);
    return label;
}

QLabel *resultLabel(int pixelSize, int weight)
{
    QLabel *label = plainLabel();
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (pixelSize > 0 || weight > 0) {
        QFont font = label->font();
        if (pixelSize > 0)
            font.setPixelSize(pixelSize);
        if (weight > 0)
            font.setWeight(QFont::Weight(weight));
        label->setFont(font);
    }
    return label;
}

QLabel *noteLabel()
{
    QLabel *label = plainLabel();
    label->setAlignment(Qt::AlignHCenter);
    setTextRole(label, TextRole::BodySmall);
    return label;
}

QLabel *fieldLabel(QWidget *parent, QWidget *buddy)
{
    QLabel *label = plainLabel(parent);
    label->setObjectName(u"fieldLabel"_qs);
    label->setBuddy(buddy);
    return label;
}

QLabel *fieldSupportLabel(QWidget *parent)
{
    QLabel *label = plainLabel(parent);
    label->setObjectName(u"fieldSupport"_qs);
    label->hide();
    return label;
}

void setFieldLabel(QLabel *label, QWidget *field, const QString &text)
{
    // A buddy label would read "&" as a mnemonic mark.
    label->setText(escapeMnemonic(text));
    label->setVisible(!text.isEmpty());
    // The buddy relation and the name both tell screen readers what the field is; on Linux a
    // combo box announces its current text unless it is named directly.
    field->setAccessibleName(text);
}

QFrame *divider()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    setTextColor(line, theme::colors().outlineVariant);
    return line;
}

QVBoxLayout *columnLayout(QWidget *column, int margin, int spacing)
{
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    return layout;
}

void addFootNote(QVBoxLayout *column, QLabel *note, int gap)
{
    column->addSpacing(gap);
    column->addWidget(note);
    column->addStretch(1);
}

QHBoxLayout *sideBySide(QWidget *a, QWidget *b, int spacing)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(spacing);
    row->addWidget(a, 1, Qt::AlignTop);
    row->addWidget(b, 1, Qt::AlignTop);
    return row;
}

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, color);
    widget->setPalette(p);
}

} // namespace ui
